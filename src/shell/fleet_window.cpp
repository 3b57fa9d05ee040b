/*
 * A window that writes the camera cards of a fleet one after another. The user picks settings (a
 * profile file or the pages' held settings) and a CSV list of cameras, shown in an editable table,
 * then starts a run. start checks and saves the table, then builds a fleet::CardRun inside a
 * shared Session. From then on a clock timer and device-arrival notices call poll, which hands
 * newly appeared cards to writeCards. Writing runs in the background, and its completion calls
 * finishWrite, which shows the events the run queued in the session and may offer to rewrite a
 * card.
 */
#include "shell/fleet_window.h"

#include <algorithm>

#include "base/save_dir.h"
#include "fleet/camera_list.h"
#include "fleet/report.h"
#include "pages/camera_state.h"
#include "shell/settings_files.h"
#include "text/common_texts.h"
#include "text/fleet_texts.h"
#include "text/profile_texts.h"
#include "ui/interface_language.h"
#include "volumes/card_check.h"

namespace {

// The column the list names in a problem, its place in the table.
int ColumnIndex(const std::string& name) {
    // A column name not in the list gives column 0, so the cursor still lands in the right row.
    const std::vector<std::string> columns = fleet::CameraListColumns();
    const auto found = std::find(columns.begin(), columns.end(), name);
    return found == columns.end() ? 0 : static_cast<int>(found - columns.begin());
}

}  // namespace

// self_ holds a pointer back to this window; the timer, device and background callbacks capture
// self_ rather than this, so they can tell when the window is gone.
FleetWindow::FleetWindow(ui::Port& port, sys::System& system)
    : port_(port), system_(system), self_(std::make_shared<FleetWindow*>(this)) {
    using ui::ControlKind;
    using ui::Place;
    ui::Dialog& d = dialog_;
    // The paths take the whole width, their buttons the row below.
    d.addLabelled(kSettingsLabel, kSettingsPath, ControlKind::Edit, Place{0, 0, 0}, 4).readOnly = true;
    d.add(kOpenProfile, ControlKind::Button, Place{0, 1, 1, 1, 2});
    d.add(kUsePages, ControlKind::Button, Place{0, 1, 3, 1, 2});
    d.addLabelled(kListLabel, kListPath, ControlKind::Edit, Place{0, 2, 0}, 4).readOnly = true;
    d.add(kOpenList, ControlKind::Button, Place{0, 3, 1, 1, 2});
    d.add(kSaveList, ControlKind::Button, Place{0, 3, 3, 1, 2});
    d.addLabelled(kCamerasLabel, kCameras, ControlKind::Table, Place{0, 4, 0}, 4);
    d.setColumns(kCameras, fleet::CameraListColumns());
    const std::vector<int> limits = fleet::CameraListLimits();
    // Each column takes its limit from the list's column limits, in order.
    for (std::size_t c = 0; c < limits.size(); ++c) d.setColumnLimit(kCameras, static_cast<int>(c), limits[c]);
    d.add(kAddCamera, ControlKind::Button, Place{0, 5, 1, 1, 2});
    d.add(kRemoveCamera, ControlKind::Button, Place{0, 5, 3, 1, 2});
    d.add(kState, ControlKind::Label, Place{0, 6, 0, 1, 5}).large = true;
    d.add(kDetail, ControlKind::Label, Place{0, 7, 0, 1, 5});
    d.add(kStart, ControlKind::Button, Place{0, 8, 0}).isDefault = true;
    d.add(kSkip, ControlKind::Button, Place{0, 8, 1});
    d.add(kBack, ControlKind::Button, Place{0, 8, 2});
    d.add(kStop, ControlKind::Button, Place{0, 8, 3});
    d.add(kClose, ControlKind::Button, Place{0, 8, 4});
    // Every dialog event goes through onEvent, which refreshes the buttons afterwards.
    d.onEvent = [this](const ui::Event& event) { onEvent(event); };
}

FleetWindow::~FleetWindow() {
    *self_ = nullptr;
    // self_ is cleared before this, so any callback that still runs from here on finds no window
    // and does nothing.
    stopLooking();
}

// A look at the cards every second, and at once when Windows says a device
// arrived.
void FleetWindow::startLooking() {
    // Keeps the timer and the arrival watch from being registered twice.
    if (looking_) return;
    looking_ = true;
    const auto look = [self = self_] {
        // Polls only while the window still exists.
        if (FleetWindow* window = *self) window->poll();
    };
    port_.startClockTimer(dialog_, look);
    port_.watchDeviceArrival(dialog_, look);
}

void FleetWindow::stopLooking() {
    if (!looking_) return;
    looking_ = false;
    port_.stopClockTimer();
    port_.watchDeviceArrival(dialog_, nullptr);
}

// Fills every caption again from the current interface language each time the window opens; the
// settings path shows the profile file or, without one, the pages' settings text.
void FleetWindow::open() {
    ui::Dialog& d = dialog_;
    d.setTitle(Tr(txt::kFleetTitle));
    d.setText(kSettingsLabel, Tr(txt::kFleetSettingsLabel));
    d.setText(kSettingsPath, profilePath_ ? *profilePath_ : Tr(txt::kFleetPagesSettings));
    d.setText(kOpenProfile, Tr(txt::kFleetOpenProfile));
    d.setText(kUsePages, Tr(txt::kFleetUsePages));
    d.setText(kListLabel, Tr(txt::kFleetListLabel));
    d.setText(kListPath, listPath_);
    d.setText(kOpenList, Tr(txt::kFleetOpenList));
    d.setText(kSaveList, Tr(txt::kFleetSaveList));
    d.setText(kCamerasLabel, Tr(txt::kFleetCamerasLabel));
    d.setText(kAddCamera, Tr(txt::kFleetAddCamera));
    d.setText(kRemoveCamera, Tr(txt::kFleetRemoveCamera));
    d.setText(kStart, Tr(txt::kFleetStart));
    d.setText(kSkip, Tr(txt::kFleetSkip));
    d.setText(kBack, Tr(txt::kFleetBack));
    d.setText(kStop, Tr(txt::kFleetStop));
    d.setText(kClose, Tr(txt::kFleetClose));
    d.setText(kState, Tr(txt::kFleetIdle));
    d.setText(kDetail, "");
    updateButtons();
}

void FleetWindow::onEvent(const ui::Event& event) {
    if (event.kind == ui::EventKind::Close) {
        // During a run the window closes without asking; otherwise it closes only when no table
        // changes would be lost or the user agrees to drop them.
        if (running() || dropChanges()) dialog_.end(0);
        return;
    }
    // A cell edited or moved to: the rows are checked at Start and Save.
    if (event.kind == ui::EventKind::Clicked) onClicked(event.id);
    // Runs after every event, so selecting and editing cells also enable or disable Remove, Save
    // and Start.
    updateButtons();
}

void FleetWindow::onClicked(int id) {
    switch (id) {
        case kOpenProfile: {
            const ui::FileChoice choice{Tr(txt::kFleetProfileTitle), port_.documentsFolder(), "",
                                        Tr(txt::kSettingsFilter), {"*.json"}};
            if (const auto path = port_.chooseOpenFile(dialog_, choice)) openProfile(*path);
            break;
        }
        case kUsePages:
            // Without a profile, start takes the pages' held settings.
            profilePath_.reset();
            profile_.reset();
            dialog_.setText(kSettingsPath, Tr(txt::kFleetPagesSettings));
            break;
        case kOpenList: {
            // Unsaved table changes must be dropped before another list replaces them.
            if (!dropChanges()) break;
            const ui::FileChoice choice{Tr(txt::kFleetListTitle), port_.documentsFolder(), "",
                                        Tr(txt::kFleetListFilter), {"*.csv"}};
            if (const auto path = port_.chooseOpenFile(dialog_, choice)) openList(*path);
            break;
        }
        case kSaveList: chooseAndSaveList(); break;
        case kAddCamera: dialog_.addRow(kCameras); break;
        case kRemoveCamera: dialog_.removeRow(kCameras, dialog_.selection(kCameras)); break;
        case kStart: start(); break;
        case kSkip: skip(); break;
        case kBack: back(); break;
        case kStop: stop(); break;
        case kClose:
            if (running() || dropChanges()) dialog_.end(0);
            break;
        default: break;
    }
}

void FleetWindow::openProfile(const std::string& path) {
    // The file is read onto a copy of the held settings; only a successful read replaces profile_
    // and the path, so a failure keeps the previous choice.
    profile::Profile read = HeldSettings();
    const Result outcome = profile::ReadProfileFile(Utf8Path(path), read);
    if (!outcome) {
        warn(filled(txt::kSettingsNotOpened, {ProblemText(outcome)}));
        return;
    }
    profilePath_ = path;
    profile_ = read;
    dialog_.setText(kSettingsPath, path);
}

void FleetWindow::openList(const std::string& path) {
    std::string text;
    // The raw file text is kept, so an unchanged table is saved back byte for byte.
    const fleet::CameraList list = fleet::ReadCameraList(Utf8Path(path), &text);
    if (list.problem) {
        warn(filled(txt::kFleetListNotOpened, {path, list.problem->text(g_iLanguage)}));
        return;
    }
    listPath_ = path;
    savedText_ = std::move(text);
    dialog_.setRows(kCameras, fleet::CameraListCells(savedText_));
    dialog_.setCurrentCell(kCameras, 0, 0);
    // The saved cells are read back from the table after setRows, so listChanged compares the
    // table with its own form of the cells.
    savedCells_ = dialog_.rows(kCameras);
    // A new list drops any earlier run.
    session_.reset();
    dialog_.setText(kListPath, path);
    dialog_.setText(kState, Tr(txt::kFleetIdle));
    dialog_.setText(kDetail, "");
    updateButtons();
}

// The table's cameras by the rules of a list file; a bad row is named by
// its line and column, and its cell becomes the current one.
std::optional<std::vector<fleet::CameraRow>> FleetWindow::tableCameras() {
    // The table goes through the same text parser as a list file, so the same rules apply to both.
    fleet::CameraList list = fleet::ParseCameraList(fleet::CameraTableText(dialog_.rows(kCameras)));
    if (!list.problem) return std::move(list.rows);
    const fleet::ListProblem& problem = *list.problem;
    if (problem.line >= 2) dialog_.setCurrentCell(kCameras, problem.line - 2, ColumnIndex(problem.column));
    warn(problem.text(g_iLanguage));
    return std::nullopt;
}

// Whether the table differs from the list file it came from (or has none).
bool FleetWindow::listChanged() const { return listPath_.empty() || dialog_.rows(kCameras) != savedCells_; }

// A list opened and not changed is written as it was read, byte for byte;
// a changed one as the table holds it. A failed save leaves the file as it
// was.
bool FleetWindow::saveList(const std::string& path) {
    // A bad row is refused here, before anything is written.
    if (!tableCameras()) return false;
    const std::string text = listChanged() ? fleet::CameraTableText(dialog_.rows(kCameras)) : savedText_;
    const Result saved =
        SaveFileReplacing(Utf8Path(path), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    if (!saved) {
        warn(filled(txt::kFleetListNotSaved, {path, ProblemText(saved)}));
        return false;
    }
    // Path, text and cells move on only after a successful write, and listChanged then turns
    // false.
    listPath_ = path;
    savedText_ = text;
    savedCells_ = dialog_.rows(kCameras);
    dialog_.setText(kListPath, path);
    return true;
}

bool FleetWindow::chooseAndSaveList() {
    const std::filesystem::path current = Utf8Path(listPath_);
    // With no list yet, the chooser starts in the documents folder with the default list name;
    // otherwise it starts in the list's folder with its file name.
    const ui::FileChoice choice{Tr(txt::kFleetSaveListTitle),
                                listPath_.empty() ? port_.documentsFolder() : PathText(current.parent_path()),
                                listPath_.empty() ? txt::kFleetListFileName : PathText(current.filename()),
                                Tr(txt::kFleetListFilter),
                                {"*.csv"}};
    const auto path = port_.chooseSaveFile(dialog_, choice);
    return path && saveList(*path);
}

// Cameras typed into the table and not saved are dropped only when the
// user says so.
bool FleetWindow::dropChanges() {
    // An empty table, or one equal to its file, is dropped without asking.
    if (dialog_.count(kCameras) == 0 || !listChanged()) return true;
    return port_.askYesNo(dialog_, Tr(txt::kFleetDropChanges), Tr(txt::kWarning));
}

// The report goes next to the list file: a table that is not saved as it
// stands is saved first, when the user says so.
bool FleetWindow::saveBeforeStart() {
    // The report path is derived from listPath_, so a new table must get a file first; declining
    // either question returns false and start stops.
    if (!listChanged()) return true;
    if (listPath_.empty()) {
        return port_.askYesNo(dialog_, Tr(txt::kFleetSaveNewBeforeStart), Tr(txt::kWarning)) && chooseAndSaveList();
    }
    return port_.askYesNo(dialog_, filled(txt::kFleetSaveBeforeStart, {listPath_}), Tr(txt::kWarning)) &&
           saveList(listPath_);
}

// Every camera's settings pass generation's checks before a card is written.
bool FleetWindow::checkCameras(const fleet::RunSettings& settings) {
    // Checked against the PC's local time; the first rejected camera is named by its line in the
    // list and the reason, and no card is written.
    const auto rejected = fleet::FirstRejectedCamera(settings, system_.localTime());
    if (!rejected) return true;
    const fleet::CameraRow& row = cameras_[static_cast<std::size_t>(rejected->index)];
    warn(filled(txt::kListAtLine, {std::to_string(row.line), Tr(*rejected->reason)}));
    return false;
}

// Order matters: the table is parsed, the list saved and the cameras copied into cameras_, and the
// settings are checked before any session exists.
void FleetWindow::start() {
    if (running()) return;
    auto rows = tableCameras();
    if (!rows || !saveBeforeStart()) return;
    cameras_ = std::move(*rows);
    const std::filesystem::path reportPath = fleet::ReportPathFor(Utf8Path(listPath_));
    // A chosen profile takes precedence over the pages' held settings.
    fleet::RunSettings settings{profile_ ? *profile_ : HeldSettings(), cameras_,
                                fleet::CameraSetup{g_iCameraModel, g_iLanguage}, reportPath};
    if (!checkCameras(settings)) return;
    auto session = std::make_shared<Session>();
    // The run's clock and event callbacks reach the session through this raw pointer, and that
    // same session owns the run.
    Session* events = session.get();
    session->run = std::make_unique<fleet::CardRun>(
        std::move(settings), [events] { return events->now; },
        [events](const fleet::CardEvent& event) { events->events.push_back(event); });
    const std::string report = PathText(reportPath);
    // If the report beside the list cannot be continued, the run is refused and session_ stays as
    // it was.
    if (!session->run->continueFromReport()) {
        warn(filled(txt::kFleetNotReport, {report}));
        return;
    }
    session_ = std::move(session);
    stopped_ = false;
    const fleet::CardRun& run = *session_->run;
    // An empty report means a new run; otherwise the detail says how many cameras the report
    // already holds as written.
    std::string detail = run.report().lines().empty()
                             ? filled(txt::kFleetReport, {report})
                             : filled(txt::kFleetContinued, {std::to_string(run.camerasWritten()),
                                                             std::to_string(run.count()), report});
    const std::vector<volumes::Volume> present = system_.cardVolumes();
    // now is set before each call into the run, because the run's clock callback reads it.
    session_->now = system_.localTime();
    session_->run->start(present);
    // The cards present at start are passed to the run, and the detail notes them.
    if (!present.empty()) detail += std::string("\n") + Tr(txt::kRunPresentCards);
    showWaiting();
    dialog_.setText(kDetail, detail);
    showEvents();
    // Looking starts only if running() still holds after start.
    if (running()) startLooking();
}

void FleetWindow::stop() {
    // Refused while a write is in progress; the session is kept, so its counts can still be shown.
    if (!running() || writing_) return;
    stopped_ = true;
    stopLooking();
    const fleet::CardRun& run = *session_->run;
    dialog_.setText(kState, filled(txt::kRunStopped, {std::to_string(run.camerasWritten()), std::to_string(run.count())}));
    dialog_.setText(kDetail, "");
    showCameras();
}

void FleetWindow::skip() {
    if (!running() || writing_) return;
    session_->now = system_.localTime();
    // skip may queue events, which are shown right after.
    session_->run->skip();
    showWaiting();
    showEvents();
}

void FleetWindow::back() {
    if (!running() || writing_) return;
    session_->run->back();
    showWaiting();
}

void FleetWindow::poll() {
    if (!running() || writing_) return;
    // appeared keeps only the cards that are new to the run; with none, nothing happens.
    std::vector<volumes::Volume> cards = session_->run->appeared(system_.cardVolumes());
    if (!cards.empty()) writeCards(std::move(cards));
}

// The new cards are handled off the UI thread (writing and reading back
// the files takes the card's time); meanwhile the window says "Writing" and
// the run is left alone.
void FleetWindow::writeCards(std::vector<volumes::Volume> cards) {
    const fleet::CardRun& run = *session_->run;
    std::vector<std::string> args = camera(run.current());
    args.push_back(volumes::VolumeDescription(cards.front(), g_iLanguage));
    dialog_.setText(kState, filled(txt::kRunWriting, args));
    dialog_.setText(kDetail, "");
    // writing_ disables Skip, Back and Stop, and makes poll, skip, back and stop return at once
    // until finishWrite.
    writing_ = true;
    updateButtons();
    session_->now = system_.localTime();
    port_.runInBackground(
        dialog_,
        [session = session_, cards = std::move(cards)] {
            for (const volumes::Volume& card : cards) session->run->handleCard(card);
        },
        [self = self_, session = session_] {
            FleetWindow* window = *self;
            // The result is shown only when the window still exists and still runs the same
            // session.
            if (window != nullptr && window->session_ == session) window->finishWrite();
        });
}

// A card this run wrote before is written again only when the user says so.
void FleetWindow::finishWrite() {
    // showEvents sets writtenBefore_ again when an AlreadyWritten event was queued.
    writtenBefore_.reset();
    showEvents();
    if (writtenBefore_ && !session_->run->finished()) {
        const volumes::Volume card = *writtenBefore_;
        const std::vector<std::string> next = camera(session_->run->current());
        // camera() gives number, count and name, so indexes 0 and 2 pick the number and the name.
        const std::string question = filled(txt::kFleetWriteAgain, {beforeCamera_[0], beforeCamera_[2], next[0], next[2]});
        if (port_.askYesNo(dialog_, question, Tr(txt::kWarning))) {
            // writing_ stays true, because the card is written again at once.
            session_->run->allowRewrite();
            writeCards({card});
            return;
        }
    }
    writing_ = false;
    updateButtons();
}

void FleetWindow::showEvents() {
    std::vector<fleet::CardEvent> events;
    // The queue is taken out before showing, so each event is shown only once.
    events.swap(session_->events);
    for (const fleet::CardEvent& event : events) showEvent(event);
    showCameras();
}

void FleetWindow::showEvent(const fleet::CardEvent& event) {
    const fleet::CardRun& run = *session_->run;
    std::vector<std::string> args = camera(event.camera);
    const std::string card = volumes::VolumeDescription(event.card, g_iLanguage);
    // Once the run has finished, no waiting text follows an event.
    const std::string waiting = run.finished() ? std::string() : filled(txt::kRunWaiting, camera(run.current()));
    switch (event.kind) {
        case fleet::CardEventKind::Writing:
            // The state was already set by writeCards.
            return;
        case fleet::CardEventKind::HoldsCamera:
            dialog_.setText(kDetail, filled(txt::kRunHoldsCamera, {args[0], args[2]}));
            return;
        case fleet::CardEventKind::Written:
            dialog_.setText(kState, filled(txt::kRunReady, args));
            // What the report could not keep, who is next.
            for (const std::string& part : {reportTrouble(event), waiting}) {
                if (part.empty()) continue;
                dialog_.setText(kDetail, dialog_.text(kDetail).empty() ? part : dialog_.text(kDetail) + "\n" + part);
            }
            return;
        case fleet::CardEventKind::Failed:
            args.push_back(card);
            args.push_back(causeOf(event));
            dialog_.setText(kState, filled(txt::kRunFailed, args));
            dialog_.setText(kDetail, waiting);
            return;
        case fleet::CardEventKind::AlreadyWritten:
            dialog_.setText(kState, filled(txt::kRunAlreadyWritten, {args[0], args[2]}));
            dialog_.setText(kDetail, waiting);
            // Kept for finishWrite, which asks whether to write this card again.
            writtenBefore_ = event.card;
            beforeCamera_ = args;
            return;
        case fleet::CardEventKind::NotCard:
            dialog_.setText(kState, filled(txt::kRunNotCard, {card}));
            dialog_.setText(kDetail, waiting);
            return;
        case fleet::CardEventKind::Finished:
            showFinished();
            return;
    }
}

// Why a card failed, in the interface language (the report keeps English).
std::string FleetWindow::causeOf(const fleet::CardEvent& event) const {
    std::string cause;
    // A rejection comes first; a result naming no file falls back to the event's own message;
    // NotVerified means the file did not read back as it was written.
    if (event.rejection != nullptr) {
        cause = Tr(*event.rejection);
    } else if (event.result.field.empty()) {
        return event.message;  // no translation: as the report says it
    } else if (event.result.problem == Problem::NotVerified) {
        cause = filled(txt::kFleetFileNotReadBack, {event.result.field});
    } else {
        cause = filled(txt::kFleetFileNotWritten, {event.result.field, ProblemText(event.result)});
    }
    const std::string report = reportTrouble(event);
    return report.empty() ? cause : cause + "\n" + report;
}

// Why the card's report line was not saved, in the interface language;
// empty when it was.
std::string FleetWindow::reportTrouble(const fleet::CardEvent& event) const {
    // A successful report result gives empty text, so callers add nothing.
    if (event.report) return {};
    return filled(txt::kFleetReportNotSaved, {ProblemText(event.report)});
}

void FleetWindow::showWaiting() {
    const fleet::CardRun& run = *session_->run;
    if (!run.finished()) dialog_.setText(kState, filled(txt::kRunWaiting, camera(run.current())));
    showCameras();
}

void FleetWindow::showFinished() {
    const fleet::CardRun& run = *session_->run;
    dialog_.setText(kState, filled(txt::kRunFinished, {std::to_string(run.camerasWritten()), std::to_string(run.count()),
                                                       PathText(run.report().path())}));
    dialog_.setText(kDetail, "");
    // Finishing sets stopped_ and ends the timer and the arrival watch, as Stop does.
    stopped_ = true;
    stopLooking();
}

// In a run the next camera's row is the current one.
void FleetWindow::showCameras() {
    const bool live = session_ != nullptr && !session_->run->finished();
    // Row -1 leaves no row current when no run is live.
    dialog_.setCurrentCell(kCameras, live ? session_->run->current() : -1, 0);
}

void FleetWindow::updateButtons() {
    const bool idle = !running();
    // The table can be edited only when idle; Skip, Back and Stop work only on a run that is not
    // busy writing.
    const bool acting = running() && !writing_;
    ui::Dialog& d = dialog_;
    d.setEnabled(kOpenProfile, idle);
    d.setEnabled(kUsePages, idle);
    d.setEnabled(kOpenList, idle);
    const bool hasRows = d.count(kCameras) > 0;
    d.setReadOnly(kCameras, !idle);
    d.setEnabled(kSaveList, idle && hasRows);
    d.setEnabled(kAddCamera, idle);
    d.setEnabled(kRemoveCamera, idle && d.selection(kCameras) >= 0);
    d.setEnabled(kStart, idle && hasRows);
    d.setEnabled(kSkip, acting && !session_->run->finished());
    // Back needs a camera before the current one.
    d.setEnabled(kBack, acting && session_->run->current() > 0);
    d.setEnabled(kStop, acting);
}

// The number, the count and the name of a camera.
std::vector<std::string> FleetWindow::camera(int index) const {
    const int count = static_cast<int>(cameras_.size());
    // An index outside the list reads "?" for both number and name.
    if (index < 0 || index >= count) return {"?", std::to_string(count), "?"};
    return {std::to_string(index + 1), std::to_string(count), cameras_[static_cast<std::size_t>(index)].name};
}

std::string FleetWindow::filled(const TextPair& text, const std::vector<std::string>& args) const {
    return fleet::FillText(Tr(text), args);
}

void FleetWindow::warn(const std::string& text) { port_.messageBox(dialog_, text, Tr(txt::kWarning), ui::Icon::Warning); }

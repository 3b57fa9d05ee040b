/*
 * Writes the list's cameras in order, each onto the next card volume that appears. appeared()
 * tracks the volume roots seen at each look, and handleCard() checks a fresh card and whether this
 * run already wrote it or which list camera it holds. write() then builds the camera's records
 * from the shared profile, writes the files, adds a report line and moves current_ on. done_ (one
 * flag per row), current_, written_ and the report's lines are shared by these steps.
 * continueFromReport() and start() belong before the first poll(), since start() seeds the roots
 * that count as already present.
 */
#include "fleet/card_run.h"

#include <algorithm>

#include "menu_dat/menu_store.h"
#include "fleet/sha256.h"
#include "cfg_bin/cfg_bin_store.h"
#include "base/diag.h"
#include "base/save_dir.h"
#include "volumes/card_check.h"

namespace fleet {

namespace {

// The digest of a card file; empty when it is not there or cannot be read.
std::string FileDigest(const std::filesystem::path& file, std::size_t size) {
    std::vector<uint8_t> bytes(size);
    // On failure the empty text leaves the card key resting on the other file's digest alone.
    if (!ReadExactFile(file, bytes)) return {};
    return Sha256Hex(bytes);
}

// Looks up the bytes WriteCameraFiles reported for that name, so the digest is of what was
// written, not of what is read back from the card.
std::string DigestOf(const FilesOutcome& outcome, const char* name) {
    for (const WrittenFile& file : outcome.files) {
        if (file.name == name) return Sha256Hex(file.bytes);
    }
    return {};
}

}  // namespace

// Every row starts not done and current_ starts at 0; the report file is not read until
// continueFromReport().
CardRun::CardRun(RunSettings settings, Clock clock, Listener listener)
    : settings_(std::move(settings)), clock_(std::move(clock)), listener_(std::move(listener)),
      report_(settings_.reportPath), done_(settings_.cameras.size(), false) {}

bool CardRun::continueFromReport() {
    // A missing file loads as true with no lines, so the run starts from row 0.
    if (!report_.load()) return false;
    for (const ReportLine& line : report_.lines()) {
        // Failed lines leave their camera pending; only written or skipped ones count.
        if (line.result != kResultWritten && line.result != kResultSkipped) continue;
        for (std::size_t i = 0; i < settings_.cameras.size(); ++i) {
            // Rows are matched by name, so every row sharing that name is marked done.
            if (settings_.cameras[i].name == line.camera) done_[i] = true;
        }
        // Only volume serials are restored, so after a continue a card without one is not known as
        // written by this run; its menu.dat serial can still name its camera.
        if (line.result == kResultWritten && !line.volumeSerial.empty()) written_.insert(line.volumeSerial);
    }
    // -1 makes advance() search from row 0, e.g. with rows 0 and 2 done of 3, current_ becomes 1;
    // with all done it becomes count().
    current_ = -1;
    advance();
    return true;
}

void CardRun::start(const std::vector<volumes::Volume>& present) {
    present_.clear();
    for (const volumes::Volume& card : present) present_.insert(card.root);
    // An empty list, or a continue that found every camera done, finishes at once.
    if (finished()) listener_(CardEvent{CardEventKind::Finished, -1, {}, {}});
}

std::optional<CameraRejection> FirstRejectedCamera(const RunSettings& settings, const LocalTime& time) {
    // Each check is run with a silent diagnostic sink, and the previous sink is put back after the
    // loop.
    const DiagSink previous = SetDiagSink([](std::string_view) {});  // a check's lines would repeat per camera
    std::optional<CameraRejection> rejected;
    for (std::size_t i = 0; i < settings.cameras.size() && !rejected; ++i) {
        profile::Profile records = settings.shared;
        ApplyCamera(settings.cameras[i], records);
        const FilesOutcome checked = CheckCameraFiles(records, settings.setup, time);
        // Only a Rejected problem stops the loop; other problems pass the camera.
        if (checked.result.problem == Problem::Rejected) rejected = CameraRejection{static_cast<int>(i), checked.rejection};
    }
    SetDiagSink(previous);
    return rejected;
}

std::vector<volumes::Volume> CardRun::appeared(const std::vector<volumes::Volume>& cards) {
    std::set<std::string> now;
    std::vector<volumes::Volume> fresh;
    for (const volumes::Volume& card : cards) {
        now.insert(card.root);
        if (present_.count(card.root) == 0) fresh.push_back(card);
    }
    // present_ is replaced, not added to, so a card pulled and put back counts as fresh again:
    // looks {A}, {A,B}, {A}, {A,B} give B twice.
    present_ = std::move(now);
    return fresh;
}

void CardRun::poll(const std::vector<volumes::Volume>& cards) {
    for (const volumes::Volume& card : appeared(cards)) {
        // Cards left when the last camera is done stay unhandled but are already remembered as
        // seen.
        if (finished()) return;
        handleCard(card);
    }
}

int CardRun::camerasWritten() const {
    std::set<std::string> names;
    for (const ReportLine& line : report_.lines()) {
        if (line.result == kResultWritten) names.insert(line.camera);
    }
    int written = 0;
    // A camera written several times counts once; rows sharing a name each count.
    for (int i = 0; i < count(); ++i) written += static_cast<int>(names.count(camera(i).name));
    return written;
}

std::string CardRun::cardKey(const volumes::Volume& card) const {
    if (!card.serial.empty()) return card.serial;
    // Without a serial number the card's files tell it apart.
    const std::filesystem::path root = Utf8Path(card.root);
    // Two serial-less cards with identical files get the same key.
    return "sha256:" + FileDigest(root / kCfgBinName, kSendSetSize) + FileDigest(root / kMenuDatName, kMenuRecordSize);
}

int CardRun::cameraOnCard(const volumes::Volume& card, bool& writtenThisRun) const {
    writtenThisRun = written_.count(cardKey(card)) != 0;
    const auto byName = [&](const std::string& name) {
        for (int i = 0; i < count(); ++i) {
            if (camera(i).name == name) return i;
        }
        return -1;
    };
    if (writtenThisRun) {
        const auto& lines = report_.lines();
        // Newest first, so the camera written last onto this card is the one named.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if (it->result == kResultWritten && it->volumeSerial == card.serial) return byName(it->camera);
        }
    }
    // Otherwise the serial number in the card's menu.dat names the camera.
    MenuRecord menu{};
    int zone = -1;
    // -1 when menu.dat cannot be read or its serial switch is not 1: the card names no camera.
    if (!profile::ReadCardMenuDat(Utf8Path(card.root) / kMenuDatName, menu, zone) || menu.SerialSwitch != 1)
        return -1;
    for (int i = 0; i < count(); ++i) {
        const std::string& serial = camera(i).serial;
        profile::Profile probe;
        // Each row's serial characters are derived through ApplyCamera into an empty profile, the
        // same way they reach a written card.
        ApplyCamera(camera(i), probe);
        if (std::equal(std::begin(probe.menu.SerialChar), std::end(probe.menu.SerialChar), menu.SerialChar) &&
            !serial.empty())
            return i;
    }
    return -1;
}

void CardRun::handleCard(const volumes::Volume& card) {
    if (finished()) return;
    const volumes::CardCheck check = volumes::CheckCardPath(card.root, {card});
    if (check.finding != volumes::CardFinding::Ok) {
        listener_(CardEvent{CardEventKind::NotCard, -1, card, {}});
        return;
    }
    bool writtenThisRun = false;
    const int onCard = cameraOnCard(card, writtenThisRun);
    // allowRewrite() is consumed by the next card that passes the check, whether or not this run
    // wrote it before.
    if (writtenThisRun && !rewriteNext_) {
        listener_(CardEvent{CardEventKind::AlreadyWritten, onCard, card, {}});
        return;
    }
    rewriteNext_ = false;
    // The event only warns; the card is still overwritten with the current camera.
    if (onCard >= 0 && onCard != current_) listener_(CardEvent{CardEventKind::HoldsCamera, onCard, card, {}});
    write(card);
}

void CardRun::write(const volumes::Volume& card) {
    const int index = current_;
    const CameraRow& row = camera(index);
    listener_(CardEvent{CardEventKind::Writing, index, card, {}});
    profile::Profile records = settings_.shared;
    ApplyCamera(row, records);
    // One clock reading serves both the written files and the report line.
    const LocalTime time = clock_();
    const FilesOutcome outcome = WriteCameraFiles(records, settings_.setup, Utf8Path(card.root), time);

    ReportLine line{TimeText(time), row.name, row.serial, card.label, card.serial,
                    DigestOf(outcome, kCfgBinName), DigestOf(outcome, kMenuDatName), kResultWritten, {}};
    const bool written = static_cast<bool>(outcome.result);
    if (!written) {
        line.result = kResultFailed;
        // The refusal's text in language 1 when generation refused, otherwise the write result's
        // message.
        line.message = outcome.rejection != nullptr ? Tr(*outcome.rejection, 1) : outcome.result.message;
    }
    // The line is added whatever the outcome; a save failure is told in the event but does not
    // stop the run.
    Result saved = report_.add(line);
    CardEvent event{written ? CardEventKind::Written : CardEventKind::Failed, index, card, line.message,
                    outcome.rejection, outcome.result};
    if (!saved) {
        if (!event.message.empty()) event.message += "; ";
        event.message += std::string("the report could not be saved: ") + SaveProblemText(saved.problem);
        event.report = std::move(saved);
    }
    if (written) {
        written_.insert(cardKey(card));
        done_[static_cast<std::size_t>(index)] = true;
        // advance() runs before the listener, so the Written event already sees the next camera as
        // current().
        advance();
    }
    listener_(event);
    if (written && finished()) listener_(CardEvent{CardEventKind::Finished, -1, {}, {}});
}

void CardRun::advance() {
    for (int i = current_ + 1; i < count(); ++i) {
        if (!done_[static_cast<std::size_t>(i)]) {
            current_ = i;
            return;
        }
    }
    // Nothing pending after current_: wrap to the first pending row, e.g. done {no, yes, yes}
    // gives 0; none pending gives count(), finished.
    const auto first = std::find(done_.begin(), done_.end(), false);
    current_ = static_cast<int>(first - done_.begin());
}

void CardRun::skip() {
    if (finished()) return;
    const CameraRow& row = camera(current_);
    // A skip whose line is not saved is only lost to a later continue,
    // which offers the camera again.
    (void)report_.add(ReportLine{TimeText(clock_()), row.name, row.serial, {}, {}, {}, {}, kResultSkipped, {}});
    done_[static_cast<std::size_t>(current_)] = true;
    advance();
    if (finished()) listener_(CardEvent{CardEventKind::Finished, -1, {}, {}});
}

void CardRun::back() {
    // A finished run has current_ at count(), so back() then reopens the last row; at row 0 it
    // does nothing. The report keeps the camera's earlier lines.
    const int previous = std::min(current_, count()) - 1;
    if (previous < 0) return;
    done_[static_cast<std::size_t>(previous)] = false;
    current_ = previous;
}

}  // namespace fleet

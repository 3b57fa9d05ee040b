// fleet --watch: waits for memory cards and writes the next camera onto
// each new one, a line per card; Ctrl+C stops after the current card.
#include <chrono>
#include <csignal>
#include <set>
#include <thread>

#include "fleet/card_run.h"
#include "base/save_dir.h"
#include "text/fleet_texts.h"
#include "tool/commands.h"
#include "tool/tool_args.h"
#include "tool/tool_error.h"
#include "tool/tool_input.h"
#include "volumes/card_check.h"
#include "volumes/volume_list.h"

namespace tool {

namespace {

// Turns each card event into one line of output in the chosen language, flushed at once so the
// lines show while the loop polls. run_ starts null, so attach must come before the first event or
// waiting() call.
class RunPrinter {
public:
    RunPrinter(int language, std::ostream& out, std::ostream& err) : language_(language), out_(out), err_(err) {}
    // Attached after construction because the run's event callback already refers to this printer;
    // each needs the other.
    void attach(const fleet::CardRun& run) { run_ = &run; }

    void line(const TextPair& text, const std::vector<std::string>& args) {
        out_ << fleet::FillText(Tr(text, language_), args) << '\n' << std::flush;
    }
    // Once every camera is written, nothing is printed.
    void waiting() {
        if (!run_->finished()) line(txt::kRunWaiting, camera(run_->current()));
    }
    void operator()(const fleet::CardEvent& e);

private:
    // The number, the count and the name of a camera.
    std::vector<std::string> camera(int index) const {
        // An event that belongs to no camera still shows the count. With 3 cameras, index -1 gives
        // {"?", "3", "?"}, and index 0 gives {"1", "3", name of the first row}.
        if (index < 0) return {"?", std::to_string(run_->count()), "?"};
        return {std::to_string(index + 1), std::to_string(run_->count()), run_->camera(index).name};
    }
    std::string card(const volumes::Volume& volume) const { return volumes::VolumeDescription(volume, language_); }

    int language_;
    std::ostream& out_;
    std::ostream& err_;
    const fleet::CardRun* run_ = nullptr;
};

// Writing and HoldsCamera end without the waiting line, and Finished prints nothing because
// WatchCards prints the final line. Every other event is followed by a line naming the camera
// awaited next.
void RunPrinter::operator()(const fleet::CardEvent& e) {
    std::vector<std::string> args = camera(e.camera);
    switch (e.kind) {
        case fleet::CardEventKind::Writing:
            args.push_back(card(e.card));
            line(txt::kRunWriting, args);
            return;
        case fleet::CardEventKind::Written:
            line(txt::kRunReady, args);
            // Any message that comes with a successful write goes to err, after the ready line on
            // out.
            if (!e.message.empty()) ToolLine(err_, e.message);
            break;
        case fleet::CardEventKind::Failed:
            args.push_back(card(e.card));
            args.push_back(e.message);
            line(txt::kRunFailed, args);
            break;
        case fleet::CardEventKind::AlreadyWritten:
            // These texts take only the camera's number and name (args[0] and args[2]), not the
            // count.
            line(txt::kRunAlreadyWritten, {args[0], args[2]});
            break;
        case fleet::CardEventKind::HoldsCamera:
            line(txt::kRunHoldsCamera, {args[0], args[2]});
            return;
        case fleet::CardEventKind::NotCard:
            line(txt::kRunNotCard, {card(e.card)});
            break;
        case fleet::CardEventKind::Finished:
            return;
    }
    waiting();
}

// Set by the SIGINT handler or by RequestFleetStop, and read by Wait between sleeps.
std::atomic<bool> g_stop{false};
extern "C" void OnInterrupt(int /*signal*/) { g_stop = true; }

// Sleeps one polling interval; false when a stop was asked for.
bool Wait(int intervalMs) {
    // Sleeps in slices of at most 20 ms, so a stop ends the wait within one slice. For example,
    // 1000 ms is 50 slices, and 30 ms is a 20 ms slice and then a 10 ms slice.
    for (int waited = 0; waited < intervalMs && !g_stop; waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(20, intervalMs - waited)));
    // Also returns false when the stop came before the wait began. In that case no sleep happens
    // at all.
    return !g_stop;
}

// The card volumes, or (for tests sharing the machine with other mounts)
// those mounted below one folder.
std::vector<volumes::Volume> CardVolumes(const std::string& under) {
    // With --cards-under set, a card is kept only when CheckCardPath, given a single FAT volume
    // rooted at that folder, does not find the card's root outside it.
    std::vector<volumes::Volume> cards = volumes::ListCardVolumes();
    if (under.empty()) return cards;
    std::erase_if(cards, [&](const volumes::Volume& card) {
        return volumes::CheckCardPath(card.root, {volumes::Volume{under, {}, 0, volumes::FileSystem::Fat, {}, {}}})
                   .finding == volumes::CardFinding::NotOnCard;
    });
    return cards;
}

}  // namespace

void RequestFleetStop() { g_stop = true; }

int WatchCards(fleet::RunSettings settings, const FleetOptions& options, std::ostream& out, std::ostream& err) {
    const std::string reportName = options.report.empty() ? PathText(settings.reportPath) : options.report;
    // With --time, one parsed time is used for every card; without it, the lambda reads the PC
    // clock at each write.
    const std::optional<LocalTime> fixed =
        options.time.empty() ? std::nullopt : std::optional<LocalTime>(ParseTimeArg(options.time));
    RunPrinter printer(options.language, out, err);
    // The callback holds printer by reference. The printer is declared before the run, so it lives
    // as long as the run does.
    fleet::CardRun run(
        std::move(settings), [fixed] { return fixed ? *fixed : PcLocalTime(); },
        [&printer](const fleet::CardEvent& e) { printer(e); });
    printer.attach(run);
    // When the report cannot be continued, the command stops as bad input, naming the report,
    // before any card is looked at.
    if (!run.continueFromReport()) BadInput(Quoted(reportName) + " is not a report of this tool");

    const DiagMute mute;  // the per-card lines are the output
    // Cleared so that a stop from an earlier run in this process does not end this one at once.
    g_stop = false;
    // The previous SIGINT handler is kept and put back once the loop ends, whichever way it ended.
    const auto previous = std::signal(SIGINT, OnInterrupt);
    // Cards already present at the start go to start(); the extra line is printed only when there
    // are some and cameras remain.
    const std::vector<volumes::Volume> present = CardVolumes(options.cardsUnder);
    run.start(present);
    printer.waiting();
    if (!present.empty() && !run.finished()) printer.line(txt::kRunPresentCards, {});
    while (!run.finished() && Wait(options.intervalMs)) run.poll(CardVolumes(options.cardsUnder));
    std::signal(SIGINT, previous);

    const std::vector<std::string> counts = {std::to_string(run.camerasWritten()), std::to_string(run.count())};
    // A stop before the end is a failed exit, reported with the count of cameras written out of
    // the total.
    if (!run.finished()) {
        printer.line(txt::kRunStopped, counts);
        return kExitFailed;
    }
    printer.line(txt::kRunFinished, {counts[0], counts[1], reportName});
    return kExitOk;
}

}  // namespace tool

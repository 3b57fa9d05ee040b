// Test doubles of the platform port and the dialog runner: message boxes and
// questions are recorded, the folder chooser and the questions answer from
// queues and the one-second timer runs only when the test calls tick().
// The clock and the cards are FakeSystem's (fake_system.h).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dialog.h"
#include "ui/port.h"

namespace testing_support {

struct ShownMessage {
    std::string text;
    std::string caption;
    ui::Icon icon = ui::Icon::Information;
    const ui::Dialog* owner = nullptr;
};

class FakePort : public ui::Port {
public:
    void messageBox(ui::Dialog& owner, const std::string& text, const std::string& caption, ui::Icon icon) override;
    std::optional<std::string> chooseFolder(ui::Dialog& owner, const std::string& start) override;
    void startClockTimer(ui::Dialog& owner, std::function<void()> tick) override;
    void stopClockTimer() override;
    void watchDeviceArrival(ui::Dialog& owner, std::function<void()> arrived) override {
        deviceArrivalOwner = arrived ? &owner : nullptr;
        deviceArrival = std::move(arrived);
    }
    // What a device arrival calls (null when nothing watches) and for whom.
    std::function<void()> deviceArrival;
    const ui::Dialog* deviceArrivalOwner = nullptr;
    std::string documentsFolder() override { return documents; }
    std::optional<std::string> chooseSaveFile(ui::Dialog& owner, const ui::FileChoice& choice) override;
    std::optional<std::string> chooseOpenFile(ui::Dialog& owner, const ui::FileChoice& choice) override;
    // Runs work, then done, at once on the calling thread (unless
    // deferBackground).
    void runInBackground(ui::Dialog& owner, std::function<void()> work, std::function<void()> done) override;
    // With deferBackground set, work waits until the test calls
    // finishBackground(), which runs each waiting work and its done in order:
    // lets a test act while a check is "running".
    bool deferBackground = false;
    void finishBackground();
    bool askYesNo(ui::Dialog& owner, const std::string& text, const std::string& caption) override;

    // Runs the timer callback once if the timer is running; false if not.
    bool tick();
    bool timerRunning() const { return static_cast<bool>(timerTick_); }
    const ui::Dialog* timerOwner() const { return timerOwner_; }

    // Every message box shown, in order.
    std::vector<ShownMessage> messages;
    // Called while a message box is "on screen" (after it was recorded).
    std::function<void(const ShownMessage&)> onMessage;

    // Answers of the folder chooser, one per call; an empty queue or an
    // empty optional answers as a cancel.
    std::deque<std::optional<std::string>> folderAnswers;
    // The start folders the chooser was opened with.
    std::vector<std::string> folderStarts;

    // Answers of the save and open file choosers, one per call (empty: a
    // cancel), and what each chooser was opened with.
    std::deque<std::optional<std::string>> saveFileAnswers;
    std::deque<std::optional<std::string>> openFileAnswers;
    std::vector<ui::FileChoice> fileChoices;

    // Every Yes/No question asked, in order (icon: Warning), and the
    // answers, one per question; an empty queue answers Yes (writes go on
    // as they did before the question existed).
    std::vector<ShownMessage> questions;
    std::deque<bool> answers;

    std::string documents = "/home/hunter/Documents";

    int backgroundRuns = 0;
    int timerStarts = 0;
    int timerStops = 0;

private:
    std::vector<std::pair<std::function<void()>, std::function<void()>>> pending_;
    std::function<void()> timerTick_;
    const ui::Dialog* timerOwner_ = nullptr;
};

// Runs each dialog by calling the script with it: the script acts as the
// user (dialog.pick(...), dialog.click(...)) until the page ends the dialog.
// A script that leaves the dialog open fails the test; the dialog is then
// closed (window close) and, if still open, ended with -1 so that a
// navigation loop cannot hang.
class FakeRunner : public ui::DialogRunner {
public:
    using Script = std::function<void(ui::Dialog&)>;
    FakeRunner() = default;
    explicit FakeRunner(Script script) : script(std::move(script)) {}

    void runModal(ui::Dialog& dialog) override;

    // Scripts used one per dialog in order; when they run out, script.
    std::deque<Script> scripts;
    Script script;
    // Titles of the dialogs run, in order.
    std::vector<std::string> titles;
    // Stops a runaway navigation loop: every dialog after this many is ended
    // at once with -1 and the test fails.
    int maxDialogs = 100;
};

}  // namespace testing_support

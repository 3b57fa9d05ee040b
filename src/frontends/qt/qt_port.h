// The platform port on Qt: message boxes, the folder and file choosers,
// the clock timer, work off the UI thread and the Yes/No question.
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui/port.h"

namespace ui {

class QtPort : public Port {
public:
    QtPort();
    ~QtPort() override;
    QtPort(const QtPort&) = delete;
    QtPort& operator=(const QtPort&) = delete;

    void messageBox(Dialog& owner, const std::string& text, const std::string& caption, Icon icon) override;
    std::optional<std::string> chooseFolder(Dialog& owner, const std::string& start) override;
    void startClockTimer(Dialog& owner, std::function<void()> tick) override;
    void stopClockTimer() override;
    // Linux tells no window of a card put in: the clock timer's look finds it.
    void watchDeviceArrival(Dialog& /*owner*/, std::function<void()> /*arrived*/) override {}
    std::string documentsFolder() override;
    std::optional<std::string> chooseSaveFile(Dialog& owner, const FileChoice& choice) override;
    std::optional<std::string> chooseOpenFile(Dialog& owner, const FileChoice& choice) override;
    // A thread per piece of work; done comes back through a queued call.
    void runInBackground(Dialog& owner, std::function<void()> work, std::function<void()> done) override;
    bool askYesNo(Dialog& owner, const std::string& text, const std::string& caption) override;

    bool clockTimerRunning() const { return timer_.isActive(); }
    // One tick as the timer gives it: the callback, then the owner's
    // widgets refreshed. Lets a test tick without waiting a second.
    void tickClockTimer();

    // Called by a dialog view that goes away: a timer the dialog left
    // running stops, so its callback never outlives the page.
    static void dialogViewClosed(const Dialog* dialog);

private:
    // Receives the queued completions on the UI thread; going away with the
    // port, it drops any that are still queued.
    QObject completions_;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Worker> workers_;
    QTimer timer_;
    std::function<void()> tick_;
    const Dialog* timerOwner_ = nullptr;
};

}  // namespace ui

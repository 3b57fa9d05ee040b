// The platform port on Windows: message boxes (MessageBoxW), the folder
// chooser (IFileOpenDialog picking folders), the one-second clock timer
// (SetTimer), work off the UI thread and the Yes/No question (MessageBoxW
// with its buttons in the interface language).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui/port.h"
#include "frontends/win32/win32_api.h"

namespace ui {

class Win32Port : public Port {
public:
    Win32Port();
    ~Win32Port() override;
    Win32Port(const Win32Port&) = delete;
    Win32Port& operator=(const Win32Port&) = delete;

    void messageBox(Dialog& owner, const std::string& text, const std::string& caption, Icon icon) override;
    std::optional<std::string> chooseFolder(Dialog& owner, const std::string& start) override;
    void startClockTimer(Dialog& owner, std::function<void()> tick) override;
    void stopClockTimer() override;
    // Called by the owner's view on WM_DEVICECHANGE (DBT_DEVICEARRIVAL).
    void watchDeviceArrival(Dialog& owner, std::function<void()> arrived) override;
    std::string documentsFolder() override;
    std::optional<std::string> chooseSaveFile(Dialog& owner, const FileChoice& choice) override;
    std::optional<std::string> chooseOpenFile(Dialog& owner, const FileChoice& choice) override;
    // A thread per piece of work; done comes back as a message to a
    // message-only window of the port, so modal loops deliver it too.
    void runInBackground(Dialog& owner, std::function<void()> work, std::function<void()> done) override;
    bool askYesNo(Dialog& owner, const std::string& text, const std::string& caption) override;

    bool clockTimerRunning() const { return timerId_ != 0; }
    // One tick as the timer gives it: the callback, then the owner's
    // controls refreshed.
    void tickClockTimer();

private:
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR id, DWORD);
    friend void NotifyViewClosed(const Dialog* dialog);
    friend void NotifyDeviceArrival(const Dialog* dialog);

    static LRESULT CALLBACK onCompletionMessage(HWND window, UINT message, WPARAM, LPARAM);
    void runCompletions();

    HWND completionWindow_ = nullptr;
    std::mutex completionMutex_;
    std::vector<std::function<void()>> completions_;  // ready for the UI thread
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Worker> workers_;
    UINT_PTR timerId_ = 0;
    std::function<void()> tick_;
    const Dialog* timerOwner_ = nullptr;
    std::function<void()> arrived_;
    const Dialog* arrivalOwner_ = nullptr;
};

// Called by a dialog view that goes away: a timer the dialog left running
// stops, so its callback never outlives the page.
void NotifyViewClosed(const Dialog* dialog);
// Called by a dialog view when Windows says a device arrived: the port that
// watches for the dialog calls its callback.
void NotifyDeviceArrival(const Dialog* dialog);

// The folder chooser of the system, starting in `start`; nothing when the
// user cancels.
std::optional<std::wstring> PickFolder(HWND owner, const std::wstring& start);
// The system's file dialog (IFileSaveDialog / IFileOpenDialog) for a
// settings file; nothing on cancel.
std::optional<std::wstring> PickFile(HWND owner, const FileChoice& choice, bool save);

}  // namespace ui

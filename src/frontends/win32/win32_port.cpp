/*
 * Implements the platform port on Windows for the dialogs of the shared UI. Every live Win32Port
 * is listed in LivePorts, so the static timer callback and the view notifications can find the
 * port that holds a timer id or a dialog's callbacks. Message boxes and choosers are owned by the
 * dialog's window while its view is open, otherwise by the active window. Background work runs on
 * one thread per call. Each finished job queues its completion under a mutex and posts a message
 * to a message-only window, whose handler runs the queued completions on the UI thread and
 * refreshes the owner's view.
 */
#include "frontends/win32/win32_port.h"

#include <algorithm>

#include "text/box_texts.h"
#include "text/language.h"
#include "frontends/win32/win32_dialog_view.h"
#include "frontends/win32/win32_text.h"
#include "ui/interface_language.h"

namespace ui {

namespace {

// A function-local static built on first use. Ports add themselves in the constructor and remove
// themselves in the destructor.
std::vector<Win32Port*>& LivePorts() {
    static std::vector<Win32Port*> ports;
    return ports;
}

// The Yes and No buttons of the next message box in the interface
// language (MessageBoxW names them in the system's).
HHOOK g_buttonHook = nullptr;
// The CBT hook gets HCBT_ACTIVATE with the message box window in wParam, and renames the buttons
// there. It then unhooks itself, so later windows are left alone.
LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND box = FromIntPtr<HWND>(wParam);
        SetDlgItemTextW(box, IDYES, Widen(Tr(txt::kYes)).c_str());
        SetDlgItemTextW(box, IDNO, Widen(Tr(txt::kNo)).c_str());
        UnhookWindowsHookEx(g_buttonHook);
        g_buttonHook = nullptr;
        return 0;
    }
    return CallNextHookEx(g_buttonHook, code, wParam, lParam);
}

// A message number above WM_APP, handled only by the completion window's procedure.
constexpr UINT kCompletionMessage = WM_APP + 17;
constexpr wchar_t kCompletionClass[] = L"trailcfg.completions";

// Once a view has finished, its window may be gone, so the active window owns the box instead.
HWND OwnerWindow(const Dialog& owner) {
    if (Win32DialogView* view = Win32DialogView::viewOf(&owner)) {
        if (!view->finished()) return view->window();
    }
    return GetActiveWindow();
}

}  // namespace

Win32Port::Win32Port() {
    LivePorts().push_back(this);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Win32Port::onCompletionMessage;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kCompletionClass;
    RegisterClassW(&windowClass);  // fails harmlessly when already registered
    // HWND_MESSAGE makes a message-only window. It is never shown, but it receives the messages
    // posted to it on the thread that created it.
    completionWindow_ = CreateWindowExW(0, kCompletionClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        windowClass.hInstance, nullptr);
    // onCompletionMessage finds the port again through GWLP_USERDATA.
    SetWindowLongPtrW(completionWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Port::~Win32Port() {
    stopClockTimer();
    // The work is bounded (the pages cancel theirs when they go away); what
    // it still hands back is dropped with the window.
    for (Worker& worker : workers_) worker.thread.join();
    // The window is destroyed after the joins, so completions posted by the last workers are
    // dropped without being run.
    if (completionWindow_ != nullptr) DestroyWindow(completionWindow_);
    auto& ports = LivePorts();
    ports.erase(std::remove(ports.begin(), ports.end(), this), ports.end());
}

void Win32Port::messageBox(Dialog& owner, const std::string& text, const std::string& caption, Icon icon) {
    const UINT type =
        MB_OK | (icon == Icon::Warning ? MB_ICONWARNING : MB_ICONINFORMATION) | MB_SETFOREGROUND;
    MessageBoxW(OwnerWindow(owner), Widen(text).c_str(), Widen(caption).c_str(), type);
}

bool Win32Port::askYesNo(Dialog& owner, const std::string& text, const std::string& caption) {
    // The hook is set on this thread just before MessageBoxW, so the window it sees activate is
    // this box.
    g_buttonHook = SetWindowsHookExW(WH_CBT, &RenameButtons, nullptr, GetCurrentThreadId());
    // MB_DEFBUTTON2 makes No the default button.
    const int pressed = MessageBoxW(OwnerWindow(owner), Widen(text).c_str(), Widen(caption).c_str(),
                                    MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING | MB_SETFOREGROUND);
    // If the hook never fired it is removed here. If it did fire, it has already unhooked itself
    // and cleared g_buttonHook.
    if (g_buttonHook != nullptr) UnhookWindowsHookEx(g_buttonHook);
    g_buttonHook = nullptr;
    return pressed == IDYES;
}

std::optional<std::string> Win32Port::chooseFolder(Dialog& owner, const std::string& start) {
    const std::optional<std::wstring> folder = PickFolder(OwnerWindow(owner), Widen(start));
    if (!folder) return std::nullopt;
    return Narrow(*folder);
}

std::optional<std::string> Win32Port::chooseSaveFile(Dialog& owner, const FileChoice& choice) {
    const std::optional<std::wstring> file = PickFile(OwnerWindow(owner), choice, true);
    if (!file) return std::nullopt;
    return Narrow(*file);
}

std::optional<std::string> Win32Port::chooseOpenFile(Dialog& owner, const FileChoice& choice) {
    const std::optional<std::wstring> file = PickFile(OwnerWindow(owner), choice, false);
    if (!file) return std::nullopt;
    return Narrow(*file);
}

void Win32Port::startClockTimer(Dialog& owner, std::function<void()> tick) {
    // A port holds one timer: starting again first stops the previous one and drops its callback.
    stopClockTimer();
    tick_ = std::move(tick);
    timerOwner_ = &owner;
    // With no window, SetTimer returns a new id each time and calls onTimer, which finds the port
    // by that id.
    timerId_ = SetTimer(nullptr, 0, 1000, &Win32Port::onTimer);
}

void Win32Port::stopClockTimer() {
    if (timerId_ != 0) KillTimer(nullptr, timerId_);
    timerId_ = 0;
    tick_ = nullptr;
    timerOwner_ = nullptr;
}

void CALLBACK Win32Port::onTimer(HWND, UINT, UINT_PTR id, DWORD) {
    for (Win32Port* port : LivePorts()) {
        if (port->timerId_ == id) {
            port->tickClockTimer();
            return;
        }
    }
}

void Win32Port::tickClockTimer() {
    if (!tick_) return;
    // Not yet on screen: the page is still being set up.
    Win32DialogView* view = Win32DialogView::viewOf(timerOwner_);
    if (view == nullptr) return;
    const auto tick = tick_;  // the callback may stop the timer
    tick();
    // The view is looked up again because the callback may have closed it.
    if ((view = Win32DialogView::viewOf(timerOwner_)) != nullptr) view->refresh();
}

void NotifyViewClosed(const Dialog* dialog) {
    for (Win32Port* port : LivePorts()) {
        // Only a running timer is stopped, since tick_ is cleared whenever the timer stops.
        if (port->timerOwner_ == dialog && port->tick_) port->stopClockTimer();
        if (port->arrivalOwner_ == dialog) {
            port->arrived_ = nullptr;
            port->arrivalOwner_ = nullptr;
        }
    }
}

void Win32Port::watchDeviceArrival(Dialog& owner, std::function<void()> arrived) {
    // An empty callback clears the owner and so stops watching.
    arrivalOwner_ = arrived ? &owner : nullptr;
    arrived_ = std::move(arrived);
}

void NotifyDeviceArrival(const Dialog* dialog) {
    for (Win32Port* port : LivePorts()) {
        if (port->arrivalOwner_ != dialog || !port->arrived_) continue;
        const auto arrived = port->arrived_;  // the callback may stop watching
        arrived();
        // The view is refreshed after each callback that ran.
        if (Win32DialogView* view = Win32DialogView::viewOf(dialog)) view->refresh();
    }
}

void Win32Port::runInBackground(Dialog& owner, std::function<void()> work, std::function<void()> done) {
    // Workers that have finished are joined as new work arrives.
    std::erase_if(workers_, [](Worker& worker) {
        if (!*worker.finished) return false;
        worker.thread.join();
        return true;
    });
    const Dialog* ownerDialog = &owner;
    // done runs on the UI thread from runCompletions. The owner is kept as a pointer and its view
    // looked up afresh, so a view that has closed is not refreshed.
    auto completion = [ownerDialog, done = std::move(done)] {
        done();
        if (Win32DialogView* view = Win32DialogView::viewOf(ownerDialog)) view->refresh();
    };
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The thread captures this, and the destructor joins every worker before the port goes away.
    std::thread thread([this, finished, work = std::move(work), completion = std::move(completion)] {
        work();
        {
            const std::lock_guard<std::mutex> lock(completionMutex_);
            completions_.push_back(completion);
        }
        // The completion is queued before the message is posted, so the handler always finds it.
        PostMessageW(completionWindow_, kCompletionMessage, 0, 0);
        *finished = true;
    });
    workers_.push_back(Worker{std::move(thread), std::move(finished)});
}

LRESULT CALLBACK Win32Port::onCompletionMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kCompletionMessage) return DefWindowProcW(window, message, wParam, lParam);
    auto* port = FromIntPtr<Win32Port*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (port != nullptr) port->runCompletions();
    return 0;
}

void Win32Port::runCompletions() {
    std::vector<std::function<void()>> ready;
    {
        const std::lock_guard<std::mutex> lock(completionMutex_);
        // The queue is swapped under the lock and run outside it, so workers can keep queueing
        // meanwhile. One message may run several completions, and a later message may then find
        // none.
        ready.swap(completions_);
    }
    for (auto& completion : ready) completion();
}

std::string Win32Port::documentsFolder() {
    PWSTR folder = nullptr;
    std::string documents;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder))) documents = Narrow(folder);
    // The path is freed whether or not the lookup succeeded; on failure the result is empty.
    CoTaskMemFree(folder);
    return documents;
}

}  // namespace ui

#include "win32/scripted_win32_port.h"

#include "frontends/win32/win32_dialog_view.h"

namespace test_port {

namespace {

// The action waiting for the next box (boxes are modal: one at a time).
std::function<void(HWND)> g_pending;
UINT_PTR g_timer = 0;

void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
    // Runs inside the box's own loop: the box is this thread's active
    // window once it is on screen.
    HWND box = GetActiveWindow();
    wchar_t windowClass[16] = {};
    if (box == nullptr || GetClassNameW(box, windowClass, 16) == 0 || lstrcmpW(windowClass, L"#32770") != 0)
        return;
    if (ui::Win32DialogView::viewOfWindow(box) != nullptr) return;  // a page, not the box yet
    KillTimer(nullptr, id);
    if (id == g_timer) g_timer = 0;
    auto action = std::exchange(g_pending, nullptr);
    if (action) action(box);
}

}  // namespace

void Win32Boxes::whenShown(std::function<void(HWND)> action) {
    forget();
    g_pending = std::move(action);
    g_timer = SetTimer(nullptr, 0, 10, &OnTimer);
}

void Win32Boxes::forget() {
    if (g_timer != 0) KillTimer(nullptr, g_timer);
    g_timer = 0;
    g_pending = nullptr;
}

}  // namespace test_port

// Win32DialogView: the window's size and place on its screen. A page fits
// the work area of the screen it opens on (the taskbar excluded), title bar
// included; a page taller than that gets a window as high as the work area
// with a vertical scroll bar, and the keyboard focus is scrolled into view
// wherever it goes.

#include <algorithm>

#include "frontends/win32/win32_dialog_view.h"
#include "ui/placement.h"

namespace ui {

namespace {

Rect ToRect(const RECT& r) { return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}; }

int SystemMetricForDpi(int index, int dpi) {
    using ForDpi = int(WINAPI*)(int, UINT);
    static const auto forDpi = reinterpret_cast<ForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    return forDpi != nullptr ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

// The frame that holds a client area of width x height.
RECT FrameOfClient(HWND window, int width, int height, int dpi) {
    RECT frame{0, 0, width, height};
    using ForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<ForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & ~static_cast<DWORD>(WS_VSCROLL);
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
    if (adjustForDpi != nullptr) {
        adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    return frame;
}

}  // namespace

Rect Win32DialogView::workArea() const {
    HMONITOR monitor = MonitorFromWindow(shown_ || owner_ == nullptr ? window_ : owner_, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) return ToRect(info.rcWork);
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return ToRect(area);
}

// Sizes the window so that its client area holds layout_, or as much of it
// as the work area leaves room for, with a scroll bar for the rest; a shown
// window is then moved back inside the work area.
void Win32DialogView::fitWindowToLayout(int dpi) {
    const Rect area = workArea();
    const RECT whole = FrameOfClient(window_, layout_.client.width, layout_.client.height, dpi);
    const int frameExtra = (whole.bottom - whole.top) - layout_.client.height;
    scrolls_ = whole.bottom - whole.top > area.height;
    viewHeight_ = scrolls_ ? std::max(1, area.height - frameExtra) : layout_.client.height;
    const int barWidth = scrolls_ ? SystemMetricForDpi(SM_CXVSCROLL, dpi) : 0;
    const RECT frame = FrameOfClient(window_, layout_.client.width + barWidth, viewHeight_, dpi);
    scrollY_ = ScrollToShow(scrollY_, viewHeight_, layout_.client.height, scrollY_, scrollY_);
    SCROLLINFO bar{};
    bar.cbSize = sizeof(bar);
    bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    bar.nMax = scrolls_ ? layout_.client.height - 1 : 0;
    bar.nPage = scrolls_ ? static_cast<UINT>(viewHeight_) : 0;
    bar.nPos = scrollY_;
    SetScrollInfo(window_, SB_VERT, &bar, TRUE);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    if (shown_) {
        RECT now{};
        GetWindowRect(window_, &now);
        // Kept where it is, unless it now reaches past the work area.
        const Rect placed = PlaceWindow(area, width, height, Rect{now.left, now.top, width, height});
        SetWindowPos(window_, nullptr, placed.x, placed.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(window_, nullptr, TRUE);
}

// Centred on the owner, or on the work area of the screen it is on, and
// wholly inside that work area.
void Win32DialogView::placeOnScreen() {
    RECT frame{};
    GetWindowRect(window_, &frame);
    std::optional<Rect> over;
    if (owner_ != nullptr && IsWindowVisible(owner_)) {
        RECT ownerFrame{};
        GetWindowRect(owner_, &ownerFrame);
        over = ToRect(ownerFrame);
    }
    const Rect placed = PlaceWindow(workArea(), frame.right - frame.left, frame.bottom - frame.top, over);
    SetWindowPos(window_, nullptr, placed.x, placed.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32DialogView::scrollTo(int offset) {
    const int target = std::clamp(offset, 0, std::max(0, layout_.client.height - viewHeight_));
    if (!scrolls_ || target == scrollY_) return;
    const int delta = scrollY_ - target;
    scrollY_ = target;
    SetScrollPos(window_, SB_VERT, scrollY_, TRUE);
    ScrollWindowEx(window_, 0, delta, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    UpdateWindow(window_);
}

void Win32DialogView::onVScroll(int request) {
    const int line = ScaleForDpi(20, fonts_->dpi());
    SCROLLINFO bar{};
    bar.cbSize = sizeof(bar);
    bar.fMask = SIF_TRACKPOS;
    GetScrollInfo(window_, SB_VERT, &bar);
    switch (request) {
        case SB_LINEUP: scrollTo(scrollY_ - line); break;
        case SB_LINEDOWN: scrollTo(scrollY_ + line); break;
        case SB_PAGEUP: scrollTo(scrollY_ - (viewHeight_ - line)); break;
        case SB_PAGEDOWN: scrollTo(scrollY_ + (viewHeight_ - line)); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: scrollTo(bar.nTrackPos); break;
        case SB_TOP: scrollTo(0); break;
        case SB_BOTTOM: scrollTo(layout_.client.height); break;
        default: break;
    }
}

void Win32DialogView::onMouseWheel(int delta) {
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    if (lines == WHEEL_PAGESCROLL) lines = 10;
    scrollTo(scrollY_ - delta * static_cast<int>(lines) * ScaleForDpi(20, fonts_->dpi()) / WHEEL_DELTA);
}

void Win32DialogView::keepFocusVisible() {
    if (!scrolls_ || finished_) return;
    HWND focus = GetFocus();
    if (focus == nullptr || !IsChild(window_, focus)) return;
    // A control of a control (a list's own field) counts as its holder.
    while (GetParent(focus) != window_ && GetParent(focus) != nullptr) focus = GetParent(focus);
    RECT r{};
    GetWindowRect(focus, &r);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
    const int margin = ScaleForDpi(6, fonts_->dpi());
    scrollTo(ScrollToShow(scrollY_, viewHeight_, layout_.client.height, r.top + scrollY_ - margin,
                          r.bottom + scrollY_ + margin));
}

}  // namespace ui

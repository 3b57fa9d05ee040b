// Win32DialogView: the window's size and place on its screen. A page fits
// the work area of the screen it opens on (the taskbar excluded), title bar
// included; a page taller or wider than that gets a window as high or as
// wide as the work area with a scroll bar that way, and the keyboard focus
// is scrolled into view wherever it goes.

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

// The frame that holds a client area of width x height (scroll bars not
// counted).
RECT FrameOfClient(HWND window, int width, int height, int dpi) {
    RECT frame{0, 0, width, height};
    using ForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<ForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    const auto style =
        static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL);
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
    if (adjustForDpi != nullptr) {
        adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    return frame;
}

// Shows or hides one scroll bar: content pixels, view of them in sight.
void SetBar(HWND window, int bar, bool on, int content, int view, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = on ? content - 1 : 0;
    info.nPage = on ? static_cast<UINT>(view) : 0;
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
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
// as the work area leaves room for, with scroll bars for the rest; a shown
// window is then moved back inside the work area.
void Win32DialogView::fitWindowToLayout(int dpi) {
    const Rect area = workArea();
    const RECT bare = FrameOfClient(window_, 0, 0, dpi);
    const Rect room{0, 0, area.width - (bare.right - bare.left), area.height - (bare.bottom - bare.top)};
    const int barWidth = SystemMetricForDpi(SM_CXVSCROLL, dpi);
    const int barHeight = SystemMetricForDpi(SM_CYHSCROLL, dpi);
    const PageView view = FitPage(layout_.client.width, layout_.client.height, room, barWidth, barHeight);
    scrolls_ = view.scrollsDown;
    scrollsSideways_ = view.scrollsSideways;
    viewWidth_ = view.width;
    viewHeight_ = view.height;
    scrollX_ = ScrollToShow(scrollX_, viewWidth_, layout_.client.width, scrollX_, scrollX_);
    scrollY_ = ScrollToShow(scrollY_, viewHeight_, layout_.client.height, scrollY_, scrollY_);
    SetBar(window_, SB_VERT, scrolls_, layout_.client.height, viewHeight_, scrollY_);
    SetBar(window_, SB_HORZ, scrollsSideways_, layout_.client.width, viewWidth_, scrollX_);
    const RECT frame = FrameOfClient(window_, viewWidth_ + (scrolls_ ? barWidth : 0),
                                     viewHeight_ + (scrollsSideways_ ? barHeight : 0), dpi);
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

void Win32DialogView::scrollTo(int x, int y) {
    const int targetX = scrollsSideways_ ? std::clamp(x, 0, std::max(0, layout_.client.width - viewWidth_)) : 0;
    const int targetY = scrolls_ ? std::clamp(y, 0, std::max(0, layout_.client.height - viewHeight_)) : 0;
    if (targetX == scrollX_ && targetY == scrollY_) return;
    const int dx = scrollX_ - targetX;
    const int dy = scrollY_ - targetY;
    scrollX_ = targetX;
    scrollY_ = targetY;
    SetScrollPos(window_, SB_HORZ, scrollX_, TRUE);
    SetScrollPos(window_, SB_VERT, scrollY_, TRUE);
    ScrollWindowEx(window_, dx, dy, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    UpdateWindow(window_);
}

// The offset along a scroll bar (SB_VERT or SB_HORZ) that its request asks
// for.
int Win32DialogView::scrollRequest(int bar, int request) const {
    const bool down = bar == SB_VERT;
    const int offset = down ? scrollY_ : scrollX_;
    const int view = down ? viewHeight_ : viewWidth_;
    const int line = ScaleForDpi(20, fonts_->dpi());
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(window_, bar, &info);
    switch (request) {
        case SB_LINEUP: return offset - line;
        case SB_LINEDOWN: return offset + line;
        case SB_PAGEUP: return offset - (view - line);
        case SB_PAGEDOWN: return offset + (view - line);
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: return info.nTrackPos;
        case SB_TOP: return 0;
        case SB_BOTTOM: return down ? layout_.client.height : layout_.client.width;
        default: return offset;
    }
}

void Win32DialogView::onScroll(int bar, int request) {
    const int offset = scrollRequest(bar, request);
    if (bar == SB_VERT) {
        scrollTo(scrollX_, offset);
    } else {
        scrollTo(offset, scrollY_);
    }
}

// The wheel moves the page up or down; a tilted wheel, or the wheel on a
// page that only scrolls sideways, moves it sideways.
void Win32DialogView::onMouseWheel(int delta, bool tilted) {
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    if (lines == WHEEL_PAGESCROLL) lines = 10;
    const int step = delta * static_cast<int>(lines) * ScaleForDpi(20, fonts_->dpi()) / WHEEL_DELTA;
    if (tilted) {
        scrollTo(scrollX_ + step, scrollY_);  // a tilt to the right is positive
    } else if (!scrolls_ && scrollsSideways_) {
        scrollTo(scrollX_ - step, scrollY_);
    } else {
        scrollTo(scrollX_, scrollY_ - step);
    }
}

void Win32DialogView::keepFocusVisible() {
    if ((!scrolls_ && !scrollsSideways_) || finished_) return;
    HWND focus = GetFocus();
    if (focus == nullptr || !IsChild(window_, focus)) return;
    // A control of a control (a list's own field) counts as its holder.
    while (GetParent(focus) != window_ && GetParent(focus) != nullptr) focus = GetParent(focus);
    RECT r{};
    GetWindowRect(focus, &r);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
    const int margin = ScaleForDpi(6, fonts_->dpi());
    scrollTo(ScrollToShow(scrollX_, viewWidth_, layout_.client.width, r.left + scrollX_ - margin,
                          r.right + scrollX_ + margin),
             ScrollToShow(scrollY_, viewHeight_, layout_.client.height, r.top + scrollY_ - margin,
                          r.bottom + scrollY_ + margin));
}

}  // namespace ui

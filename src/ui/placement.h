// Where a window opens: wholly inside the screen's available area (panels
// excluded), title bar and borders included, so it can always be dragged by
// its title. Shared by the front ends; the numbers are screen pixels.
#pragma once

#include <optional>

namespace ui {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }    // one past the last column
    int bottom() const { return y + height; }  // one past the last row
    bool contains(const Rect& inner) const {
        return inner.x >= x && inner.y >= y && inner.right() <= right() && inner.bottom() <= bottom();
    }
    bool operator==(const Rect&) const = default;
};

// The frame of a window of frameWidth x frameHeight (its frame: title bar
// and borders included): centred on the window it replaces (`over`, its
// frame) where that fits, otherwise moved the least distance inside
// `available`; centred on `available` when there is nothing to replace. A
// frame wider or taller than the area keeps its top-left corner in it, so
// the title bar stays reachable.
Rect PlaceWindow(const Rect& available, int frameWidth, int frameHeight, const std::optional<Rect>& over);

// A page taller than the screen scrolls: a view `view` pixels high onto
// `content` pixels, scrolled down by `offset`. The offset that shows the
// span [start, end) of the content (the keyboard focus) with the least
// movement (its start when the span is taller than the view), kept within
// [0, content - view].
int ScrollToShow(int offset, int view, int content, int start, int end);

// What of a page a window shows when its client area may be at most
// room.width x room.height: the part of the content in view and which
// scroll bars it needs. A bar takes room from the other direction (a
// vertical bar barWidth pixels of width, a horizontal one barHeight of
// height), so a page that only just fits one way may then need both bars.
struct PageView {
    int width = 0;   // of the content in view
    int height = 0;
    bool scrollsDown = false;      // a vertical scroll bar
    bool scrollsSideways = false;  // a horizontal scroll bar
};
PageView FitPage(int contentWidth, int contentHeight, const Rect& room, int barWidth, int barHeight);

}  // namespace ui

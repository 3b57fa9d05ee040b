/*
 * Places window frames, picks scroll offsets and decides on scroll bars by plain arithmetic on the
 * arguments, with no shared state.
 */
#include "ui/placement.h"

#include <algorithm>

namespace ui {

namespace {

// The start of a span of `length` centred on `centre`, pulled inside
// [low, high); the low edge wins when the span is longer than the room.
int PlaceSpan(int centre, int length, int low, int high) {
    // Centre 500, length 300, room [0, 600): start 350 is pulled back to 300 so the span ends at
    // 600. With length 800, high - length is -200 and the max lifts the start to 0.
    const int start = centre - length / 2;
    return std::max(low, std::min(start, high - length));
}

}  // namespace

Rect PlaceWindow(const Rect& available, int frameWidth, int frameHeight, const std::optional<Rect>& over) {
    const Rect& centreOn = over ? *over : available;
    const int centreX = centreOn.x + centreOn.width / 2;
    const int centreY = centreOn.y + centreOn.height / 2;
    return Rect{PlaceSpan(centreX, frameWidth, available.x, available.right()),
                PlaceSpan(centreY, frameHeight, available.y, available.bottom()), frameWidth, frameHeight};
}

int ScrollToShow(int offset, int view, int content, int start, int end) {
    int target = offset;
    // Scrolls just far enough to bring end into view, then back to start if start is now above the
    // view; for a span taller than the view, start wins.
    if (end > target + view) target = end - view;
    if (start < target) target = start;
    return std::clamp(target, 0, std::max(0, content - view));
}

PageView FitPage(int contentWidth, int contentHeight, const Rect& room, int barWidth, int barHeight) {
    PageView view;
    view.scrollsDown = contentHeight > room.height;
    view.scrollsSideways = contentWidth + (view.scrollsDown ? barWidth : 0) > room.width;
    // A horizontal bar alone takes barHeight from the height, which may then call for the vertical
    // bar as well.
    if (view.scrollsSideways && !view.scrollsDown) {
        view.scrollsDown = contentHeight + barHeight > room.height;
    }
    view.width = view.scrollsSideways ? std::max(1, room.width - (view.scrollsDown ? barWidth : 0)) : contentWidth;
    view.height =
        view.scrollsDown ? std::max(1, room.height - (view.scrollsSideways ? barHeight : 0)) : contentHeight;
    return view;
}

}  // namespace ui

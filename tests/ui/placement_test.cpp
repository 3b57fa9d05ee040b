// Where a window opens: inside the available area, centred on the window it
// replaces where that fits, title bar reachable when it does not.
#include <gtest/gtest.h>

#include <optional>

#include "ui/placement.h"

namespace {

using ui::PlaceWindow;
using ui::Rect;

// A 1366 x 768 screen with a 24-pixel panel at the top.
constexpr Rect kArea{0, 24, 1366, 744};

struct PlacementCase {
    const char* what;
    std::optional<Rect> over;
    int width;
    int height;
    Rect expected;
};

TEST(PlaceWindowTest, CentredWhereItFitsOtherwiseMovedInside) {
    const PlacementCase cases[] = {
        {"no window to replace: centred on the area", std::nullopt, 400, 300, {483, 246, 400, 300}},
        {"centred on the window it replaces", Rect{100, 100, 200, 100}, 100, 50, {150, 125, 100, 50}},
        {"a tall page over a small window moves down below the panel", Rect{483, 236, 400, 300}, 690, 736,
         {338, 24, 690, 736}},
        {"off the right and bottom edges: moved back in", Rect{1200, 600, 160, 160}, 400, 300, {966, 468, 400, 300}},
        {"off the left and top edges: moved back in", Rect{-50, -50, 40, 40}, 300, 200, {0, 24, 300, 200}},
        {"larger than the area: its top-left corner stays inside", Rect{0, 24, 100, 100}, 1500, 900,
         {0, 24, 1500, 900}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect placed = PlaceWindow(kArea, c.width, c.height, c.over);
        EXPECT_EQ(placed, c.expected) << placed.x << "," << placed.y;
        if (c.width <= kArea.width && c.height <= kArea.height) {
            EXPECT_TRUE(kArea.contains(placed));
        }
    }
}

// The 4G Parameter page in Chinese at 150 % is about 1016 pixels high; a
// 1366 x 768 screen with a taskbar leaves it a view of about 660.
TEST(ScrollToShowTest, TheFocusComesIntoViewWithTheLeastMovement) {
    struct ScrollCase {
        const char* what;
        int offset;
        int start;
        int end;
        int expected;
    };
    constexpr int kView = 660;
    constexpr int kContent = 1016;
    const ScrollCase cases[] = {
        {"already shown: no movement", 100, 200, 230, 100},
        {"below the view: its bottom edge comes to the view's bottom", 0, 900, 930, 270},
        {"above the view: its top edge comes to the view's top", 300, 40, 70, 40},
        {"the last button: never past the end of the content", 0, 990, 1030, 356},
        {"the first field: back to the top", 356, -5, 20, 0},
        {"taller than the view: its top is shown", 0, 100, 900, 100},
        {"an offset past the content is pulled back", 2000, 500, 520, 356},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::ScrollToShow(c.offset, kView, kContent, c.start, c.end), c.expected);
    }
    EXPECT_EQ(ui::ScrollToShow(0, 700, 500, 450, 480), 0) << "content shorter than the view never scrolls";
}

// A window shows as much of its page as the work area leaves, with a scroll
// bar in each direction the page does not fit; a bar takes room from the
// other direction.
TEST(FitPageTest, ScrollBarsWhereThePageDoesNotFit) {
    struct FitCase {
        const char* what;
        int width;
        int height;
        ui::PageView expected;
    };
    const ui::Rect room{0, 0, 1000, 600};
    constexpr int kBar = 20;
    const FitCase cases[] = {
        {"fits: no bars, the whole page", 800, 500, {800, 500, false, false}},
        {"exactly the room: no bars", 1000, 600, {1000, 600, false, false}},
        {"taller: a vertical bar beside the whole width", 800, 900, {800, 600, true, false}},
        {"wider: a horizontal bar below the whole height", 1300, 500, {1000, 500, false, true}},
        {"both", 1300, 900, {980, 580, true, true}},
        {"taller, and the vertical bar makes it too wide", 990, 900, {980, 580, true, true}},
        {"wider, and the horizontal bar makes it too tall", 1300, 590, {980, 580, true, true}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ui::PageView view = ui::FitPage(c.width, c.height, room, kBar, kBar);
        EXPECT_EQ(view.width, c.expected.width);
        EXPECT_EQ(view.height, c.expected.height);
        EXPECT_EQ(view.scrollsDown, c.expected.scrollsDown);
        EXPECT_EQ(view.scrollsSideways, c.expected.scrollsSideways);
    }
}

}  // namespace

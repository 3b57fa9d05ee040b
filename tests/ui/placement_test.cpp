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

}  // namespace

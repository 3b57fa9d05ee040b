// The grid placement of the Win32 renderer, Windows-free: cells, spans,
// group boxes holding grids, where extra room goes.
#include "frontends/win32/grid_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/dialog.h"

namespace {

using ui::ControlKind;
using ui::LayoutRect;
using ui::LayoutSize;

// Each spacing value is distinct, so every expected coordinate below shows which margin or gap
// produced it.
ui::LayoutMetrics Metrics() {
    ui::LayoutMetrics m;
    m.margin = 10;
    m.columnSpacing = 5;
    m.rowSpacing = 4;
    m.groupSide = 8;
    m.groupTop = 16;
    m.groupCaptionPad = 12;
    return m;
}

TEST(GridLayoutTest, ColumnsAndRowsTakeTheirLargestControl) {
    ui::Dialog d;
    // Entries read as {holder, row, column}, with holder 0 meaning the dialog's own grid.
    d.add(1, ControlKind::Label, {0, 0, 0});
    d.add(2, ControlKind::Edit, {0, 0, 1});
    d.add(3, ControlKind::Label, {0, 1, 0});
    d.add(4, ControlKind::Edit, {0, 1, 1});
    const std::vector<LayoutSize> natural{{40, 13}, {100, 21}, {70, 13}, {60, 21}};
    const ui::DialogLayout layout = ui::ComputeLayout(d.controls(), natural, Metrics());
    // Column 0 is 70 wide (the larger label) and row 0 is 21 high (the edit), so the 13-high label
    // sits at y = 10 + (21 - 13) / 2 = 14.
    EXPECT_EQ(layout.rects[0], (LayoutRect{10, 14, 70, 13}))
        << "label centred in its row, as wide as its column";
    EXPECT_EQ(layout.rects[1], (LayoutRect{85, 10, 100, 21}));
    EXPECT_EQ(layout.rects[3], (LayoutRect{85, 35, 100, 21})) << "edits fill their column";
    // Width is margin, both column widths, one column gap and margin; height the same with the row
    // gap, giving 195 by 66.
    EXPECT_EQ(layout.client.width, 10 + 70 + 5 + 100 + 10);
    EXPECT_EQ(layout.client.height, 10 + 21 + 4 + 21 + 10);
}

TEST(GridLayoutTest, GroupsHoldGridsAndSpansWidenWhatTheyCover) {
    ui::Dialog d;
    // The two extra values span one row and two columns, so the buttons in row 1 fall under the
    // group's width.
    d.add(1, ControlKind::Group, {0, 0, 0, 1, 2}, "Wide group caption");
    d.add(2, ControlKind::Label, {1, 0, 0});
    d.add(3, ControlKind::List, {1, 0, 1});
    d.add(4, ControlKind::Button, {0, 1, 0});
    d.add(5, ControlKind::Button, {0, 1, 1});
    const std::vector<LayoutSize> natural{{300, 0}, {30, 13}, {50, 21}, {75, 23}, {75, 23}};
    const ui::DialogLayout layout = ui::ComputeLayout(d.controls(), natural, Metrics());
    const LayoutRect group = layout.rects[0];
    // Width is the caption's natural 300 plus groupCaptionPad 12; the group's natural height 0 is
    // not used, and the height is groupTop 16, the 21-high list row and groupSide 8 below.
    EXPECT_EQ(group.width, 312) << "caption plus its padding";
    EXPECT_EQ(group.height, 16 + 21 + 8);
    // Inside the group: the list takes the extra width.
    EXPECT_EQ(layout.rects[1].x, group.x + 8);
    EXPECT_EQ(layout.rects[2].x + layout.rects[2].width, group.x + group.width - 8);
    // The buttons below share the group's width evenly.
    EXPECT_EQ(layout.rects[3].width + 5 + layout.rects[4].width, group.width);
    EXPECT_EQ(layout.rects[3].y, group.y + group.height + 4);
}

TEST(GridLayoutTest, EmptyColumnsTakeNoRoomAndCirclesGoToTheDialog) {
    ui::Dialog d;
    d.add(1, ControlKind::Label, {0, 0, 0});
    d.add(2, ControlKind::Label, {0, 0, 3});  // columns 1 and 2 are empty
    d.add(3, ControlKind::Group, {4, 1, 0}, "A");
    d.add(4, ControlKind::Group, {3, 1, 3}, "B");
    const std::vector<LayoutSize> natural{{20, 13}, {20, 13}, {10, 0}, {10, 0}};
    const ui::DialogLayout layout = ui::ComputeLayout(d.controls(), natural, Metrics());
    // Group A's 10-wide caption plus 12 padding makes column 0 22 wide, and the empty columns 1
    // and 2 add neither width nor a gap, leaving one 5 gap before column 3.
    EXPECT_EQ(layout.rects[1].x, 10 + 22 + 5) << "column 0 is as wide as group A (its caption and padding)";
    // A holds B and B holds A, so neither holder is taken and HolderOf gives 0 for both.
    EXPECT_EQ(ui::HolderOf(d.controls(), d.controls()[2]), 0);
    EXPECT_EQ(ui::HolderOf(d.controls(), d.controls()[3]), 0);
    EXPECT_GT(layout.rects[2].y, layout.rects[0].y) << "groups in a circle are placed in the dialog's grid";
}

}  // namespace

// The reading order both front ends take their Tab order from: the grid row
// by row, a group's controls where the group stands, a naming label just
// before the control it names; broken group links never loop.
#include "ui/reading_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/dialog.h"

namespace {

using ui::ControlKind;
using ui::Place;

std::vector<int> IdsInReadingOrder(const ui::Dialog& dialog) {
    std::vector<int> ids;
    for (int index : ui::ReadingOrder(dialog.controls())) ids.push_back(dialog.controls()[index].id);
    return ids;
}

TEST(ReadingOrder, RowByRowWithGroupsWhereTheyStandAndLabelsBeforeWhatTheyName) {
    ui::Dialog d;
    d.add(9, ControlKind::Button, Place{0, 2, 0});
    d.add(1, ControlKind::Group, Place{0, 0, 1});
    d.add(2, ControlKind::Edit, Place{1, 1, 0});
    d.add(3, ControlKind::Check, Place{1, 0, 0});
    d.add(4, ControlKind::List, Place{0, 0, 0});
    d.add(5, ControlKind::Label, Place{0, 3, 0}).buddy = 2;  // placed last, read before 2
    d.add(6, ControlKind::Edit, Place{0, 1, 0});
    EXPECT_EQ(IdsInReadingOrder(d), (std::vector<int>{4, 1, 3, 5, 2, 6, 9}));
}

TEST(ReadingOrder, ControlsOfOneCellKeepTheirOrderAndTheLastNamingLabelWins) {
    ui::Dialog d;
    d.add(1, ControlKind::Edit, Place{0, 0, 1});
    d.add(2, ControlKind::Label, Place{0, 0, 0}).buddy = 1;
    d.add(3, ControlKind::Label, Place{0, 1, 0}).buddy = 1;
    d.add(4, ControlKind::Button, Place{0, 0, 1});
    d.add(5, ControlKind::Label, Place{0, 0, 2}).buddy = 6;  // names a label: stays in place
    d.add(6, ControlKind::Label, Place{0, 0, 3});
    EXPECT_EQ(IdsInReadingOrder(d), (std::vector<int>{2, 3, 1, 4, 5, 6}));
}

TEST(ReadingOrder, GroupsThatHoldEachOtherOrAreNoGroupCountAsTheDialog) {
    ui::Dialog d;
    d.add(1, ControlKind::Group, Place{2, 1, 0});
    d.add(2, ControlKind::Group, Place{1, 0, 0});
    d.add(3, ControlKind::Edit, Place{1, 0, 0});
    d.add(4, ControlKind::Button, Place{3, 0, 1});  // its "group" is an edit
    EXPECT_EQ(ui::HolderOf(d.controls(), d.controls()[0]), 0);
    EXPECT_EQ(ui::HolderOf(d.controls(), d.controls()[1]), 0);
    EXPECT_EQ(ui::HolderOf(d.controls(), d.controls()[2]), 0) << "its groups hold each other";
    EXPECT_EQ(ui::HolderOf(d.controls(), d.controls()[3]), 0);
    EXPECT_EQ(IdsInReadingOrder(d), (std::vector<int>{2, 3, 4, 1}));
}

}  // namespace

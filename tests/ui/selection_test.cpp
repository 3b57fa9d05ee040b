// Selections in edit fields, read-only fields and the names screen readers
// announce, on the dialog model.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ui/dialog.h"

namespace {

using ui::ControlKind;

constexpr int kEdit = 1;

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.add(kEdit, ControlKind::Edit, {});
        dialog.onEvent = [this](const ui::Event& e) {
            if (e.kind == ui::EventKind::Changed) ++changes;
        };
        dialog.setText(kEdit, "0");
        dialog.selectText(kEdit);
        changes = 0;
    }
    ui::Dialog dialog;
    int changes = 0;
};

TEST_F(SelectionTest, SelectTextCoversTheWholeTextCaretAtItsEnd) {
    dialog.setText(kEdit, "中文ab");
    dialog.selectText(kEdit);
    EXPECT_EQ(dialog.selectedRange(kEdit), std::pair(0, 4));
    EXPECT_EQ(dialog.caret(kEdit), 4);
    dialog.setCaret(kEdit, 1);
    EXPECT_EQ(dialog.selectedRange(kEdit), std::pair(1, 1));
}

// What the user does with a selected "0": each replaces it.
TEST_F(SelectionTest, TypingPastingAndDeletingReplaceTheSelection) {
    dialog.type(kEdit, "120");
    EXPECT_EQ(dialog.text(kEdit), "120");
    EXPECT_EQ(dialog.selectedRange(kEdit), std::pair(3, 3));

    dialog.selectText(kEdit);
    dialog.paste(kEdit, "45");
    EXPECT_EQ(dialog.text(kEdit), "45");

    dialog.selectText(kEdit);
    dialog.backspace(kEdit);
    EXPECT_EQ(dialog.text(kEdit), "");
    EXPECT_EQ(changes, 5);  // three typed characters, the paste, the deletion
}

TEST_F(SelectionTest, ASelectionMakesRoomUnderTheTypingLimit) {
    dialog.setLimit(kEdit, 2);
    dialog.setText(kEdit, "59");
    dialog.selectText(kEdit);
    dialog.type(kEdit, "7");
    EXPECT_EQ(dialog.text(kEdit), "7");
    dialog.selectText(kEdit);
    dialog.paste(kEdit, "123");
    EXPECT_EQ(dialog.text(kEdit), "12");
}

TEST_F(SelectionTest, ProgramTextAndUserEditsClearTheSelection) {
    dialog.setText(kEdit, "12");
    EXPECT_EQ(dialog.selectedRange(kEdit), std::pair(2, 2));
    dialog.selectText(kEdit);
    dialog.edit(kEdit, "123", 3);
    EXPECT_EQ(dialog.selectedRange(kEdit), std::pair(3, 3));
}

TEST_F(SelectionTest, AReadOnlyFieldTakesNoTypingButTheProgramStillSetsIt) {
    dialog.setReadOnly(kEdit, true);
    dialog.type(kEdit, "1");
    dialog.paste(kEdit, "2");
    dialog.replace(kEdit, "3");
    dialog.edit(kEdit, "4", 1);
    dialog.backspace(kEdit);
    EXPECT_EQ(dialog.text(kEdit), "0");
    EXPECT_EQ(changes, 0);
    dialog.setText(kEdit, "/media/card");
    EXPECT_EQ(dialog.text(kEdit), "/media/card");
}

TEST(SpokenNameTest, OwnNameFirstThenTheLabelNamingItThenTheCaption) {
    ui::Dialog d;
    d.add(10, ControlKind::Group, {}, "Clock");
    d.add(1, ControlKind::Edit, {10, 0, 0});                    // named only by its group: no name
    d.add(2, ControlKind::Edit, {10, 0, 1}).accessibleName = "Year";
    d.addLabelled(3, 4, ControlKind::List, {10, 1, 0});          // label 3 names list 4
    d.setText(3, "&Mode");
    d.add(5, ControlKind::Button, {}, "Save && &Quit");
    d.add(6, ControlKind::Image, {}, "logo");
    EXPECT_EQ(ui::SpokenName(d, d.control(1)), "");
    EXPECT_EQ(ui::SpokenName(d, d.control(2)), "Year");
    EXPECT_EQ(ui::SpokenName(d, d.control(4)), "Mode");
    d.setAccessibleName(4, "Capture mode");
    EXPECT_EQ(ui::SpokenName(d, d.control(4)), "Capture mode");
    EXPECT_EQ(ui::SpokenName(d, d.control(5)), "Save & Quit");
    EXPECT_EQ(ui::SpokenName(d, d.control(6)), "");
    EXPECT_EQ(ui::SpokenName(d, d.control(10)), "Clock");
}

}  // namespace

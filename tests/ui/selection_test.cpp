// Selections in edit fields, read-only fields and the names screen readers
// announce, on the dialog model.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ui/dialog.h"

namespace {

using ui::ControlKind;

// Id of the single edit field every fixture test works on.
constexpr int kEdit = 1;

class SelectionTest : public ::testing::Test {
protected:
    // Each test starts from a selected "0" with the change count at zero, so whatever setText and
    // selectText raised during setup is not counted.
    void SetUp() override {
        dialog_.add(kEdit, ControlKind::Edit, {});
        dialog_.onEvent = [this](const ui::Event& e) {
            if (e.kind == ui::EventKind::Changed) ++changes_;
        };
        dialog_.setText(kEdit, "0");
        dialog_.selectText(kEdit);
        changes_ = 0;
    }
    ui::Dialog dialog_;
    int changes_ = 0;
};

TEST_F(SelectionTest, SelectTextCoversTheWholeTextCaretAtItsEnd) {
    // "中文ab" is eight UTF-8 bytes but the range ends at 4, so positions count characters. setCaret
    // then collapses the selection at the caret.
    dialog_.setText(kEdit, "中文ab");
    dialog_.selectText(kEdit);
    EXPECT_EQ(dialog_.selectedRange(kEdit), std::pair(0, 4));
    EXPECT_EQ(dialog_.caret(kEdit), 4);
    dialog_.setCaret(kEdit, 1);
    EXPECT_EQ(dialog_.selectedRange(kEdit), std::pair(1, 1));
}

// What the user does with a selected "0": each replaces it.
TEST_F(SelectionTest, TypingPastingAndDeletingReplaceTheSelection) {
    // Typing over the selected "0" replaces it.
    dialog_.type(kEdit, "120");
    EXPECT_EQ(dialog_.text(kEdit), "120");
    EXPECT_EQ(dialog_.selectedRange(kEdit), std::pair(3, 3));

    dialog_.selectText(kEdit);
    dialog_.paste(kEdit, "45");
    EXPECT_EQ(dialog_.text(kEdit), "45");

    dialog_.selectText(kEdit);
    dialog_.backspace(kEdit);
    EXPECT_EQ(dialog_.text(kEdit), "");
    // 3 + 1 + 1: typing raises one change per character, and a paste and a deletion raise one
    // each.
    EXPECT_EQ(changes_, 5);  // three typed characters, the paste, the deletion
}

// With a limit of 2, the full "59" still takes typing over its selection, since the selected
// characters go first; a pasted "123" is cut to the two that fit.
TEST_F(SelectionTest, ASelectionMakesRoomUnderTheTypingLimit) {
    dialog_.setLimit(kEdit, 2);
    dialog_.setText(kEdit, "59");
    dialog_.selectText(kEdit);
    dialog_.type(kEdit, "7");
    EXPECT_EQ(dialog_.text(kEdit), "7");
    dialog_.selectText(kEdit);
    dialog_.paste(kEdit, "123");
    EXPECT_EQ(dialog_.text(kEdit), "12");
}

TEST_F(SelectionTest, ProgramTextAndUserEditsClearTheSelection) {
    dialog_.setText(kEdit, "12");
    // Text set by the program leaves no selection and puts the caret at its end, (2, 2) for "12".
    EXPECT_EQ(dialog_.selectedRange(kEdit), std::pair(2, 2));
    dialog_.selectText(kEdit);
    dialog_.edit(kEdit, "123", 3);
    EXPECT_EQ(dialog_.selectedRange(kEdit), std::pair(3, 3));
}

TEST_F(SelectionTest, AReadOnlyFieldTakesNoTypingButTheProgramStillSetsIt) {
    // None of the five user actions changes the text or raises a Changed event.
    dialog_.setReadOnly(kEdit, true);
    dialog_.type(kEdit, "1");
    dialog_.paste(kEdit, "2");
    dialog_.replace(kEdit, "3");
    dialog_.edit(kEdit, "4", 1);
    dialog_.backspace(kEdit);
    EXPECT_EQ(dialog_.text(kEdit), "0");
    EXPECT_EQ(changes_, 0);
    dialog_.setText(kEdit, "/media/card");
    EXPECT_EQ(dialog_.text(kEdit), "/media/card");
}

// The group's caption does not name control 1; "&Mode" loses its mnemonic ampersand and "&&"
// becomes one "&"; an image's caption is not spoken.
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

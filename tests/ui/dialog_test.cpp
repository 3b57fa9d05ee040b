#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialog.h"

namespace {

using ui::ControlKind;
using ui::EventKind;

constexpr int kEdit = 1;
constexpr int kList = 2;
constexpr int kCheck = 3;
constexpr int kButton = 4;

struct Seen {
    EventKind kind;
    int id;
    std::string text;  // the edit's text when the event arrived
    bool operator==(const Seen&) const = default;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.add(kEdit, ControlKind::Edit, {});
        dialog.add(kList, ControlKind::List, {0, 1});
        dialog.setEntries(kList, {"a", "b", "c"});
        dialog.add(kCheck, ControlKind::Check, {0, 2}, "Check");
        dialog.add(kButton, ControlKind::Button, {0, 3}, "Go");
        dialog.onEvent = [this](const ui::Event& e) { seen.push_back({e.kind, e.id, dialog.text(kEdit)}); };
        dialog.onAfterEvent = [this] { ++afterEvents; };
    }
    ui::Dialog dialog;
    std::vector<Seen> seen;
    int afterEvents = 0;
};

TEST(CharCountTest, CountsUtf8CodePoints) {
    EXPECT_EQ(ui::CharCount(""), 0);
    EXPECT_EQ(ui::CharCount("abc"), 3);
    EXPECT_EQ(ui::CharCount("中文x"), 3);
    EXPECT_EQ(ui::ByteOffset("中文x", 1), 3u);
    EXPECT_EQ(ui::ByteOffset("中文x", 9), 7u);
    EXPECT_EQ(ui::FirstChars("中文x", 2), "中文");
}

TEST_F(DialogTest, SetTextNotifiesEveryTimeIgnoresLimitAndPutsCaretAtEnd) {
    dialog.setLimit(kEdit, 4);
    dialog.setText(kEdit, "123456");
    dialog.setText(kEdit, "123456");
    EXPECT_EQ(dialog.text(kEdit), "123456");
    EXPECT_EQ(dialog.caret(kEdit), 6);
    EXPECT_EQ(seen, (std::vector<Seen>{{EventKind::Changed, kEdit, "123456"}, {EventKind::Changed, kEdit, "123456"}}));
    EXPECT_EQ(afterEvents, 0) << "program actions are not user actions";
}

TEST_F(DialogTest, CaptionsOfOtherControlsDoNotNotify) {
    dialog.setText(kButton, "Stop");
    dialog.setText(kCheck, "Other");
    EXPECT_EQ(dialog.text(kButton), "Stop");
    EXPECT_TRUE(seen.empty());
}

TEST_F(DialogTest, TypingStopsAtTheLimitOneChangePerCharacter) {
    dialog.setLimit(kEdit, 3);
    dialog.type(kEdit, "12345");
    EXPECT_EQ(dialog.text(kEdit), "123");
    EXPECT_EQ(seen, (std::vector<Seen>{{EventKind::Changed, kEdit, "1"},
                                       {EventKind::Changed, kEdit, "12"},
                                       {EventKind::Changed, kEdit, "123"}}));
    EXPECT_EQ(afterEvents, 1);
}

TEST_F(DialogTest, TypingInsertsAtTheCaretInCharacters) {
    dialog.setText(kEdit, "中b");
    dialog.setCaret(kEdit, 1);
    seen.clear();
    dialog.type(kEdit, "文x");
    EXPECT_EQ(dialog.text(kEdit), "中文xb");
    EXPECT_EQ(dialog.caret(kEdit), 3);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(DialogTest, PasteIsOneChangeCutToTheRoomLeft) {
    dialog.setLimit(kEdit, 5);
    dialog.setText(kEdit, "12");
    seen.clear();
    dialog.paste(kEdit, "3456789");
    EXPECT_EQ(dialog.text(kEdit), "12345");
    EXPECT_EQ(dialog.caret(kEdit), 5);
    EXPECT_EQ(seen, (std::vector<Seen>{{EventKind::Changed, kEdit, "12345"}}));

    seen.clear();
    dialog.paste(kEdit, "0");
    dialog.type(kEdit, "0");
    EXPECT_EQ(dialog.text(kEdit), "12345");
    EXPECT_TRUE(seen.empty()) << "a full field takes nothing and sends no change";
}

TEST_F(DialogTest, LimitDoesNotCutProgramTextButBlocksTyping) {
    dialog.setText(kEdit, "123456");
    dialog.setLimit(kEdit, 4);
    EXPECT_EQ(dialog.text(kEdit), "123456");
    seen.clear();
    dialog.type(kEdit, "7");
    EXPECT_EQ(dialog.text(kEdit), "123456");
    EXPECT_TRUE(seen.empty());
}

TEST_F(DialogTest, ReplaceSelectsAllAndPastesAlwaysNotifying) {
    dialog.setLimit(kEdit, 3);
    dialog.setText(kEdit, "abc");
    seen.clear();
    dialog.replace(kEdit, "98765");
    EXPECT_EQ(dialog.text(kEdit), "987");
    dialog.replace(kEdit, "");
    dialog.replace(kEdit, "");
    EXPECT_EQ(dialog.text(kEdit), "");
    EXPECT_EQ(seen, (std::vector<Seen>{{EventKind::Changed, kEdit, "987"},
                                       {EventKind::Changed, kEdit, ""},
                                       {EventKind::Changed, kEdit, ""}}));
}

TEST_F(DialogTest, EditTakesTheToolkitTextAndCaret) {
    dialog.setText(kEdit, "abc");
    seen.clear();
    dialog.edit(kEdit, "abXc", 3);
    EXPECT_EQ(dialog.text(kEdit), "abXc");
    EXPECT_EQ(dialog.caret(kEdit), 3);
    dialog.edit(kEdit, "abXc", 1);  // only the caret moved
    EXPECT_EQ(dialog.caret(kEdit), 1);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(DialogTest, BackspaceRemovesTheCharacterBeforeTheCaret) {
    dialog.setText(kEdit, "a中b");
    dialog.setCaret(kEdit, 2);
    dialog.backspace(kEdit);
    EXPECT_EQ(dialog.text(kEdit), "ab");
    EXPECT_EQ(dialog.caret(kEdit), 1);
    dialog.setCaret(kEdit, 0);
    seen.clear();
    dialog.backspace(kEdit);
    EXPECT_EQ(dialog.text(kEdit), "ab");
    EXPECT_TRUE(seen.empty());
}

TEST_F(DialogTest, MaskingIsDisplayOnly) {
    dialog.setMasked(kEdit, true);
    dialog.type(kEdit, "secret");
    EXPECT_EQ(dialog.text(kEdit), "secret");
    EXPECT_TRUE(dialog.control(kEdit).masked);
}

TEST_F(DialogTest, PickNotifiesEvenTheSamePositionSelectDoesNot) {
    dialog.select(kList, 1);
    EXPECT_TRUE(seen.empty());
    dialog.pick(kList, 1);
    dialog.pick(kList, 1);
    dialog.pick(kList, 3);  // no such entry
    dialog.pick(kList, -1);
    EXPECT_EQ(dialog.selection(kList), 1);
    EXPECT_EQ(seen, (std::vector<Seen>{{EventKind::Selected, kList, ""}, {EventKind::Selected, kList, ""}}));
}

// Opening a list notifies first, so the handler's new entries are what the
// list then shows; only lists notify.
TEST_F(DialogTest, DropDownNotifiesBeforeTheListOpens) {
    dialog.onEvent = [this](const ui::Event& e) {
        seen.push_back({e.kind, e.id, ""});
        if (e.kind == EventKind::DropDown) dialog.setEntries(kList, {"fresh"});
    };
    dialog.dropDown(kList);
    dialog.dropDown(kEdit);
    dialog.dropDown(kButton);
    EXPECT_EQ(seen, (std::vector<Seen>{{EventKind::DropDown, kList, ""}}));
    EXPECT_EQ(dialog.control(kList).entries, std::vector<std::string>{"fresh"});
    EXPECT_EQ(afterEvents, 3);
}

TEST_F(DialogTest, SelectOutOfRangeSelectsNothingAndRefillingClearsTheSelection) {
    dialog.select(kList, 2);
    dialog.select(kList, 3);
    EXPECT_EQ(dialog.selection(kList), -1);
    dialog.select(kList, 0);
    dialog.addEntry(kList, "d");
    EXPECT_EQ(dialog.selection(kList), 0);
    EXPECT_EQ(dialog.count(kList), 4);
    dialog.setEntries(kList, {"x"});
    EXPECT_EQ(dialog.selection(kList), -1);
    dialog.select(kList, 0);
    dialog.clearList(kList);
    EXPECT_EQ(dialog.selection(kList), -1);
    EXPECT_EQ(dialog.count(kList), 0);
}

TEST_F(DialogTest, ClickTogglesACheckBoxBeforeNotifying) {
    bool stateSeen = false;
    dialog.onEvent = [&](const ui::Event& e) {
        if (e.kind == EventKind::Clicked && e.id == kCheck) stateSeen = dialog.checked(kCheck);
    };
    dialog.click(kCheck);
    EXPECT_TRUE(stateSeen);
    dialog.click(kCheck);
    EXPECT_FALSE(dialog.checked(kCheck));
    dialog.setChecked(kCheck, true);
    EXPECT_TRUE(dialog.checked(kCheck));
}

TEST_F(DialogTest, UserActionsOnDisabledOrHiddenControlsDoNothing) {
    dialog.setText(kEdit, "ab");
    dialog.setChecked(kCheck, false);
    for (bool hide : {false, true}) {
        for (int id : {kEdit, kList, kCheck, kButton}) {
            dialog.setEnabled(id, hide);
            dialog.setVisible(id, !hide);
        }
        seen.clear();
        dialog.type(kEdit, "x");
        dialog.paste(kEdit, "x");
        dialog.replace(kEdit, "x");
        dialog.edit(kEdit, "x", 1);
        dialog.backspace(kEdit);
        dialog.leave(kEdit);
        dialog.pick(kList, 1);
        dialog.dropDown(kList);
        dialog.click(kCheck);
        dialog.click(kButton);
        EXPECT_TRUE(seen.empty()) << (hide ? "hidden" : "disabled");
        EXPECT_EQ(dialog.text(kEdit), "ab");
        EXPECT_EQ(dialog.selection(kList), -1);
        EXPECT_FALSE(dialog.checked(kCheck));
    }
    // The program still changes them.
    dialog.setText(kEdit, "cd");
    dialog.select(kList, 2);
    EXPECT_EQ(dialog.text(kEdit), "cd");
    EXPECT_EQ(dialog.selection(kList), 2);
}

TEST_F(DialogTest, ButtonsLeaveAndCloseNotify) {
    dialog.click(kButton);
    dialog.leave(kEdit);
    dialog.close();
    EXPECT_EQ(seen, (std::vector<Seen>{{EventKind::Clicked, kButton, ""},
                                       {EventKind::FocusLost, kEdit, ""},
                                       {EventKind::Close, 0, ""}}));
    EXPECT_FALSE(dialog.ended()) << "the page decides whether a close ends the dialog";
}

TEST_F(DialogTest, EndAndReopen) {
    dialog.end(7);
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), 7);
    seen.clear();
    dialog.close();
    EXPECT_TRUE(seen.empty()) << "an ended dialog is no longer on screen";
    dialog.reopen();
    EXPECT_FALSE(dialog.ended());
    EXPECT_EQ(dialog.result(), 0);
}

// Guards the nesting FilterChars relies on: a handler's write-back notifies
// again before the outer call returns, and the front end refreshes once.
TEST_F(DialogTest, HandlersMaySetTextRecursively) {
    std::vector<std::string> texts;
    dialog.onEvent = [&](const ui::Event& e) {
        if (e.kind != EventKind::Changed) return;
        texts.push_back(dialog.text(kEdit));
        const std::string& text = dialog.text(kEdit);
        if (!text.empty() && text.back() == 'x') dialog.setText(kEdit, text.substr(0, text.size() - 1));
    };
    dialog.paste(kEdit, "abxxx");
    EXPECT_EQ(dialog.text(kEdit), "ab");
    EXPECT_EQ(texts, (std::vector<std::string>{"abxxx", "abxx", "abx", "ab"}));
    EXPECT_EQ(afterEvents, 1);
}

// Guards against a stack overflow from a handler that rewrites its own field
// forever.
TEST_F(DialogTest, RunawayRecursionIsCutOff) {
    int calls = 0;
    dialog.onEvent = [&](const ui::Event& e) {
        ++calls;
        dialog.setText(e.id, "again");
    };
    dialog.type(kEdit, "a");
    EXPECT_EQ(calls, ui::Dialog::kMaxNotifyDepth);
    EXPECT_EQ(afterEvents, 1);
}

TEST_F(DialogTest, TypingFollowsACaretMovedByTheHandler) {
    // A handler that moves the caret to the start after every change.
    dialog.onEvent = [&](const ui::Event& e) {
        if (e.kind == EventKind::Changed) dialog.setCaret(kEdit, 0);
    };
    dialog.type(kEdit, "abc");
    EXPECT_EQ(dialog.text(kEdit), "cba");
}

TEST_F(DialogTest, TypingStopsWhenTheHandlerDisablesTheField) {
    dialog.onEvent = [&](const ui::Event&) { dialog.setEnabled(kEdit, false); };
    dialog.type(kEdit, "abc");
    EXPECT_EQ(dialog.text(kEdit), "a");
}

}  // namespace

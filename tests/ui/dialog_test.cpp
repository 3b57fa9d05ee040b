/*
 * Tests the simulated controls of ui::Dialog. It checks which calls notify onEvent and that each
 * user action ends in exactly one onAfterEvent. Program calls (setText, select, setEntries,
 * setChecked) change state without counting as user actions. User actions (type, paste, replace,
 * edit, backspace, pick, dropDown, click, leave, close) respect limits, the caret and the enabled
 * and visible state. The fixture has an edit, a list of three entries, a check box and a button.
 * Each recorded event keeps the edit's text at the moment it arrived, so the tests can see the
 * order of the changes. The tests also cover UTF-8 character counting, re-entrant handlers and the
 * cap on their depth.
 */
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
        dialog_.add(kEdit, ControlKind::Edit, {});
        dialog_.add(kList, ControlKind::List, {0, 1});
        dialog_.setEntries(kList, {"a", "b", "c"});
        dialog_.add(kCheck, ControlKind::Check, {0, 2}, "Check");
        dialog_.add(kButton, ControlKind::Button, {0, 3}, "Go");
        // Reading the text inside the handler shows what the field held at that notification, not
        // at the end of the call.
        dialog_.onEvent = [this](const ui::Event& e) { seen_.push_back({e.kind, e.id, dialog_.text(kEdit)}); };
        dialog_.onAfterEvent = [this] { ++afterEvents_; };
    }
    ui::Dialog dialog_;
    std::vector<Seen> seen_;
    int afterEvents_ = 0;
};

TEST(CharCountTest, CountsUtf8CodePoints) {
    EXPECT_EQ(ui::CharCount(""), 0);
    EXPECT_EQ(ui::CharCount("abc"), 3);
    EXPECT_EQ(ui::CharCount("中文x"), 3);
    // Character 1 starts after "中", which takes three bytes in UTF-8, so its offset is 3.
    EXPECT_EQ(ui::ByteOffset("中文x", 1), 3u);
    // Positions past the end give the full byte length: 3 + 3 + 1 = 7.
    EXPECT_EQ(ui::ByteOffset("中文x", 9), 7u);
    EXPECT_EQ(ui::FirstChars("中文x", 2), "中文");
}

TEST_F(DialogTest, SetTextNotifiesEveryTimeIgnoresLimitAndPutsCaretAtEnd) {
    dialog_.setLimit(kEdit, 4);
    dialog_.setText(kEdit, "123456");
    // setText notifies even when the text is unchanged. It ignores the limit of 4 and puts the
    // caret after all six characters.
    dialog_.setText(kEdit, "123456");
    EXPECT_EQ(dialog_.text(kEdit), "123456");
    EXPECT_EQ(dialog_.caret(kEdit), 6);
    EXPECT_EQ(seen_, (std::vector<Seen>{{EventKind::Changed, kEdit, "123456"}, {EventKind::Changed, kEdit, "123456"}}));
    EXPECT_EQ(afterEvents_, 0) << "program actions are not user actions";
}

TEST_F(DialogTest, CaptionsOfOtherControlsDoNotNotify) {
    dialog_.setText(kButton, "Stop");
    dialog_.setText(kCheck, "Other");
    EXPECT_EQ(dialog_.text(kButton), "Stop");
    EXPECT_TRUE(seen_.empty());
}

TEST_F(DialogTest, TypingStopsAtTheLimitOneChangePerCharacter) {
    dialog_.setLimit(kEdit, 3);
    // type adds one character at a time, and each one raises a Changed. Once three characters are
    // in, "4" and "5" are dropped silently. The whole call ends with a single onAfterEvent.
    dialog_.type(kEdit, "12345");
    EXPECT_EQ(dialog_.text(kEdit), "123");
    EXPECT_EQ(seen_, (std::vector<Seen>{{EventKind::Changed, kEdit, "1"},
                                       {EventKind::Changed, kEdit, "12"},
                                       {EventKind::Changed, kEdit, "123"}}));
    EXPECT_EQ(afterEvents_, 1);
}

TEST_F(DialogTest, TypingInsertsAtTheCaretInCharacters) {
    dialog_.setText(kEdit, "中b");
    // The caret counts characters, so 1 is after "中", not after its first byte.
    dialog_.setCaret(kEdit, 1);
    seen_.clear();
    // "文" goes in at the caret, then "x" goes in after it; the caret moves to 3 and each character
    // sends its own change.
    dialog_.type(kEdit, "文x");
    EXPECT_EQ(dialog_.text(kEdit), "中文xb");
    EXPECT_EQ(dialog_.caret(kEdit), 3);
    EXPECT_EQ(seen_.size(), 2u);
}

TEST_F(DialogTest, PasteIsOneChangeCutToTheRoomLeft) {
    dialog_.setLimit(kEdit, 5);
    dialog_.setText(kEdit, "12");
    seen_.clear();
    // The room left is 5 - 2 = 3, so only "345" is added, as a single Changed.
    dialog_.paste(kEdit, "3456789");
    EXPECT_EQ(dialog_.text(kEdit), "12345");
    EXPECT_EQ(dialog_.caret(kEdit), 5);
    EXPECT_EQ(seen_, (std::vector<Seen>{{EventKind::Changed, kEdit, "12345"}}));

    seen_.clear();
    // Neither paste nor type finds room, so the field stays as it is and no event is sent.
    dialog_.paste(kEdit, "0");
    dialog_.type(kEdit, "0");
    EXPECT_EQ(dialog_.text(kEdit), "12345");
    EXPECT_TRUE(seen_.empty()) << "a full field takes nothing and sends no change";
}

TEST_F(DialogTest, LimitDoesNotCutProgramTextButBlocksTyping) {
    dialog_.setText(kEdit, "123456");
    // The limit is not applied to text already in the field. It only stops typing, since six
    // characters are already over the limit of four.
    dialog_.setLimit(kEdit, 4);
    EXPECT_EQ(dialog_.text(kEdit), "123456");
    seen_.clear();
    dialog_.type(kEdit, "7");
    EXPECT_EQ(dialog_.text(kEdit), "123456");
    EXPECT_TRUE(seen_.empty());
}

TEST_F(DialogTest, ReplaceSelectsAllAndPastesAlwaysNotifying) {
    dialog_.setLimit(kEdit, 3);
    dialog_.setText(kEdit, "abc");
    seen_.clear();
    // replace selects all the text and pastes over it, so the limit of 3 cuts "98765" to "987".
    dialog_.replace(kEdit, "98765");
    EXPECT_EQ(dialog_.text(kEdit), "987");
    // Unlike editCell, replace notifies even when the text stays empty.
    dialog_.replace(kEdit, "");
    dialog_.replace(kEdit, "");
    EXPECT_EQ(dialog_.text(kEdit), "");
    EXPECT_EQ(seen_, (std::vector<Seen>{{EventKind::Changed, kEdit, "987"},
                                       {EventKind::Changed, kEdit, ""},
                                       {EventKind::Changed, kEdit, ""}}));
}

TEST_F(DialogTest, EditTakesTheToolkitTextAndCaret) {
    dialog_.setText(kEdit, "abc");
    seen_.clear();
    // edit takes the text and caret as the toolkit reports them. It notifies only when the text
    // differs, so the caret-only call below sends nothing.
    dialog_.edit(kEdit, "abXc", 3);
    EXPECT_EQ(dialog_.text(kEdit), "abXc");
    EXPECT_EQ(dialog_.caret(kEdit), 3);
    dialog_.edit(kEdit, "abXc", 1);  // only the caret moved
    EXPECT_EQ(dialog_.caret(kEdit), 1);
    EXPECT_EQ(seen_.size(), 1u);
}

TEST_F(DialogTest, BackspaceRemovesTheCharacterBeforeTheCaret) {
    dialog_.setText(kEdit, "a中b");
    // Caret 2 is after "中", so backspace removes that whole three-byte character and moves the
    // caret back to 1.
    dialog_.setCaret(kEdit, 2);
    dialog_.backspace(kEdit);
    EXPECT_EQ(dialog_.text(kEdit), "ab");
    EXPECT_EQ(dialog_.caret(kEdit), 1);
    dialog_.setCaret(kEdit, 0);
    seen_.clear();
    // With nothing before the caret, backspace changes nothing and sends no event.
    dialog_.backspace(kEdit);
    EXPECT_EQ(dialog_.text(kEdit), "ab");
    EXPECT_TRUE(seen_.empty());
}

TEST_F(DialogTest, MaskingIsDisplayOnly) {
    dialog_.setMasked(kEdit, true);
    // The mask only sets a flag; the stored text stays plain.
    dialog_.type(kEdit, "secret");
    EXPECT_EQ(dialog_.text(kEdit), "secret");
    EXPECT_TRUE(dialog_.control(kEdit).masked);
}

TEST_F(DialogTest, PickNotifiesEvenTheSamePositionSelectDoesNot) {
    // select places the selection without an event. pick notifies on every valid call, even at the
    // same position, but ignores index 3 (past the end) and -1.
    dialog_.select(kList, 1);
    EXPECT_TRUE(seen_.empty());
    dialog_.pick(kList, 1);
    dialog_.pick(kList, 1);
    dialog_.pick(kList, 3);  // no such entry
    dialog_.pick(kList, -1);
    EXPECT_EQ(dialog_.selection(kList), 1);
    EXPECT_EQ(seen_, (std::vector<Seen>{{EventKind::Selected, kList, ""}, {EventKind::Selected, kList, ""}}));
}

// Opening a list notifies first, so the handler's new entries are what the
// list then shows; only lists notify.
TEST_F(DialogTest, DropDownNotifiesBeforeTheListOpens) {
    dialog_.onEvent = [this](const ui::Event& e) {
        seen_.push_back({e.kind, e.id, ""});
        if (e.kind == EventKind::DropDown) dialog_.setEntries(kList, {"fresh"});
    };
    // Only the list notifies, but all three calls are user actions, so onAfterEvent runs three
    // times.
    dialog_.dropDown(kList);
    dialog_.dropDown(kEdit);
    dialog_.dropDown(kButton);
    EXPECT_EQ(seen_, (std::vector<Seen>{{EventKind::DropDown, kList, ""}}));
    EXPECT_EQ(dialog_.control(kList).entries, std::vector<std::string>{"fresh"});
    EXPECT_EQ(afterEvents_, 3);
}

TEST_F(DialogTest, SelectOutOfRangeSelectsNothingAndRefillingClearsTheSelection) {
    dialog_.select(kList, 2);
    // Index 3 is past the end, so the earlier selection is cleared to -1 rather than kept.
    dialog_.select(kList, 3);
    EXPECT_EQ(dialog_.selection(kList), -1);
    dialog_.select(kList, 0);
    // Adding an entry keeps the selection; setEntries and clearList both reset it to -1.
    dialog_.addEntry(kList, "d");
    EXPECT_EQ(dialog_.selection(kList), 0);
    EXPECT_EQ(dialog_.count(kList), 4);
    dialog_.setEntries(kList, {"x"});
    EXPECT_EQ(dialog_.selection(kList), -1);
    dialog_.select(kList, 0);
    dialog_.clearList(kList);
    EXPECT_EQ(dialog_.selection(kList), -1);
    EXPECT_EQ(dialog_.count(kList), 0);
}

TEST_F(DialogTest, ClickTogglesACheckBoxBeforeNotifying) {
    bool stateSeen = false;
    dialog_.onEvent = [&](const ui::Event& e) {
        // The handler reads the state during the click and finds it already toggled.
        if (e.kind == EventKind::Clicked && e.id == kCheck) stateSeen = dialog_.checked(kCheck);
    };
    dialog_.click(kCheck);
    EXPECT_TRUE(stateSeen);
    dialog_.click(kCheck);
    EXPECT_FALSE(dialog_.checked(kCheck));
    dialog_.setChecked(kCheck, true);
    EXPECT_TRUE(dialog_.checked(kCheck));
}

TEST_F(DialogTest, UserActionsOnDisabledOrHiddenControlsDoNothing) {
    dialog_.setText(kEdit, "ab");
    dialog_.setChecked(kCheck, false);
    for (bool hide : {false, true}) {
        for (int id : {kEdit, kList, kCheck, kButton}) {
            // The first pass makes every control disabled but visible; the second pass makes them
            // enabled but hidden.
            dialog_.setEnabled(id, hide);
            dialog_.setVisible(id, !hide);
        }
        seen_.clear();
        dialog_.type(kEdit, "x");
        dialog_.paste(kEdit, "x");
        dialog_.replace(kEdit, "x");
        dialog_.edit(kEdit, "x", 1);
        dialog_.backspace(kEdit);
        dialog_.leave(kEdit);
        dialog_.pick(kList, 1);
        dialog_.dropDown(kList);
        dialog_.click(kCheck);
        dialog_.click(kButton);
        EXPECT_TRUE(seen_.empty()) << (hide ? "hidden" : "disabled");
        EXPECT_EQ(dialog_.text(kEdit), "ab");
        // The list was never selected, so -1 shows that pick did nothing in either pass.
        EXPECT_EQ(dialog_.selection(kList), -1);
        EXPECT_FALSE(dialog_.checked(kCheck));
    }
    // The program still changes them.
    dialog_.setText(kEdit, "cd");
    dialog_.select(kList, 2);
    EXPECT_EQ(dialog_.text(kEdit), "cd");
    EXPECT_EQ(dialog_.selection(kList), 2);
}

TEST_F(DialogTest, ButtonsLeaveAndCloseNotify) {
    dialog_.click(kButton);
    dialog_.leave(kEdit);
    // close notifies with id 0 and leaves the dialog open; only end() finishes it.
    dialog_.close();
    EXPECT_EQ(seen_, (std::vector<Seen>{{EventKind::Clicked, kButton, ""},
                                       {EventKind::FocusLost, kEdit, ""},
                                       {EventKind::Close, 0, ""}}));
    EXPECT_FALSE(dialog_.ended()) << "the page decides whether a close ends the dialog";
}

TEST_F(DialogTest, EndAndReopen) {
    // end stores the result and stops close from notifying; reopen clears the ended state and
    // resets the result to 0.
    dialog_.end(7);
    EXPECT_TRUE(dialog_.ended());
    EXPECT_EQ(dialog_.result(), 7);
    seen_.clear();
    dialog_.close();
    EXPECT_TRUE(seen_.empty()) << "an ended dialog is no longer on screen";
    dialog_.reopen();
    EXPECT_FALSE(dialog_.ended());
    EXPECT_EQ(dialog_.result(), 0);
}

// Guards the nesting FilterChars relies on: a handler's write-back notifies
// again before the outer call returns, and the front end refreshes once.
TEST_F(DialogTest, HandlersMaySetTextRecursively) {
    std::vector<std::string> texts;
    dialog_.onEvent = [&](const ui::Event& e) {
        if (e.kind != EventKind::Changed) return;
        texts.push_back(dialog_.text(kEdit));
        const std::string& text = dialog_.text(kEdit);
        // Trace: the paste of "abxxx" notifies, and the handler sets "abxx", which notifies again
        // inside the call. The chain goes on through "abx" down to "ab" and then stops. That gives
        // four Changed events but only one onAfterEvent for the paste.
        if (!text.empty() && text.back() == 'x') dialog_.setText(kEdit, text.substr(0, text.size() - 1));
    };
    dialog_.paste(kEdit, "abxxx");
    EXPECT_EQ(dialog_.text(kEdit), "ab");
    EXPECT_EQ(texts, (std::vector<std::string>{"abxxx", "abxx", "abx", "ab"}));
    EXPECT_EQ(afterEvents_, 1);
}

// Guards against a stack overflow from a handler that rewrites its own field
// forever.
TEST_F(DialogTest, RunawayRecursionIsCutOff) {
    int calls = 0;
    dialog_.onEvent = [&](const ui::Event& e) {
        ++calls;
        // setText notifies even for the same text, so only the depth cap ends this chain. The
        // handler runs exactly kMaxNotifyDepth times.
        dialog_.setText(e.id, "again");
    };
    dialog_.type(kEdit, "a");
    EXPECT_EQ(calls, ui::Dialog::kMaxNotifyDepth);
    EXPECT_EQ(afterEvents_, 1);
}

TEST_F(DialogTest, TypingFollowsACaretMovedByTheHandler) {
    // A handler that moves the caret to the start after every change.
    dialog_.onEvent = [&](const ui::Event& e) {
        // Trace: "a" goes in and the caret returns to 0, "b" goes in before it to give "ba", and
        // then "c" gives "cba".
        if (e.kind == EventKind::Changed) dialog_.setCaret(kEdit, 0);
    };
    dialog_.type(kEdit, "abc");
    EXPECT_EQ(dialog_.text(kEdit), "cba");
}

TEST_F(DialogTest, TypingStopsWhenTheHandlerDisablesTheField) {
    // The first character disables the field, and the rest of the typing is dropped.
    dialog_.onEvent = [&](const ui::Event&) { dialog_.setEnabled(kEdit, false); };
    dialog_.type(kEdit, "abc");
    EXPECT_EQ(dialog_.text(kEdit), "a");
}

}  // namespace

/*
 * Tests the number-field helpers the pages use. LeadingNumber reads a leading run of digits.
 * FilterChars removes characters that are not allowed from an edit. ClampNumber keeps the value
 * within bounds, writes a bound back with it selected and, when asked, warns through the port.
 * Most tests wire the helpers into onEvent as the pages do, so each write-back notifies again and
 * re-enters the same handler. FakePort records the message boxes and DiagCapture collects the
 * diagnostic lines.
 */
#include "ui/filtered_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "base/diag.h"
#include "support/fake_port.h"
#include "support/ui_globals.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "ui/dialog.h"
#include "ui/interface_language.h"

namespace {

using testing_support::FakePort;
using ui::ControlKind;
using ui::EventKind;

constexpr int kField = 1;

// --- LeadingNumber (the pages read their number fields with it) ---

TEST(LeadingNumberTest, ReadsAtMostMaxDigitsAndCapsAt32Bits) {
    struct Case {
        const char* text;
        int maxDigits;
        std::optional<std::uint32_t> expected;
    };
    // Cases: "007" with two digits reads "00", which is 0. "4294967296" and longer numbers are
    // held at the largest 32-bit value. "12a34" stops at the letter, and text without a leading
    // digit gives no value.
    const Case cases[] = {
        {"", 4, std::nullopt},
        {"x12", 4, std::nullopt},
        {"2031x", 4, 2031u},
        {"20315", 4, 2031u},
        {"007", 2, 0u},
        {"4294967295", 10, 4294967295u},
        {"4294967296", 10, 4294967295u},
        {"99999999999999999999999", 100, 4294967295u},
        {"12a34", 100, 12u},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::LeadingNumber(c.text, c.maxDigits), c.expected) << c.text;
    // Without a digit limit, twelve digits still stop at the 32-bit maximum.
    EXPECT_EQ(ui::LeadingNumber("123456789012"), 4294967295u) << "no digit limit by default";
}

// --- FilterChars ---

// A field that filters on every change, as the pages wire it.
struct FilterCase {
    const char* name;
    const char* allowed;
    const char* initial;  // set by the program, caret at initialCaret
    int initialCaret;
    enum { Type, Paste } action;
    const char* input;
    const char* expected;
    int expectedCaret;
    friend void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }
};

class FilterCharsTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterCharsTest, KeepsOnlyAllowedCharacters) {
    const FilterCase& c = GetParam();
    ui::Dialog page;
    page.add(kField, ControlKind::Edit, {});
    page.setText(kField, c.initial);
    page.setCaret(kField, c.initialCaret);
    page.onEvent = [&](const ui::Event& e) {
        // Each write-back by FilterChars notifies again and runs the filter once more, so the
        // repeated calls remove every character that is not allowed, one per call.
        if (e.kind == EventKind::Changed) ui::FilterChars(page, kField, c.allowed);
    };
    if (c.action == FilterCase::Type) {
        page.type(kField, c.input);
    } else {
        page.paste(kField, c.input);
    }
    EXPECT_EQ(page.text(kField), c.expected);
    EXPECT_EQ(page.caret(kField), c.expectedCaret);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilterCharsTest,
    ::testing::Values(
        // Pasted in one piece: every offending character goes, the caret ends
        // where the first removed one stood.
        FilterCase{"PhonePaste", "0123456789+", "", 0, FilterCase::Paste, "12 34-5+6", "12345+6", 2},
        FilterCase{"TypedLetterAtEnd", "0123456789", "", 0, FilterCase::Type, "12a", "12", 2},
        FilterCase{"TypedLetterBetween", "0123456789", "", 0, FilterCase::Type, "1a2", "12", 2},
        FilterCase{"PasteInMiddle", "0123456789", "1234", 2, FilterCase::Paste, "x9", "12934", 2},
        FilterCase{"AllRemoved", "0123456789", "", 0, FilterCase::Paste, "abc", "", 0},
        FilterCase{"MultiByteCharacter", "0123456789", "", 0, FilterCase::Paste, "1中2", "12", 1},
        // Untouched text keeps its caret.
        FilterCase{"AllowedKeepsCaret", "0123456789", "1234", 1, FilterCase::Type, "5", "15234", 2},
        FilterCase{"AllowedPasteKeepsCaret", "0123456789+", "+1", 0, FilterCase::Paste, "49", "49+1", 2}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST(FilterCharsSingleTest, EmptyOrCleanTextIsNotWrittenBack) {
    ui::Dialog page;
    page.add(kField, ControlKind::Edit, {});
    int changes = 0;
    page.onEvent = [&](const ui::Event&) { ++changes; };
    // An empty field gives the filter nothing to do. Clean text is not written back either, so
    // there is no notification and caret 1 stays.
    ui::FilterChars(page, kField, "0123456789");
    page.setText(kField, "123");
    page.setCaret(kField, 1);
    changes = 0;
    ui::FilterChars(page, kField, "0123456789");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(page.caret(kField), 1);
}

TEST(FilterCharsSingleTest, RemovesOnlyTheFirstOffenderPerCall) {
    ui::Dialog page;  // no handler: nothing re-runs the filter
    page.add(kField, ControlKind::Edit, {});
    page.setText(kField, "1a2b");
    // A single call removes "a" and puts the caret where it stood. "b" stays, because nothing
    // calls the filter again.
    ui::FilterChars(page, kField, "0123456789");
    EXPECT_EQ(page.text(kField), "12b");
    EXPECT_EQ(page.caret(kField), 1);
}

// --- ClampNumber ---

class ClampNumberTest : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        page_.add(kField, ControlKind::Edit, {});
    }
    // As the Send page: a warning clamp on every change.
    void clampOnEveryChange(unsigned minimum, unsigned maximum) {
        page_.onEvent = [this, minimum, maximum](const ui::Event& e) {
            if (e.kind != EventKind::Changed) return;
            // Warn makes an above-maximum value show a message box as well as being clamped.
            ui::ClampNumber(page_, port_, kField, minimum, maximum, ui::AboveMaximum::Warn);
        };
    }
    // As the camera page: filter on change, clamp silently on focus loss.
    void clampOnLeave(unsigned minimum, unsigned maximum) {
        page_.onEvent = [this, minimum, maximum](const ui::Event& e) {
            if (e.kind == EventKind::Changed) ui::FilterChars(page_, kField, "0123456789");
            if (e.kind == EventKind::FocusLost) ui::ClampNumber(page_, port_, kField, minimum, maximum);
        };
    }
    ui::Dialog page_;
    FakePort port_;
    DiagCapture diag_;
};

TEST_F(ClampNumberTest, ClearedFieldShowsTheMinimumAtOnce) {
    clampOnEveryChange(0, 180);
    page_.type(kField, "5");
    // Clearing the field notifies, and the clamp writes the minimum "0" straight back without a
    // diagnostic.
    page_.replace(kField, "");
    EXPECT_EQ(page_.text(kField), "0");
    EXPECT_EQ(diag_.text(), "") << "filling an empty field is not an error";
    EXPECT_TRUE(port_.messages.empty());
}

// The write-back of 180 notifies again and must not show the warning a
// second time.
TEST_F(ClampNumberTest, AboveMaximumWarnsOnceThenHoldsTheMaximum) {
    clampOnEveryChange(0, 180);
    // "200" is clamped to 180 with one warning. The write-back notifies again, but 180 is in
    // range, so no second message box appears.
    page_.replace(kField, "200");
    EXPECT_EQ(page_.text(kField), "180");
    ASSERT_EQ(port_.messages.size(), 1u);
    EXPECT_EQ(port_.messages[0].text, Tr(txt::kInputOutOfRange, 1));
    EXPECT_EQ(port_.messages[0].caption, Tr(txt::kWarning, 1));
    EXPECT_EQ(port_.messages[0].icon, ui::Icon::Warning);
    EXPECT_EQ(port_.messages[0].owner, &page_);
    EXPECT_EQ(diag_.text(), "Input value error!\n");
}

// The "0" trap: a bound written back is selected, so what the user types
// next replaces it instead of joining it.
TEST_F(ClampNumberTest, WrittenBackBoundIsReplacedByWhatIsTypedNext) {
    clampOnEveryChange(0, 180);
    page_.type(kField, "116");
    // Trace: "116" becomes "11", then "1", then empty, and the clamp writes back "0" with its one
    // character selected. Typing "1" then replaces the selection, which avoids "01".
    for (int i = 0; i < 3; ++i) page_.backspace(kField);
    EXPECT_EQ(page_.text(kField), "0");
    EXPECT_EQ(page_.selectedRange(kField), std::pair(0, 1));
    page_.type(kField, "120");
    EXPECT_EQ(page_.text(kField), "120");

    page_.replace(kField, "200");
    EXPECT_EQ(page_.text(kField), "180");
    EXPECT_EQ(page_.selectedRange(kField), std::pair(0, 3));
    // "180" is fully selected, so "9" replaces it and "95" is in range. The single message is
    // still the one from "200".
    page_.type(kField, "95");
    EXPECT_EQ(page_.text(kField), "95");
    EXPECT_EQ(port_.messages.size(), 1u);

    // As on the camera page: corrected on leaving, replaced on return.
    clampOnLeave(1, 12);
    // On this page, typing only filters, so "13" stands until focus is lost. The value is then set
    // to 12 and selected.
    page_.replace(kField, "13");
    page_.leave(kField);
    EXPECT_EQ(page_.text(kField), "12");
    EXPECT_EQ(page_.selectedRange(kField), std::pair(0, 2));
    page_.type(kField, "5");
    EXPECT_EQ(page_.text(kField), "5");
}

TEST_F(ClampNumberTest, WarningFollowsTheLanguage) {
    // The language index is read at the time of the warning, so both texts come from language 0.
    g_iLanguage = 0;
    clampOnEveryChange(0, 90);
    page_.replace(kField, "91");
    ASSERT_EQ(port_.messages.size(), 1u);
    EXPECT_EQ(port_.messages[0].text, Tr(txt::kInputOutOfRange, 0));
    EXPECT_EQ(port_.messages[0].caption, Tr(txt::kWarning, 0));
}

TEST_F(ClampNumberTest, WithoutTheFlagTheMaximumIsWrittenSilently) {
    page_.setText(kField, "200");
    // Without Warn, no message box appears, but the diagnostic line is still written.
    ui::ClampNumber(page_, port_, kField, 0, 180);
    EXPECT_EQ(page_.text(kField), "180");
    EXPECT_TRUE(port_.messages.empty());
    EXPECT_EQ(diag_.text(), "Input value error!\n");
}

TEST_F(ClampNumberTest, BelowMinimumGetsTheMinimum) {
    clampOnLeave(2016, 2099);
    // 2015 is one below the minimum of 2016, so leaving the field writes the minimum, with no
    // message box.
    page_.type(kField, "2015");
    page_.leave(kField);
    EXPECT_EQ(page_.text(kField), "2016");
    EXPECT_EQ(diag_.text(), "Input value error!\n");
    EXPECT_TRUE(port_.messages.empty());
}

TEST_F(ClampNumberTest, EmptyFieldOnLeaveGetsTheMinimum) {
    clampOnLeave(1, 12);
    // Leaving an empty field writes the minimum, just as clearing it does on a page that clamps on
    // every change.
    page_.leave(kField);
    EXPECT_EQ(page_.text(kField), "1");
}

TEST_F(ClampNumberTest, InRangeIsLeftAloneCaretIncluded) {
    // "0012" is 12, which is within 1 to 12, so the leading zeros, the caret and the notification
    // count all stay as they were.
    page_.setText(kField, "0012");
    page_.setCaret(kField, 1);
    int changes = 0;
    page_.onEvent = [&](const ui::Event&) { ++changes; };
    ui::ClampNumber(page_, port_, kField, 1, 12);
    EXPECT_EQ(page_.text(kField), "0012");
    EXPECT_EQ(page_.caret(kField), 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(diag_.text(), "");
}

struct LetterCase {
    const char* text;
    unsigned minimum, maximum;
    const char* expected;
    int expectedCaret;  // -1: not checked
};

// A letter between digits is removed (caret where it stood), then the rest
// is range-checked.
TEST_F(ClampNumberTest, LetterBetweenDigitsIsRemovedThenChecked) {
    // "9x99" loses the letter and becomes 999, which is above 180. "3x" becomes 3, which is below
    // 5.
    const LetterCase cases[] = {
        {"1x9", 0, 180, "19", 1},
        {"9x99", 0, 180, "180", -1},
        {"3x", 5, 10, "5", -1},
        {"x", 0, 10, "", 0},  // nothing left to check; a page that clamps on change refills it
    };
    for (const LetterCase& c : cases) {
        // With no handler, each ClampNumber call runs once and nothing runs it again.
        page_.onEvent = nullptr;
        page_.setText(kField, c.text);
        ui::ClampNumber(page_, port_, kField, c.minimum, c.maximum);
        EXPECT_EQ(page_.text(kField), c.expected) << c.text;
        if (c.expectedCaret >= 0) {
            EXPECT_EQ(page_.caret(kField), c.expectedCaret) << c.text;
        }
    }
}

TEST_F(ClampNumberTest, LetterPastedOnAClampingFieldWarnsOnce) {
    clampOnEveryChange(0, 180);
    // The clamp first removes "a", and that write-back notifies. The nested call then clamps 200
    // to 180 and warns, so only one message box is shown.
    page_.replace(kField, "2a00");
    EXPECT_EQ(page_.text(kField), "180");
    EXPECT_EQ(port_.messages.size(), 1u);
}

// Guards against overflow: a long digit string is above any 16-bit maximum.
TEST_F(ClampNumberTest, HugeNumbersCountAsAboveTheMaximum) {
    // "65536" is one above 65535. The longer strings are above it too, even beyond 32 bits.
    for (const char* text : {"4294967296", "99999999999999999999999", "65536"}) {
        page_.setText(kField, text);
        ui::ClampNumber(page_, port_, kField, 0, 65535);
        EXPECT_EQ(page_.text(kField), "65535") << text;
    }
    // The string has 25 characters, but its value is 7, which is within 1 to 12, so it is left as
    // it is.
    page_.setText(kField, "0000000000000000000000007");
    ui::ClampNumber(page_, port_, kField, 1, 12);
    EXPECT_EQ(page_.text(kField), "0000000000000000000000007") << "leading zeros are not a big number";
}

}  // namespace

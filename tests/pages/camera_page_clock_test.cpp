// The clock item: modes, the running clock, filtering while typing and the
// silent range correction when a field is left.
#include <ostream>

#include "camera_page_fixture.h"
#include "base/diag.h"
#include "text/common_texts.h"
#include "pages/camera_state.h"

namespace page_test {
namespace {

using P = CameraPage;

// One row of the clamp table; its name becomes the test name through the generator lambda at the
// end of the instantiation.
struct ClampCase {
    const char* name;
    // Field contents before the edit: year, month, day (hour to second stay
    // as the fake clock gave them).
    const char* year;
    const char* month;
    const char* day;
    int field;  // the field typed into and left
    const char* typed;
    const char* expectField;  // the field afterwards
    const char* expectDay;    // the day field afterwards
    // Makes gtest print only the case name in failure output, not the raw struct bytes.
    friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }
};

class ClockClamp : public CameraPageTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(ClockClamp, LeavingAFieldCorrectsItSilently) {
    const ClampCase& c = GetParam();
    open();
    // Only Input leaves the six clock fields enabled for editing; Auto and Off lock them.
    pickText(P::kClockMode, "Input");
    // replace sets the text without leaving the field, so these starting values are not corrected
    // before the edit under test.
    d().replace(P::kYear, c.year);
    d().replace(P::kMonth, c.month);
    d().replace(P::kDay, c.day);
    // Capture starts only now, so the diagnostic checked below can only come from the edit under
    // test.
    DiagCapture diag;
    enter(c.field, c.typed);
    EXPECT_EQ(d().text(c.field), c.expectField);
    EXPECT_EQ(d().text(P::kDay), c.expectDay);
    EXPECT_TRUE(port_.messages.empty()) << "corrections are never announced";
    // A silent refill of an emptied field does not count as a correction. MonthEmpty becomes "1"
    // but logs nothing, while Month13 typed as "13" and kept as "12" must log the error line.
    // DayInRangeUntouched keeps "30" and logs nothing.
    const bool corrected = std::string(c.typed) != c.expectField && *c.typed != '\0';
    EXPECT_EQ(diag.text().find("Input value error!\n") != std::string::npos, corrected) << diag.text();
    // A corrected value is selected: what is typed next replaces it.
    if (corrected) {
        // The selection spans the whole corrected text; for Month13 that is (0, 2).
        EXPECT_EQ(d().selectedRange(c.field), std::pair(0, ui::CharCount(c.expectField)));
    }
    // A year or month change can cut the day, as MonthJanToAprilCutsDay31 turns 31 into 30; that
    // day is then selected as well. When the day itself was edited, the check above already covers
    // it.
    if (c.field != P::kDay && std::string(c.day) != c.expectDay) {
        EXPECT_EQ(d().selectedRange(P::kDay), std::pair(0, ui::CharCount(c.expectDay)));
    }
}

// The cases bound year to 2016..2099, month to 1..12, hour to 0..23 and minute and second to
// 0..59. The day is bounded by its month, so February 2096 allows 29 but 2098 only 28. An empty
// year counts as 2016, a leap year, so February 30 becomes 29. An empty month counts as January,
// which allows 31.
INSTANTIATE_TEST_SUITE_P(
    CameraPage, ClockClamp,
    testing::Values(
        ClampCase{"Month13", "2024", "05", "10", P::kMonth, "13", "12", "10"},
        ClampCase{"Month0", "2024", "05", "10", P::kMonth, "0", "1", "10"},
        ClampCase{"MonthEmpty", "2024", "05", "10", P::kMonth, "", "1", "10"},
        ClampCase{"Year2015", "2024", "05", "10", P::kYear, "2015", "2016", "10"},
        ClampCase{"Year2100", "2024", "05", "10", P::kYear, "2100", "2099", "10"},
        ClampCase{"YearEmpty", "2024", "05", "10", P::kYear, "", "2016", "10"},
        ClampCase{"Feb31In2098", "2098", "02", "10", P::kDay, "31", "28", "28"},
        ClampCase{"Feb31In2096", "2096", "02", "10", P::kDay, "31", "29", "29"},
        ClampCase{"Day0", "2024", "05", "10", P::kDay, "0", "1", "1"},
        ClampCase{"DayWithEmptyYearCountsAs2016", "", "02", "10", P::kDay, "30", "29", "29"},
        ClampCase{"DayWithEmptyMonthCountsAsJanuary", "2024", "", "10", P::kDay, "31", "31", "31"},
        ClampCase{"MonthJanToAprilCutsDay31", "2024", "01", "31", P::kMonth, "4", "4", "30"},
        ClampCase{"MonthToFebruaryCutsDay", "2097", "01", "30", P::kMonth, "2", "2", "28"},
        ClampCase{"LeapYearToCommonCutsFeb29", "2096", "02", "29", P::kYear, "2098", "2098", "28"},
        ClampCase{"DayInRangeUntouched", "2024", "04", "10", P::kDay, "30", "30", "30"},
        ClampCase{"Hour24", "2024", "05", "10", P::kHour, "24", "23", "10"},
        ClampCase{"Minute60", "2024", "05", "10", P::kMinute, "60", "59", "10"},
        ClampCase{"Second99", "2024", "05", "10", P::kSecond, "99", "59", "10"},
        ClampCase{"HourEmpty", "2024", "05", "10", P::kHour, "", "0", "10"}),
    [](const testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

// Letters are stripped on each keystroke, and the caret stays after the kept text: "20a" leaves
// "20" with the caret at 2.
TEST_F(CameraPageTest, ALetterTypedIntoAClockFieldIsRemovedAtOnce) {
    open();
    pickText(P::kClockMode, "Input");
    d().replace(P::kYear, "");
    d().type(P::kYear, "20a");
    EXPECT_EQ(d().text(P::kYear), "20");
    EXPECT_EQ(d().caret(P::kYear), 2);
    d().type(P::kYear, "25");
    EXPECT_EQ(d().text(P::kYear), "2025");
    // Pasted in one piece: every offending character goes.
    d().replace(P::kMinute, "");
    // A minus sign is stripped like a letter, so pasting "-4" keeps "4".
    d().paste(P::kMinute, "-4");
    EXPECT_EQ(d().text(P::kMinute), "4");
    d().replace(P::kHour, "x1");
    EXPECT_EQ(d().text(P::kHour), "1");
    // The typing limit holds.
    d().replace(P::kMinute, "4");
    d().type(P::kMinute, "789");
    EXPECT_EQ(d().text(P::kMinute), "47");
}

// Input fills the fields from the clock and unlocks them, Off empties and locks them, and Auto
// fills and locks them.
TEST_F(CameraPageTest, SetClockModesLockFillAndEmptyTheFields) {
    open();
    system_.now = LocalTime{2031, 1, 2, 3, 4, 5};
    pickText(P::kClockMode, "Input");
    EXPECT_EQ(d().text(P::kYear), "2031");
    // Values are shown with two digits, so second 5 reads "05".
    EXPECT_EQ(d().text(P::kSecond), "05");
    for (int id = P::kYear; id <= P::kSecond; ++id) EXPECT_TRUE(d().enabled(id));

    pickText(P::kClockMode, "Off");
    for (int id = P::kYear; id <= P::kSecond; ++id) {
        EXPECT_EQ(d().text(id), "");
        EXPECT_FALSE(d().enabled(id));
    }

    system_.now = LocalTime{2032, 12, 31, 23, 59, 58};
    pickText(P::kClockMode, "Auto");
    EXPECT_EQ(d().text(P::kMonth), "12");
    EXPECT_EQ(d().text(P::kSecond), "58");
    EXPECT_FALSE(d().enabled(P::kYear));
}

// Each tick must succeed in all three modes, but only Auto copies the clock into the fields.
TEST_F(CameraPageTest, TheTimerRunsTheClockOnlyInAuto) {
    open();
    system_.now = LocalTime{2025, 3, 4, 5, 6, 7};
    ASSERT_TRUE(port_.tick());
    EXPECT_EQ(d().text(P::kYear), "2025");
    EXPECT_EQ(d().text(P::kMonth), "03");
    EXPECT_EQ(d().text(P::kMinute), "06");

    system_.now = LocalTime{2026, 8, 9, 10, 11, 12};
    pickText(P::kClockMode, "Input");
    EXPECT_EQ(d().text(P::kYear), "2026");  // filled when Input is picked...
    // An entered value keeps its typed form: "9" is not padded to "09".
    enter(P::kHour, "9");
    system_.now = LocalTime{2027, 8, 9, 10, 11, 12};
    ASSERT_TRUE(port_.tick());
    EXPECT_EQ(d().text(P::kYear), "2026");  // ...then left alone
    EXPECT_EQ(d().text(P::kHour), "9");

    pickText(P::kClockMode, "Off");
    ASSERT_TRUE(port_.tick());
    EXPECT_EQ(d().text(P::kYear), "");
}

// Closing copies the Input fields into the record and the saved clock, and logs them without
// padding.
TEST_F(CameraPageTest, InputClockGoesIntoTheRecord) {
    open();
    pickText(P::kClockMode, "Input");
    enter(P::kYear, "2030");
    enter(P::kMonth, "6");
    enter(P::kDay, "7");
    enter(P::kHour, "8");
    enter(P::kMinute, "9");
    enter(P::kSecond, "10");
    DiagCapture diag;
    close();
    EXPECT_NE(diag.text().find("Y:2030,M:6,D:7, h:8, m:9, s:10\n"), std::string::npos);
    EXPECT_EQ(g_sMenu.ClockYear, 2030);
    EXPECT_EQ(g_sMenu.ClockMonth, 6);
    EXPECT_EQ(g_sMenu.ClockSecond, 10);
    // Zone index 12 (UTC+00) sits in bits 2-6, with bit 7 set and clock mode 1 for Input in the
    // low bits: 48 + 128 + 1 = 177.
    EXPECT_EQ(g_sMenu.ClockCtrl, (12 << 2) | 0x80 | 1);
    EXPECT_EQ(g_sSavedClock.minute, 9);
}

// With the clock Off, Generate writes the clock the record already held and ignores the PC time.
TEST_F(CameraPageTest, GenerateWithClockOffKeepsTheClockTheRecordHeld) {
    g_bMenuFirstOpen = false;
    SetMenuDefaults();
    g_sMenu.ClockYear = 2040;
    g_sMenu.ClockMonth = 11;
    g_sMenu.ClockDay = 12;
    g_sMenu.ClockHour = 13;
    g_sMenu.ClockMinute = 14;
    g_sMenu.ClockSecond = 15;
    g_iTimeZoneIndex = 3;
    open();
    pickText(P::kClockMode, "Off");
    d().click(P::kGenerate);

    // readMenu returns empty for any size other than 44, so the size assert guards the indexing
    // below.
    const std::vector<uint8_t> file = readMenu();
    ASSERT_EQ(file.size(), 44u);
    // Zone 3 sits in bits 2-6, bit 7 is set, and clock mode 2 means Off: 12 + 2 + 128 = 142.
    EXPECT_EQ(file[13], 3 * 4 + 2 + 128);
    // The year is stored little-endian in bytes 14 and 15.
    EXPECT_EQ(file[14] | (file[15] << 8), 2040);
    EXPECT_EQ(file[16], 11);
    EXPECT_EQ(file[17], 12);
    EXPECT_EQ(file[18], 13);
    EXPECT_EQ(file[19], 14);
    EXPECT_EQ(file[20], 15);
    ASSERT_EQ(port_.messages.size(), 1u);
    // Language 1 is English, the fixture's default.
    EXPECT_EQ(port_.messages[0].text, Tr(txt::kGenerateSuccess, 1));
}

}  // namespace
}  // namespace page_test

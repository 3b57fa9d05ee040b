// What the user does on the Send page before leaving it: typing into the
// filtered fields, the coordinates' range checks, remote control, the
// command box, Browse, Previous Page and the window close.
#include <ostream>

#include "send_page_fixture.h"
#include "base/save_dir.h"
#include "text/common_texts.h"
#include "pages/four_g_state.h"
#include "pages/save_path.h"

namespace send_page_test {
namespace {

// An interval of 5 keeps remote control on, so the phone field is enabled. Each typed letter is
// dropped as it arrives, so "+86a13" ends as "+8613".
TEST_F(SendPageTest, PhoneFieldRejectsLettersAsTheyAreTyped) {
    record_.byRemoteInterval = 5;
    open();
    d().type(P::kRemotePhone, "+86a13");
    EXPECT_EQ(d().text(P::kRemotePhone), "+8613");
    // A letter typed in the middle goes; the caret stays where it was.
    d().setCaret(P::kRemotePhone, 3);
    d().type(P::kRemotePhone, "x");
    EXPECT_EQ(d().text(P::kRemotePhone), "+8613");
    EXPECT_EQ(d().caret(P::kRemotePhone), 3);
    // The "9" lands at caret 3, between "+86" and "13", which gives "+86913". This shows the
    // rejected "x" left the caret where it was.
    d().type(P::kRemotePhone, "9");
    EXPECT_EQ(d().text(P::kRemotePhone), "+86913");
    // Pasted text keeps only its digits and '+' signs, in their order.
    d().replace(P::kRemotePhone, "+49 (0)30-1234");
    // "+49 (0)30-1234" loses its space, brackets and dash. The characters that remain, in order,
    // are +,4,9,0,3,0,1,2,3,4.
    EXPECT_EQ(d().text(P::kRemotePhone), "+490301234");
}

// The page writes the remote e-mail into g_sSendSet only when the field loses focus, and it logs
// the stored text to the diagnostic output.
TEST_F(SendPageTest, RemoteEmailIsTakenWhenTheFieldIsLeft) {
    record_.byRemoteInterval = 5;
    open();
    d().replace(P::kRemoteEmail, "boss@example.com");
    // Replacing the text alone leaves the record's field as it was before the page opened.
    EXPECT_STREQ(g_sSendSet.szRemoteEmail, "") << "not while typing";
    d().leave(P::kRemoteEmail);
    EXPECT_STREQ(g_sSendSet.szRemoteEmail, "boss@example.com");
    // The kill-focus handler writes this line, naming the record field and the value it took.
    EXPECT_NE(diag_.text().find("# EN_KILLFOCUS, szRemoteEmail:boss@example.com\n"), std::string::npos);
    // The window close keeps it: nothing else of the page is stored.
    d().close();
    EXPECT_STREQ(g_sSendSet.szRemoteEmail, "boss@example.com");
}

// One pick in the interval list enables or disables all three remote fields (phone, command box,
// e-mail) together.
TEST_F(SendPageTest, RemoteIntervalEnablesTheRemoteFields) {
    record_.byRemoteInterval = 5;
    open();
    pickText(P::kRemoteInterval, "Remote Off");
    EXPECT_EQ(remoteEnabled(), std::vector<bool>(3, false));
    pickText(P::kRemoteInterval, "05 Hours");
    EXPECT_EQ(remoteEnabled(), std::vector<bool>(3, true));
    // The record still holds interval 5, the value it opened with, even though Remote Off was
    // picked in between.
    EXPECT_EQ(g_sSendSet.byRemoteInterval, 5);
    EXPECT_EQ(g_sSendSet.byRemoteSwitch, 1) << "the record waits for Generate or Previous Page";
}

// A checked command box disables only the remote e-mail field. A later pick in the interval list
// re-enables phone and box, but it must not re-enable the e-mail field while the box stays
// checked.
TEST_F(SendPageTest, CommandBoxKeepsRemoteEmailOffThroughRemoteOff) {
    record_.byRemoteInterval = 5;
    open();
    d().click(P::kCommandBox);
    EXPECT_TRUE(g_bCommandBox);
    // The order is phone, box, e-mail: the box disables just the last one.
    EXPECT_EQ(remoteEnabled(), (std::vector<bool>{true, true, false}));
    pickText(P::kRemoteInterval, "Remote Off");
    // Going through Remote Off and back to an hour turns phone and box back on. The e-mail field
    // stays off because g_bCommandBox is still set.
    pickText(P::kRemoteInterval, "05 Hours");
    EXPECT_EQ(remoteEnabled(), (std::vector<bool>{true, true, false}));
    // Unchecking clears the global flag, and the remote e-mail field comes back with the others.
    d().click(P::kCommandBox);
    EXPECT_FALSE(g_bCommandBox);
    EXPECT_EQ(remoteEnabled(), std::vector<bool>(3, true));
}

// g_bCommandBox is a global, so it outlives the page. A new page built by openSendPage, with no
// reset of the record, shows the box checked and keeps the e-mail field disabled.
TEST_F(SendPageTest, CommandBoxStateOutlivesThePage) {
    record_.byRemoteInterval = 5;
    open();
    d().click(P::kCommandBox);
    d().close();
    openSendPage();
    EXPECT_TRUE(d().checked(P::kCommandBox));
    EXPECT_FALSE(d().enabled(P::kRemoteEmail));
}

struct CoordinateCase {
    const char* name;
    std::vector<std::pair<int, const char*>> before;  // fields set first
    int field;
    const char* typed;
    const char* shows;
    // This is the number of out-of-range warnings expected, all raised while typing into field.
    int warnings;
    // gtest prints the case name instead of raw bytes in failure output.
    friend void PrintTo(const CoordinateCase& c, std::ostream* os) { *os << c.name; }
};

class Coordinates : public SendPageTest, public testing::WithParamInterface<CoordinateCase> {};

TEST_P(Coordinates, StayInRange) {
    const CoordinateCase& c = GetParam();
    open();
    // The fields in before are typed first. The assert checks that they raised no warning, so any
    // warning counted later comes from field alone.
    for (const auto& [field, text] : c.before) typeOver(field, text);
    ASSERT_TRUE(port_.messages.empty()) << "the fields set first are in range";
    // typeOver replaces the text with the first character, then types the rest one character at a
    // time, so the range check runs after every character. For example, "181" passes through "1",
    // "18" and "181". Only the last is over 180, so the field shows 180 after exactly one warning.
    typeOver(c.field, c.typed);
    EXPECT_EQ(d().text(c.field), c.shows);
    // The expected list holds warnings copies of the out-of-range text in language 1, the same
    // language Tr is given for every caption in these tests.
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>(static_cast<std::size_t>(c.warnings), Tr(txt::kInputOutOfRange, 1))));
    // Every warning must come as a message box owned by the page dialog, with the warning caption
    // and icon.
    for (const auto& m : port_.messages) {
        EXPECT_EQ(m.caption, Tr(txt::kWarning, 1));
        EXPECT_EQ(m.icon, ui::Icon::Warning);
        EXPECT_EQ(m.owner, &d());
    }
}

// Degrees at 180 longitude or 90 latitude leave 0 as the only allowed minute or second. Any
// nonzero minute or second caps degrees at 179 or 89. For example, with seconds 10, typing "180"
// reaches 180 on its third character, so the field shows 179 after one warning. Letters typed
// among digits vanish without any warning.
INSTANTIATE_TEST_SUITE_P(
    SendPage, Coordinates,
    testing::Values(
        // "3" is replaced by the maximum 0, selected; the "0" typed next
        // replaces it.
        CoordinateCase{"LongitudeMinuteAt180", {{P::kLongitudeDeg, "180"}}, P::kLongitudeMin, "30", "0", 1},
        CoordinateCase{"LongitudeSecondAt180", {{P::kLongitudeDeg, "180"}}, P::kLongitudeSec, "7", "0", 1},
        CoordinateCase{"LongitudeDegreeWithSeconds", {{P::kLongitudeSec, "10"}}, P::kLongitudeDeg, "180", "179", 1},
        CoordinateCase{"LongitudeDegreeWhole", {}, P::kLongitudeDeg, "180", "180", 0},
        CoordinateCase{"LongitudeDegreeAbove", {}, P::kLongitudeDeg, "181", "180", 1},
        CoordinateCase{"LongitudeMinuteBelow180", {{P::kLongitudeDeg, "179"}}, P::kLongitudeMin, "59", "59", 0},
        CoordinateCase{"LongitudeMinuteAbove59", {}, P::kLongitudeMin, "60", "59", 1},
        CoordinateCase{"LatitudeDegreeWithMinutes", {{P::kLatitudeMin, "1"}}, P::kLatitudeDeg, "90", "89", 1},
        CoordinateCase{"LatitudeDegreeAbove", {}, P::kLatitudeDeg, "95", "90", 1},
        CoordinateCase{"LatitudeSecondAt90", {{P::kLatitudeDeg, "90"}}, P::kLatitudeSec, "5", "0", 1},
        CoordinateCase{"LatitudeMinuteBelow90", {{P::kLatitudeDeg, "89"}}, P::kLatitudeMin, "45", "45", 0},
        CoordinateCase{"LetterBetweenDigits", {}, P::kLatitudeSec, "1x2", "12", 0},
        CoordinateCase{"LetterAfterDigit", {}, P::kLongitudeMin, "7a", "7", 0}),
    [](const testing::TestParamInfo<CoordinateCase>& info) { return info.param.name; });

// An emptied coordinate field shows "0" at once, and no warning is raised for it.
TEST_F(SendPageTest, ClearedCoordinateShowsZero) {
    open();
    typeOver(P::kLongitudeDeg, "12");
    d().replace(P::kLongitudeDeg, "");
    EXPECT_EQ(d().text(P::kLongitudeDeg), "0");
    EXPECT_TRUE(port_.messages.empty());
}

// A change of the degree field prints the current minute and second to the diagnostic output. Here
// that line carries 12 and 34 under the labels iMin and uwMaxVal.
TEST_F(SendPageTest, DegreeChangePrintsMinuteAndSecond) {
    open();
    typeOver(P::kLongitudeMin, "12");
    typeOver(P::kLongitudeSec, "34");
    diag_.clear();
    typeOver(P::kLongitudeDeg, "5");
    EXPECT_NE(diag_.text().find("iMin = 12, uwMaxVal = 34\n"), std::string::npos) << diag_.text();
}

// Previous Page puts every entry into the working copy g_sSendSetCopy. The record g_sSendSet
// changes only in its remote switch.
TEST_F(SendPageTest, PreviousPageStoresIntoTheWorkingCopy) {
    record_.byRemoteInterval = 3;
    record_.byDailySendTime = 9;
    open();
    // This is a snapshot of the record as the page opened it, used below for the byte comparison.
    const SendSet before = g_sSendSet;
    d().replace(P::kEmail1, "one@example.com");
    pickText(P::kRemoteInterval, "12 Hours");
    d().replace(P::kRemotePhone, "+4915112345678");
    d().replace(P::kRemoteEmail, "rc@example.com");
    pickText(P::kImageSize, "Thumbnail");
    pickText(P::kLongitudeDir, "W");
    typeOver(P::kLongitudeDeg, "120");
    typeOver(P::kLongitudeMin, "30");
    typeOver(P::kLongitudeSec, "15");
    pickText(P::kLatitudeDir, "S");
    typeOver(P::kLatitudeDeg, "33");
    typeOver(P::kLatitudeMin, "52");
    typeOver(P::kLatitudeSec, "4");
    d().click(P::kPreviousPageButton);

    ASSERT_TRUE(d().ended());
    EXPECT_EQ(d().result(), SendPage::kPreviousPage);
    const SendSet& c = g_sSendSetCopy;
    // Picking "12 Hours" stores 12, and any hour entry sets the switch to 1 in both the copy and
    // the record.
    EXPECT_EQ(c.byRemoteInterval, 12);
    EXPECT_EQ(c.byRemoteSwitch, 1);
    EXPECT_EQ(g_sSendSet.byRemoteSwitch, 1);
    EXPECT_STREQ(c.szRecp[2], "one@example.com");
    EXPECT_EQ(c.uwRecpLen[2], 15);
    EXPECT_EQ(c.uwRecpLen[0], 0);
    EXPECT_STREQ(c.szRemotePhoneNum, "+4915112345678");
    EXPECT_STREQ(c.szRemoteEmail, "rc@example.com");
    // Thumbnail is stored as 1. Max sent number and send mode are stored as 0, because those
    // controls are never enabled.
    EXPECT_EQ(c.bySendImgSize, 1);
    EXPECT_EQ(c.uwMaxSendImgNum, 0);
    EXPECT_EQ(c.bySendMode, 0);
    // The daily send time of 9 passes the opening check unchanged, so it reaches the copy as it
    // was.
    EXPECT_EQ(c.byDailySendTime, 9);
    // Both W and S are stored as direction 1. Degrees, minutes and seconds follow as typed.
    EXPECT_EQ((std::vector<int>{c.sLongitude.byDir, c.sLongitude.byDeg, c.sLongitude.byMin, c.sLongitude.bySec}),
              (std::vector<int>{1, 120, 30, 15}));
    EXPECT_EQ((std::vector<int>{c.sLatitude.byDir, c.sLatitude.byDeg, c.sLatitude.byMin, c.sLatitude.bySec}),
              (std::vector<int>{1, 33, 52, 4}));

    // The record itself is untouched but for the remote switch.
    SendSet expected = before;
    expected.byRemoteSwitch = 1;
    // memcmp compares every byte, padding included, so any stray write to the record would show up
    // here.
    EXPECT_EQ(std::memcmp(&g_sSendSet, &expected, sizeof expected), 0);

    // Back to the Parameter page and on with its "Next Page": shown again.
    page_.reset();
    // A fresh Parameter page on the same port shows the stored copy. Its Next Page hands that copy
    // on, and a new Send page opened on the same globals must show the entries just stored.
    param_ = std::make_unique<ParamPage>(port_);
    param_->open();
    param_->dialog().click(ParamPage::kNext);
    ASSERT_EQ(param_->dialog().result(), ParamPage::kNextPage);
    openSendPage();
    EXPECT_EQ(shown(P::kRemoteInterval), "12 Hours");
    EXPECT_EQ(d().text(P::kEmail1), "one@example.com");
    EXPECT_EQ(d().text(P::kLatitudeMin), "52");
}

// Remote Off stores interval 25, one past the last hour entry, with switch 0. The switch goes to
// the record as well as the copy.
TEST_F(SendPageTest, PreviousPageWithRemoteOffStoresSwitchZero) {
    record_.byRemoteInterval = 3;
    open();
    pickText(P::kRemoteInterval, "Remote Off");
    d().click(P::kPreviousPageButton);
    EXPECT_EQ(g_sSendSetCopy.byRemoteInterval, 25);
    EXPECT_EQ(g_sSendSetCopy.byRemoteSwitch, 0);
    EXPECT_EQ(g_sSendSet.byRemoteSwitch, 0);
}

// Closing the window stores nothing. The record and the copy stay byte-equal to their state on
// opening, and no CFG.BIN appears in the save folder.
TEST_F(SendPageTest, WindowCloseStoresNothing) {
    record_.byRemoteInterval = 3;
    open();
    const SendSet record = g_sSendSet;
    const SendSet copy = g_sSendSetCopy;
    d().replace(P::kEmail2, "two@example.com");
    pickText(P::kRemoteInterval, "Remote Off");
    typeOver(P::kLatitudeDeg, "45");
    d().close();
    ASSERT_TRUE(d().ended());
    EXPECT_EQ(d().result(), SendPage::kClosed);
    EXPECT_EQ(std::memcmp(&g_sSendSet, &record, sizeof record), 0);
    EXPECT_EQ(std::memcmp(&g_sSendSetCopy, &copy, sizeof copy), 0);
    EXPECT_FALSE(std::filesystem::exists(cfgPath()));
}

// The fake port answers the folder dialog from a queue. The first answer, nullopt, cancels and
// leaves both the global directory and the path field alone. The second answer sets both.
TEST_F(SendPageTest, BrowseChangesTheSaveDirectoryUnlessCancelled) {
    const std::string start = g_strSaveDir;
    open();
    port_.folderAnswers = {std::nullopt, std::string("/media/hunter/CARD")};
    d().click(P::kBrowse);
    EXPECT_EQ(g_strSaveDir, start);
    EXPECT_EQ(d().text(P::kPath), start);
    d().click(P::kBrowse);
    EXPECT_EQ(g_strSaveDir, "/media/hunter/CARD");
    EXPECT_EQ(d().text(P::kPath), "/media/hunter/CARD");
    // Both dialogs start at the original directory, because the cancelled one changed nothing.
    EXPECT_EQ(port_.folderStarts, (std::vector<std::string>{start, start}));
    // Browse never ends the page.
    EXPECT_FALSE(d().ended());
}

// The path field is read-only. Replacing its text or typing into it leaves both the field and
// g_strSaveDir at their starting value.
TEST_F(SendPageTest, PathFieldTakesNoTyping) {
    const std::string start = g_strSaveDir;
    open();
    EXPECT_TRUE(d().control(P::kPath).readOnly);
    d().replace(P::kPath, "/tmp");
    d().type(P::kPath, "x");
    EXPECT_EQ(d().text(P::kPath), start);
    EXPECT_EQ(g_strSaveDir, start);
}

}  // namespace
}  // namespace send_page_test

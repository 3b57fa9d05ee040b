// Opening the Send page: what it shows of the record, what it enables, and
// the record values it puts right on the way.
#include <ostream>

#include "send_page_fixture.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "ui/interface_language.h"
#include "pages/four_g_state.h"
#include "pages/save_path.h"

namespace send_page_test {
namespace {

struct RemoteCase {
    uint8_t sendBy;
    uint8_t remoteInterval;
    const char* listShows;
    uint8_t remoteSwitch;
    bool fieldsOn;    // remote phone, command box, remote e-mail
    bool intervalOn;  // the list itself
    friend void PrintTo(const RemoteCase& c, std::ostream* os) {
        *os << "bySendBy " << int(c.sendBy) << ", byRemoteInterval " << int(c.remoteInterval);
    }
};

class OpensRemoteControl : public SendPageTest, public testing::WithParamInterface<RemoteCase> {};

TEST_P(OpensRemoteControl, FromTheRecord) {
    const RemoteCase& c = GetParam();
    record_.bySendBy = c.sendBy;
    record_.byRemoteInterval = c.remoteInterval;
    // The switch is seeded with the opposite of the expected value, so the assertion shows the
    // page set it on opening.
    record_.byRemoteSwitch = c.remoteSwitch == 1 ? 0 : 1;  // the page decides, not the old value
    open();
    EXPECT_EQ(shown(P::kRemoteInterval), c.listShows);
    EXPECT_EQ(g_sSendSet.byRemoteSwitch, c.remoteSwitch);
    // The record keeps its interval even when the list shows something else. For example, 0 shows
    // "01 Hours" and 200 shows "Remote Off", yet both stay in the record.
    EXPECT_EQ(g_sSendSet.byRemoteInterval, c.remoteInterval) << "the interval is kept until it is stored";
    EXPECT_EQ(remoteEnabled(), std::vector<bool>(3, c.fieldsOn));
    EXPECT_EQ(d().enabled(P::kRemoteInterval), c.intervalOn);
}

// Intervals 25 and 200 turn remote control off. Intervals 0 to 24 turn it on under the e-mail, FTP
// and cloud channels. Close 4G turns it off and also disables the interval list.
INSTANTIATE_TEST_SUITE_P(SendPage, OpensRemoteControl,
                         testing::Values(RemoteCase{kSendEmail, 25, "Remote Off", 0, false, true},
                                         RemoteCase{kSendEmail, 200, "Remote Off", 0, false, true},
                                         RemoteCase{kSendEmail, 0, "01 Hours", 1, true, true},
                                         RemoteCase{kSendFtp, 7, "07 Hours", 1, true, true},
                                         RemoteCase{kSendCloud, 24, "24 Hours", 1, true, true},
                                         // Close 4G: remote control is off whatever the record says.
                                         RemoteCase{kSendOff, 5, "Remote Off", 0, false, false},
                                         RemoteCase{kSendOff, 25, "Remote Off", 0, false, false}));

struct ChannelCase {
    uint8_t sendBy;
    bool emailsOn;
    bool imageSizeOn;
    friend void PrintTo(const ChannelCase& c, std::ostream* os) { *os << "bySendBy " << int(c.sendBy); }
};

class OpensChannel : public SendPageTest, public testing::WithParamInterface<ChannelCase> {};

// Phone recipients are always disabled. E-mail recipients are enabled only for the e-mail channel,
// and the image size for every channel but Close 4G.
TEST_P(OpensChannel, EnablesRecipientsAndImageSize) {
    const ChannelCase& c = GetParam();
    record_.bySendBy = c.sendBy;
    record_.byRemoteInterval = 3;
    open();
    EXPECT_FALSE(d().enabled(P::kPhone1));
    EXPECT_FALSE(d().enabled(P::kPhone2));
    EXPECT_EQ(d().enabled(P::kEmail1), c.emailsOn);
    EXPECT_EQ(d().enabled(P::kEmail2), c.emailsOn);
    EXPECT_EQ(d().enabled(P::kImageSize), c.imageSizeOn);
    // Never offered, whatever the channel.
    EXPECT_FALSE(d().enabled(P::kMaxSentNum));
    EXPECT_FALSE(d().enabled(P::kMaxSentNumLabel));
    EXPECT_FALSE(d().enabled(P::kPerDayLabel));
    EXPECT_FALSE(d().enabled(P::kSendMode));
    EXPECT_FALSE(d().enabled(P::kDailySendTime));
    // The daily send time list is hidden, while its label stays visible but greyed.
    EXPECT_FALSE(d().visible(P::kDailySendTime));
    EXPECT_TRUE(d().visible(P::kDailySendTimeLabel));
    EXPECT_FALSE(d().enabled(P::kDailySendTimeLabel));
}

INSTANTIATE_TEST_SUITE_P(SendPage, OpensChannel,
                         testing::Values(ChannelCase{kSendOff, false, false}, ChannelCase{kSendEmail, true, true},
                                         ChannelCase{kSendFtp, false, true}, ChannelCase{kSendCloud, false, true}));

// The fixture record is extended with recipients, remote fields, image size and coordinates, and
// each is checked against the control that shows it.
TEST_F(SendPageTest, ShowsTheRecordInItsFields) {
    std::strcpy(record_.szRecp[0], "138-0000 1111");  // loaded with separators
    record_.uwRecpLen[0] = 13;
    std::strcpy(record_.szRecp[1], "13900000000");  // length 0: not shown
    record_.uwRecpLen[1] = 0;
    std::strcpy(record_.szRecp[3], "two@example.com");
    record_.uwRecpLen[3] = 15;
    std::strcpy(record_.szRemotePhoneNum, "+8613800000000");
    std::strcpy(record_.szRemoteEmail, "rc@example.com");
    record_.byRemoteInterval = 12;
    record_.bySendImgSize = 1;
    // The GeoCoord fields run direction, degrees, minutes, seconds. Direction 1 shows W and 0
    // shows N.
    record_.sLongitude = GeoCoord{1, 120, 30, 15};
    record_.sLatitude = GeoCoord{0, 31, 5, 0};
    g_strSaveDir = "/media/card";
    open();

    EXPECT_EQ(d().title(), "4G Send Settings");
    // The recipient's length is 13, so it is shown. The phone filter then drops the dash and
    // space, leaving 11 digits.
    EXPECT_EQ(d().text(P::kPhone1), "13800001111") << "filtered as it was written";
    EXPECT_EQ(d().text(P::kPhone2), "");
    EXPECT_EQ(d().text(P::kEmail1), "");
    EXPECT_EQ(d().text(P::kEmail2), "two@example.com");
    EXPECT_EQ(d().text(P::kRemotePhone), "+8613800000000");
    EXPECT_EQ(d().text(P::kRemoteEmail), "rc@example.com");
    EXPECT_EQ(shown(P::kRemoteInterval), "12 Hours");
    EXPECT_EQ(shown(P::kImageSize), "Thumbnail");
    EXPECT_EQ(shown(P::kSendMode), "Send Immediately");
    EXPECT_EQ(shown(P::kLongitudeDir), "W");
    EXPECT_EQ(d().text(P::kLongitudeDeg), "120");
    EXPECT_EQ(d().text(P::kLongitudeMin), "30");
    EXPECT_EQ(d().text(P::kLongitudeSec), "15");
    EXPECT_EQ(shown(P::kLatitudeDir), "N");
    EXPECT_EQ(d().text(P::kLatitudeDeg), "31");
    EXPECT_EQ(d().text(P::kLatitudeMin), "5");
    EXPECT_EQ(d().text(P::kLatitudeSec), "0");
    EXPECT_EQ(d().text(P::kMaxSentNum), "");
    EXPECT_EQ(d().text(P::kPath), "/media/card");
    EXPECT_FALSE(d().checked(P::kCommandBox));
    EXPECT_TRUE(port_.messages.empty());

    // There are 25 entries: Remote Off, then one for each hour from 01 to 24.
    EXPECT_EQ(d().count(P::kRemoteInterval), 25);
    EXPECT_EQ(d().control(P::kDailySendTime).entries.front(), "00 o'clock");
    // The 24 entries run from 00 to 23 o'clock, so a stored 24 has no entry of its own.
    EXPECT_EQ(d().count(P::kDailySendTime), 24);
    EXPECT_EQ(d().control(P::kSendMode).entries, (std::vector<std::string>{"Send Immediately", "Daily Send"}));
    EXPECT_EQ(d().control(P::kImageSize).entries, (std::vector<std::string>{"Full Image", "Thumbnail"}));

    // Typing limits of the record's fields.
    const std::pair<int, int> limits[] = {{P::kPhone1, 15},       {P::kPhone2, 15},       {P::kEmail1, 48},
                                          {P::kEmail2, 48},       {P::kLongitudeDeg, 3},  {P::kLongitudeMin, 2},
                                          {P::kLongitudeSec, 2},  {P::kLatitudeDeg, 2},   {P::kLatitudeMin, 2},
                                          {P::kLatitudeSec, 2},   {P::kMaxSentNum, 4},    {P::kRemotePhone, 15},
                                          {P::kRemoteEmail, 48},  {P::kPath, 32}};
    // The streamed id names the failing control when a limit is wrong.
    for (const auto& [id, limit] : limits) EXPECT_EQ(d().control(id).limit, limit) << id;
}

TEST_F(SendPageTest, CheckedCommandBoxKeepsRemoteEmailOff) {
    // The global flag is set before opening, so the page shows the box checked and disables the
    // remote e-mail from the start.
    g_bCommandBox = true;
    record_.byRemoteInterval = 2;
    open();
    EXPECT_TRUE(d().checked(P::kCommandBox));
    EXPECT_EQ(remoteEnabled(), (std::vector<bool>{true, true, false}));
}

// A daily send time of 24 has no list entry, and send mode 1 is never offered. On opening, the
// page logs both values as loaded, then sets them to 0 in the record.
TEST_F(SendPageTest, DailySendTimeAndModeArePutRight) {
    record_.byDailySendTime = 24;  // as every generated file has it
    record_.bySendMode = 1;
    open();
    EXPECT_NE(diag_.text().find(":: byDailySendTime = 24, bySendMode = 1\n"), std::string::npos);
    EXPECT_EQ(shown(P::kDailySendTime), "00 o'clock");
    EXPECT_EQ(g_sSendSet.byDailySendTime, 0);
    EXPECT_EQ(g_sSendSet.bySendMode, 0);
    EXPECT_EQ(shown(P::kSendMode), "Send Immediately");
}

TEST_F(SendPageTest, KeepsAnInRangeDailySendTime) {
    record_.byDailySendTime = 7;
    open();
    EXPECT_EQ(shown(P::kDailySendTime), "07 o'clock");
    EXPECT_EQ(g_sSendSet.byDailySendTime, 7);
}

// On opening, longitude 200 is clamped to 180 and minute 75 to 59. Each clamp raises its own
// out-of-range warning.
TEST_F(SendPageTest, OutOfRangeCoordinatesAreClampedWithTheWarning) {
    record_.sLongitude = GeoCoord{0, 200, 0, 0};
    record_.sLatitude = GeoCoord{0, 45, 75, 0};
    open();
    EXPECT_EQ(d().text(P::kLongitudeDeg), "180");
    EXPECT_EQ(d().text(P::kLatitudeMin), "59");
    EXPECT_EQ(messageTexts(), (std::vector<std::string>(2, Tr(txt::kInputOutOfRange, 1))));
}

// Only a return from the Parameter page restores the record from the
// working copy; the first opening takes the record as it is.
TEST_F(SendPageTest, LaterOpeningsRestoreTheRecordFromTheWorkingCopy) {
    // These tests open the Send page without a Parameter page first, so the first opening takes
    // the record as it stands.
    g_sSendSet = record_;
    g_sSendSetCopy = record_;
    std::strcpy(g_sSendSetCopy.szRemoteEmail, "copy@example.com");
    openSendPage();
    EXPECT_FALSE(g_bSendFirstOpen);
    // The first opening clears g_bSendFirstOpen and ignores the copy's e-mail, leaving the
    // record's empty one.
    EXPECT_STREQ(g_sSendSet.szRemoteEmail, "");

    // Once the flag is clear, the next opening copies the working copy into the record and shows
    // it.
    openSendPage();
    EXPECT_STREQ(g_sSendSet.szRemoteEmail, "copy@example.com");
    EXPECT_EQ(d().text(P::kRemoteEmail), "copy@example.com");
}

// Language 0 gives the Chinese captions and entries. Interval 1 appears as its "01" hour entry.
TEST_F(SendPageTest, ShowsChinese) {
    g_iLanguage = 0;
    record_.byRemoteInterval = 1;
    open();
    EXPECT_EQ(d().title(), "4G发送设置");
    EXPECT_EQ(d().text(P::kPreviousPageButton), "上一页");
    EXPECT_EQ(d().text(P::kGenerate), "生成配置");
    EXPECT_EQ(d().text(P::kCommandBox), "不使用22,60,61命令");
    EXPECT_EQ(d().text(P::kRemotePhoneHint), "^ 发遥控命令");
    EXPECT_EQ(d().control(P::kRemoteInterval).entries.front(), "关闭遥控");
    EXPECT_EQ(shown(P::kRemoteInterval), "01小时");
    EXPECT_EQ(d().control(P::kLongitudeDir).entries, (std::vector<std::string>{"东", "西"}));
    EXPECT_EQ(d().control(P::kLatitudeDir).entries, (std::vector<std::string>{"北", "南"}));
    EXPECT_EQ(shown(P::kDailySendTime), "00点钟");
}

// Screen readers name each field by its caption.
TEST_F(SendPageTest, EveryFieldHasACaptionAndNoButtonIsTheDefault) {
    // No button may be the default. Every control except edits, lists and the two frames must
    // carry a caption.
    open();
    for (const ui::Control& c : d().controls()) {
        if (c.kind == ui::ControlKind::Button) {
            EXPECT_FALSE(c.isDefault) << c.id;
        }
        const bool frame = c.id == P::kImageFrame || c.id == P::kButtonFrame;
        if (c.kind != ui::ControlKind::Edit && c.kind != ui::ControlKind::List && !frame) {
            EXPECT_FALSE(c.text.empty()) << c.id;
        }
    }
    for (int id : {P::kPhone1, P::kPhone2, P::kEmail1, P::kEmail2, P::kLongitudeDir, P::kLongitudeDeg,
                   P::kLongitudeMin, P::kLongitudeSec, P::kLatitudeDir, P::kLatitudeDeg, P::kLatitudeMin,
                   P::kLatitudeSec, P::kImageSize, P::kMaxSentNum, P::kSendMode, P::kDailySendTime,
                   P::kRemoteInterval, P::kRemotePhone, P::kRemoteEmail}) {
        int labels = 0;
        // Each matching label adds 1 through the bool, and each field must have exactly one label
        // naming it as buddy.
        for (const ui::Control& c : d().controls()) labels += c.kind == ui::ControlKind::Label && c.buddy == id;
        EXPECT_EQ(labels, 1) << id;
    }
    // Both hint labels are shown but disabled.
    EXPECT_FALSE(d().enabled(P::kRemotePhoneHint)) << "greyed";
    EXPECT_FALSE(d().enabled(P::kRemoteEmailHint)) << "greyed";
}

}  // namespace
}  // namespace send_page_test

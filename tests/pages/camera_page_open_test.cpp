// Opening the Camera setup page: what it shows on the first opening of a run
// (defaults or menu.dat) and on later openings.
#include <ostream>
#include <cstring>
#include <utility>

#include "menu_dat/menu_store.h"
#include "camera_page_fixture.h"
#include "base/diag.h"
#include "base/save_dir.h"
#include "text/language.h"
#include "ui/interface_language.h"
#include "pages/camera_state.h"
#include "pages/save_path.h"

namespace page_test {
namespace {

using P = CameraPage;

// Pairs a control id with the English text that shown() must return for it.
struct Shown {
    int id;
    const char* english;
};

// Every item of the default record as the page shows it.
constexpr Shown kDefaults[] = {
    {P::kMode, "Camera"},       {P::kImageSize, "5 MP"},
    {P::kVideoSize, "720P"},    {P::kPictureNumber, "01 Photo"},
    {P::kTimeStamp, "On"},      {P::kSenseLevel, "Normal"},
    {P::kSidePir, "On"},        {P::kVideoLength, "10"},
    {P::kIntervalNumber, "1"},  {P::kIntervalUnit, "Min"},
    {P::kDateFormat, "MMDDYY"}, {P::kBeepSound, "On"},
    {P::kSdCycle, "On"},        {P::kLanguage, "English"},
    {P::kTimeZone, "UTC+00"},   {P::kClockMode, "Auto"},
    {P::kTimer1Switch, "Off"},  {P::kTimer1StartHour, "0"},
    {P::kTimer1EndMin, "0"},    {P::kTimer2Switch, "Off"},
    {P::kSerialSwitch, "Off"},  {P::kSerialChar1, "0"},
    {P::kSerialChar4, "0"},     {P::kTimeLapseSwitch, "Off"},
    {P::kTimeLapseSec, "0"},
};

// With no menu.dat on the first opening of a run, every item shows the default record.
TEST_F(CameraPageTest, FirstOpenWithoutMenuDatShowsTheDefaults) {
    DiagCapture diag;
    open();
    for (const Shown& item : kDefaults) EXPECT_EQ(shown(item.id), item.english) << "control " << item.id;

    // The clock follows the PC (fake clock 2024-05-17 13:45:30) and is
    // locked while "Auto".
    const char* clock[6] = {"2024", "05", "17", "13", "45", "30"};
    // kYear + i relies on the six clock field ids running consecutively from year to second, as
    // the loops over kYear..kSecond do.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d().text(P::kYear + i), clock[i]);
        EXPECT_FALSE(d().enabled(P::kYear + i));
    }
    // The year field takes four characters, the other clock fields two, and the path 260.
    EXPECT_EQ(d().control(P::kYear).limit, 4);
    for (int id = P::kMonth; id <= P::kSecond; ++id) EXPECT_EQ(d().control(id).limit, 2);
    EXPECT_EQ(d().control(P::kPath).limit, 260);
    EXPECT_EQ(d().text(P::kPath), g_strSaveDir);
    EXPECT_EQ(d().title(), "Camera Setup");

    // Timers, serial number and time lapse start locked.
    for (int id : {P::kTimer1StartHour, P::kTimer2EndMin, P::kSerialChar1, P::kTimeLapseHour})
        EXPECT_FALSE(d().enabled(id)) << id;

    EXPECT_TRUE(port_.timerRunning());
    // A missing file is reported through the size-mismatch diagnostic before the page falls back
    // to defaults.
    EXPECT_NE(diag.text().find("File szie != struct size!"), std::string::npos);
    EXPECT_NE(diag.text().find("INIT END.\n"), std::string::npos);
    // "INIT END.\n" has 10 characters, so an rfind at size - 10 shows it is the last thing logged
    // while opening.
    EXPECT_EQ(diag.text().rfind("INIT END.\n"), diag.text().size() - 10);
    EXPECT_TRUE(port_.messages.empty());
}

// Camera model 2 defaults SdCycle to Off, while the fixture's model 1 defaults it to On.
TEST_F(CameraPageTest, DefaultsForTheFen3300McSwitchSdCycleOff) {
    g_iCameraModel = 2;
    open();
    EXPECT_EQ(shown(P::kSdCycle), "Off");
    EXPECT_EQ(shown(P::kVideoLength), "10");
}

// g_iLanguage 0 switches every caption and list to Chinese; the language list's entry at position
// 7 is Slovenian.
TEST_F(CameraPageTest, ChineseCaptionsAndLists) {
    g_iLanguage = 0;
    open();
    EXPECT_EQ(d().title(), "相机设置");
    EXPECT_EQ(d().text(P::kModeLabel), "模式");
    EXPECT_EQ(d().text(P::kTimeZoneLabel), "时区");
    EXPECT_EQ(d().text(P::kClockGroup), "设置时间");
    EXPECT_EQ(d().text(P::kSavePathGroup), "保存路径");
    EXPECT_EQ(d().text(P::kBrowse), "浏览");
    EXPECT_EQ(d().text(P::kDefault), "出厂设置");
    EXPECT_EQ(d().text(P::kGenerate), "生成配置");
    EXPECT_EQ(shown(P::kMode), "拍照");
    EXPECT_EQ(shown(P::kPictureNumber), "01 张");
    EXPECT_EQ(shown(P::kIntervalUnit), "分钟");
    EXPECT_EQ(shown(P::kDateFormat), "月日年");
    EXPECT_EQ(shown(P::kLanguage), "英语");
    EXPECT_EQ(shown(P::kClockMode), "自动获取");
    EXPECT_EQ(shown(P::kTimeLapseSwitch), "关");
    EXPECT_EQ(d().control(P::kVideoLength).entries.front(), "自动");
    EXPECT_EQ(d().control(P::kSenseLevel).entries.back(), "关闭");
    EXPECT_EQ(d().control(P::kLanguage).entries.at(7), "斯洛文尼亚语");
}

// The zone list runs from UTC-12 to UTC+12, so UTC+00 is at position 12. Serial characters run 0-9
// and then A-Z, so position 10 is "A".
TEST_F(CameraPageTest, ListsHoldTheirFullEntries) {
    open();
    const auto& zones = d().control(P::kTimeZone).entries;
    ASSERT_EQ(zones.size(), 25u);
    EXPECT_EQ(zones[0], "UTC-12");
    EXPECT_EQ(zones[11], "UTC-01");
    EXPECT_EQ(zones[12], "UTC+00");
    EXPECT_EQ(zones[24], "UTC+12");
    const std::vector<std::string> languages = {"Chinese", "English",   "German",    "Finnish", "Italian",
                                                "French",  "Hungarian", "Slovenian", "Czech",   "Japanese",
                                                "Danish",  "Dutch",     "Russian",   "Polish"};
    EXPECT_EQ(d().control(P::kLanguage).entries, languages);
    const auto& serial = d().control(P::kSerialChar1).entries;
    ASSERT_EQ(serial.size(), 36u);
    EXPECT_EQ(serial[9], "9");
    EXPECT_EQ(serial[10], "A");
    EXPECT_EQ(serial[35], "Z");
    EXPECT_EQ(d().control(P::kTimer1StartHour).entries.back(), "23");
    EXPECT_EQ(d().control(P::kTimeLapseMin).entries.back(), "59");
    EXPECT_EQ(d().control(P::kTimeZoneLabel).color, 0x2260D9u);
    // Items are named by their captions.
    EXPECT_EQ(d().control(P::kModeLabel).buddy, P::kMode);
    EXPECT_EQ(d().control(P::kTimeZoneLabel).buddy, P::kTimeZone);
}

// One model and stored VideoLength pair, with the list and text expected for them.
struct VideoLengthCase {
    int model;
    uint8_t stored;
    const char* first;  // first entry of the list
    const char* shown;
    // int{} makes the uint8_t print as a number, not as a character.
    friend void PrintTo(const VideoLengthCase& c, std::ostream* os) { *os << "model " << c.model << " stored " << int{c.stored}; }
};

class VideoLengthByModel : public CameraPageTest, public testing::WithParamInterface<VideoLengthCase> {};

// Every model has a 60-entry list ending in "60"; models 0 and 1 show "Auto" where model 2 shows
// "1". So stored 9 reads "10" in either list.
TEST_P(VideoLengthByModel, ListAndSelection) {
    const VideoLengthCase& c = GetParam();
    g_iCameraModel = c.model;
    // A later opening shows the in-memory record and does not read menu.dat.
    g_bMenuFirstOpen = false;  // a later opening: the record as it stands
    SetMenuDefaults();
    g_sMenu.VideoLength = c.stored;
    open();
    EXPECT_EQ(d().control(P::kVideoLength).entries.size(), 60u);
    EXPECT_EQ(d().control(P::kVideoLength).entries.front(), c.first);
    EXPECT_EQ(d().control(P::kVideoLength).entries.back(), "60");
    EXPECT_EQ(shown(P::kVideoLength), c.shown);
    close();
    // Closing writes back the selected position unchanged, so the stored byte round-trips.
    EXPECT_EQ(g_sMenu.VideoLength, c.stored);  // the byte does not depend on the model
}

INSTANTIATE_TEST_SUITE_P(CameraPage, VideoLengthByModel,
                         testing::Values(VideoLengthCase{0, 0, "Auto", "Auto"},
                                         VideoLengthCase{1, 0, "Auto", "Auto"},
                                         VideoLengthCase{2, 0, "1", "1"}, VideoLengthCase{1, 9, "Auto", "10"},
                                         VideoLengthCase{2, 9, "1", "10"},
                                         VideoLengthCase{2, 59, "1", "60"}));

// On the first opening, menu.dat is decoded into the record, and out-of-range values are corrected
// as they load.
TEST_F(CameraPageTest, FirstOpenLoadsMenuDat) {
    MenuImage m = DefaultImage();
    m[0] = 2;                         // Camera+Video
    m[7] = 75;                        // VideoLength beyond the list -> 9
    m[8] = 5;                         // 5 seconds
    m[12] = 0;                        // language not set -> Chinese
    m[13] = 0x80 | (20 << 2) | 0x01;  // zone UTC+08, clock mode Input
    m[14] = 0xE3;
    m[15] = 0x07;  // year 2019
    m[21] = 1;     // Timer1 on
    m[23] = 30;
    m[31] = 1;
    m[32] = 10;
    m[35] = 35;  // serial "A..Z"
    m[36] = 0;   // time lapse on
    m[42] = 0x34;
    m[43] = 0x12;  // any Flag is accepted
    writeMenu(m);
    open();

    EXPECT_EQ(shown(P::kMode), "Camera+Video");
    // Stored 75 is past the list, so it loads as 9 and shows "10".
    EXPECT_EQ(shown(P::kVideoLength), "10");
    EXPECT_EQ(shown(P::kIntervalNumber), "5");
    EXPECT_EQ(shown(P::kIntervalUnit), "Sec");
    // Interval 5 is below 60, so it is read as seconds; the seconds list starts at "0".
    EXPECT_EQ(d().control(P::kIntervalNumber).entries.front(), "0");
    EXPECT_EQ(shown(P::kLanguage), "Chinese");
    EXPECT_EQ(shown(P::kTimeZone), "UTC+08");
    EXPECT_EQ(shown(P::kClockMode), "Auto");  // always Auto on the first opening
    EXPECT_EQ(d().text(P::kYear), "2024");    // the PC clock, not the file's
    EXPECT_EQ(shown(P::kTimer1Switch), "On");
    EXPECT_EQ(shown(P::kTimer1StartMin), "30");
    EXPECT_TRUE(d().enabled(P::kTimer1StartMin));
    EXPECT_EQ(shown(P::kSerialChar1), "A");
    EXPECT_EQ(shown(P::kSerialChar4), "Z");
    EXPECT_TRUE(d().enabled(P::kSerialChar4));
    EXPECT_EQ(shown(P::kTimeLapseSwitch), "On");
    EXPECT_TRUE(d().enabled(P::kTimeLapseHour));
    EXPECT_EQ(g_sMenu.VideoLength, 9);
    // The record keeps Language as the list position plus one, so Chinese, at position 0, is
    // written as 1.
    EXPECT_EQ(g_sMenu.Language, 1);
}

// The boundary of the loaded VideoLength: 59 is the list's last entry
// ("60"), 60 is the first value beyond it and opens at "10".
class LoadedVideoLength : public CameraPageTest, public testing::WithParamInterface<std::pair<int, int>> {};

// Stored 59 is kept; 60 and anything above it loads as 9.
TEST_P(LoadedVideoLength, BeyondTheListOpensAtTenSeconds) {
    const auto [stored, kept] = GetParam();
    MenuImage m = DefaultImage();
    m[7] = static_cast<uint8_t>(stored);
    writeMenu(m);
    open();
    EXPECT_EQ(g_sMenu.VideoLength, kept);
    EXPECT_EQ(d().selection(P::kVideoLength), kept);
}

INSTANTIATE_TEST_SUITE_P(CameraPage, LoadedVideoLength,
                         testing::Values(std::pair{59, 59}, std::pair{60, 9}, std::pair{75, 9}, std::pair{255, 9}));

TEST_F(CameraPageTest, TimeZoneBitsBeyondTheListOpenAtUtc) {
    // Guards the list against a zone index past UTC+12 (bits 2-6 hold 30).
    MenuImage m = DefaultImage();
    m[13] = 0x80 | (30 << 2);
    writeMenu(m);
    open();
    // Zone bits holding 30 select position 12, UTC+00.
    EXPECT_EQ(d().selection(P::kTimeZone), 12);

    // The same for a zone index that reached the page some other way.
    close();
    // A zone index set outside the page is also pulled back to 12 when the page opens.
    g_iTimeZoneIndex = 30;
    open();
    EXPECT_EQ(shown(P::kTimeZone), "UTC+00");
    EXPECT_EQ(g_iTimeZoneIndex, 12);
}

// A stored value with no matching entry leaves its list without a selection, and closing writes
// that -1 back through each item's own offset.
TEST_F(CameraPageTest, StoredValuesOutsideTheListsSelectNothingAndReadBackAs255) {
    g_bMenuFirstOpen = false;
    SetMenuDefaults();
    g_sMenu.CapMode = 7;
    g_sMenu.SenseLevel = 4;
    g_sMenu.Interval = 125;  // minutes, position 65
    g_sMenu.Language = 15;
    g_sMenu.Timer2EndHour = 24;
    g_sMenu.SerialChar[2] = 36;
    g_sMenu.TimeLapseSec = 60;
    open();
    for (int id : {int{P::kMode}, int{P::kSenseLevel}, int{P::kIntervalNumber}, int{P::kLanguage},
                   int{P::kTimer2EndHour}, P::kSerialChar1 + 2, int{P::kTimeLapseSec}})
        EXPECT_EQ(d().selection(id), -1) << id;
    // Interval 125 is 60 or more, so the unit shows minutes even though no number is selected.
    EXPECT_EQ(shown(P::kIntervalUnit), "Min");
    close();
    EXPECT_EQ(g_sMenu.CapMode, 255);
    EXPECT_EQ(g_sMenu.SenseLevel, 255);
    EXPECT_EQ(g_sMenu.Interval, 59);  // -1 + 60
    EXPECT_EQ(g_sMenu.Language, 0);   // -1 + 1
    EXPECT_EQ(g_sMenu.Timer2EndHour, 255);
    EXPECT_EQ(g_sMenu.SerialChar[2], 255);
    EXPECT_EQ(g_sMenu.TimeLapseSec, 255);
    EXPECT_EQ(g_sMenu.ImgSize, 1);  // the others as they were
}

// A reopened page shows what the last close stored in the record, with no file read.
TEST_F(CameraPageTest, ReopeningShowsThePageAsClosedWithoutReadingTheFile) {
    open();
    pickText(P::kMode, "Video");
    pickText(P::kTimeZone, "UTC-05");
    pickText(P::kSerialSwitch, "On");
    pickText(P::kSerialChar1 + 1, "K");
    pickText(P::kIntervalUnit, "Sec");
    close();
    EXPECT_FALSE(port_.timerRunning());
    // UTC-05 is position 7 of the zone list; clock mode Auto adds 0 to the low bits.
    EXPECT_EQ(g_sMenu.ClockCtrl, (7 << 2) | 0x80);
    EXPECT_EQ(g_iTimeZoneIndex, 7);

    writeMenu(DefaultImage());  // a file that would show other values
    DiagCapture diag;
    open();
    EXPECT_EQ(diag.text().find("iGetFileSize"), std::string::npos);
    EXPECT_EQ(shown(P::kMode), "Video");
    EXPECT_EQ(shown(P::kTimeZone), "UTC-05");
    EXPECT_EQ(shown(P::kSerialChar1 + 1), "K");
    EXPECT_TRUE(d().enabled(P::kSerialChar1 + 1));
    // Switching the unit to seconds after "1" minute leaves "1" shown under Sec.
    EXPECT_EQ(shown(P::kIntervalNumber), "1");  // 1 minute became 1 second
    EXPECT_EQ(shown(P::kIntervalUnit), "Sec");
    EXPECT_EQ(shown(P::kClockMode), "Auto");
}

// Closing logs the clock without padding, stores it in both the saved clock and the record, and
// stops the timer once.
TEST_F(CameraPageTest, ClosingStoresThePageAndTheSavedClock) {
    open();
    DiagCapture diag;
    close();
    EXPECT_NE(diag.text().find("Y:2024,M:5,D:17, h:13, m:45, s:30\n"), std::string::npos);
    EXPECT_EQ(g_sSavedClock.year, 2024);
    EXPECT_EQ(g_sSavedClock.month, 5);
    EXPECT_EQ(g_sSavedClock.second, 30);
    EXPECT_EQ(g_sMenu.ClockYear, 2024);
    // Zone 12 with bit 7 set and mode 0 for Auto: 48 + 128 = 176.
    EXPECT_EQ(g_sMenu.ClockCtrl, (12 << 2) | 0x80);
    EXPECT_EQ(port_.timerStops, 1);
}

}  // namespace
}  // namespace page_test

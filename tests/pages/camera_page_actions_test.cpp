// What the user does on the Camera setup page besides the clock: unit
// switch, switches, Browse, Generate and Default, and a failed write.
#include <cerrno>
#include <ostream>

#include "menu_dat/menu_store.h"
#include "camera_page_fixture.h"
#include "base/diag.h"
#include "base/safe_file.h"
#include "base/save_dir.h"
#include "text/camera_texts.h"
#include "text/common_texts.h"
#include "text/generate_texts.h"
#include "ui/interface_language.h"
#include "pages/camera_state.h"
#include "pages/save_path.h"

namespace page_test {
namespace {

using P = CameraPage;

// One case for the unit-switch test: the unit and number picked first, the unit switched to, the
// number the page must then show, and the first entry of the rebuilt number list. PrintTo gives
// each case a readable name in gtest output.
struct UnitCase {
    const char* fromUnit;
    const char* fromNumber;
    const char* toUnit;
    const char* toNumber;
    const char* firstEntry;  // of the number list afterwards
    friend void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.fromUnit << " " << c.fromNumber << " -> " << c.toUnit; }
};

class IntervalUnit : public CameraPageTest, public testing::WithParamInterface<UnitCase> {};

// Switching the unit rebuilds the number list and keeps the picked number when the new list has
// it. Otherwise it clamps: Sec 0 becomes Min 1, the bottom of the minute list, and Min 60 becomes
// Sec 59, the top of the second list.
TEST_P(IntervalUnit, TheSameNumberStaysSelected) {
    const UnitCase& c = GetParam();
    open();
    pickText(P::kIntervalUnit, c.fromUnit);
    pickText(P::kIntervalNumber, c.fromNumber);
    pickText(P::kIntervalUnit, c.toUnit);
    EXPECT_EQ(shown(P::kIntervalNumber), c.toNumber);
    EXPECT_EQ(d().control(P::kIntervalNumber).entries.front(), c.firstEntry);
    // Both lists hold 60 entries. Seconds run 0 to 59 and minutes start at 1, so the minute list
    // ends at 60.
    EXPECT_EQ(d().count(P::kIntervalNumber), 60);
    close();
    // Closing the page stores the unit as 1 for Min and 0 for Sec.
    EXPECT_EQ(g_iIntervalUnit, std::string(c.toUnit) == "Min" ? 1 : 0);
}

// The last two cases pick the unit already shown, so the list is not rebuilt and the number stays
// as picked.
INSTANTIATE_TEST_SUITE_P(
    CameraPage, IntervalUnit,
    testing::Values(UnitCase{"Sec", "0", "Min", "1", "1"}, UnitCase{"Sec", "5", "Min", "5", "1"},
                    UnitCase{"Sec", "59", "Min", "59", "1"}, UnitCase{"Min", "60", "Sec", "59", "0"},
                    UnitCase{"Min", "1", "Sec", "1", "0"},
                    UnitCase{"Min", "7", "Min", "7", "1"},  // the unit shown: nothing changes
                    UnitCase{"Sec", "0", "Sec", "0", "0"}));

// Seconds are stored as the number itself and minutes as 59 plus the number. For example, 45 Sec
// gives 45, 1 Min gives 60 and 60 Min gives 119, so every minute value lies above every second
// value.
TEST_F(CameraPageTest, IntervalIsStoredAsSecondsOrSixtyPlusMinutes) {
    open();
    pickText(P::kIntervalUnit, "Sec");
    pickText(P::kIntervalNumber, "45");
    close();
    EXPECT_EQ(g_sMenu.Interval, 45);
    open();
    pickText(P::kIntervalUnit, "Min");
    pickText(P::kIntervalNumber, "60");
    close();
    EXPECT_EQ(g_sMenu.Interval, 119);
}

// One case for the switch test: the switch, the entry picked on it, the controls whose enabled
// state must follow it, and the state they must end in.
struct SwitchCase {
    int switchId;
    const char* entry;
    std::vector<int> lists;
    bool enabled;
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << "switch " << c.switchId << " " << c.entry; }
};

class Switches : public CameraPageTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(Switches, EnableTheirLists) {
    const SwitchCase& c = GetParam();
    open();
    pickText(c.switchId, c.entry);
    for (int id : c.lists) EXPECT_EQ(d().enabled(id), c.enabled) << id;
    // The switch itself stays enabled whether it is turned on or off.
    EXPECT_TRUE(d().enabled(c.switchId));
}

const std::vector<int> kTimer1Lists = {P::kTimer1StartHour, P::kTimer1StartMin, P::kTimer1EndHour,
                                       P::kTimer1EndMin};
const std::vector<int> kTimer2Lists = {P::kTimer2StartHour, P::kTimer2StartMin, P::kTimer2EndHour,
                                       P::kTimer2EndMin};
// The second and third serial characters have no named IDs; they are the two IDs right after
// kSerialChar1.
const std::vector<int> kSerialLists = {P::kSerialChar1, P::kSerialChar1 + 1, P::kSerialChar1 + 2,
                                       P::kSerialChar4};
const std::vector<int> kLapseLists = {P::kTimeLapseHour, P::kTimeLapseMin, P::kTimeLapseSec};

INSTANTIATE_TEST_SUITE_P(CameraPage, Switches,
                         testing::Values(SwitchCase{P::kTimer1Switch, "On", kTimer1Lists, true},
                                         SwitchCase{P::kTimer1Switch, "Off", kTimer1Lists, false},
                                         SwitchCase{P::kTimer2Switch, "On", kTimer2Lists, true},
                                         SwitchCase{P::kSerialSwitch, "On", kSerialLists, true},
                                         SwitchCase{P::kTimeLapseSwitch, "On", kLapseLists, true},
                                         SwitchCase{P::kTimeLapseSwitch, "Off", kLapseLists, false}));

// Turning Timer 1 on must not enable any of Timer 2's four lists.
TEST_F(CameraPageTest, TimersStayIndependent) {
    open();
    pickText(P::kTimer1Switch, "On");
    for (int id : kTimer2Lists) EXPECT_FALSE(d().enabled(id));
}

// Sets every control on the page to a value of its own, generates, then checks the 44-byte file
// byte by byte.
TEST_F(CameraPageTest, GenerateWritesThePageIntoMenuDat) {
    open();
    pickText(P::kMode, "Camera+Video");
    pickText(P::kImageSize, "12 MP");
    pickText(P::kVideoSize, "VGA");
    pickText(P::kPictureNumber, "03 Photos");
    pickText(P::kTimeStamp, "Off");
    pickText(P::kSenseLevel, "Low");
    pickText(P::kSidePir, "Off");
    pickText(P::kVideoLength, "Auto");
    pickText(P::kIntervalUnit, "Sec");
    pickText(P::kIntervalNumber, "30");
    pickText(P::kDateFormat, "DDMMYY");
    pickText(P::kBeepSound, "Off");
    pickText(P::kSdCycle, "Off");
    pickText(P::kLanguage, "Polish");
    pickText(P::kTimeZone, "UTC+08");
    pickText(P::kClockMode, "Input");
    enter(P::kYear, "2033");
    enter(P::kMonth, "7");
    enter(P::kDay, "8");
    enter(P::kHour, "21");
    enter(P::kMinute, "22");
    enter(P::kSecond, "23");
    pickText(P::kTimer1Switch, "On");
    pickText(P::kTimer1StartHour, "6");
    pickText(P::kTimer1StartMin, "15");
    pickText(P::kTimer1EndHour, "18");
    pickText(P::kTimer1EndMin, "45");
    pickText(P::kTimer2Switch, "On");
    pickText(P::kTimer2StartHour, "20");
    pickText(P::kTimer2EndMin, "5");
    pickText(P::kSerialSwitch, "On");
    pickText(P::kSerialChar1, "Z");
    pickText(P::kSerialChar1 + 1, "0");
    pickText(P::kSerialChar1 + 2, "9");
    pickText(P::kSerialChar4, "A");
    pickText(P::kTimeLapseSwitch, "On");
    pickText(P::kTimeLapseHour, "1");
    pickText(P::kTimeLapseMin, "2");
    pickText(P::kTimeLapseSec, "3");
    d().click(P::kGenerate);

    // ASSERT_NO_FATAL_FAILURE stops the test here if the helper's own assertions failed, so the
    // byte checks never run after a failed write.
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage(Tr(txt::kGenerateSuccess, 1), Tr(txt::kNotice, 1), ui::Icon::Information));

    const std::vector<uint8_t> f = readMenu();
    // The size is asserted first so that every f[offset] below stays in range.
    ASSERT_EQ(f.size(), 44u);
    // Worked entries: the year 2033 is 0x07F1 and is stored low byte first in bytes 14 and 15.
    // Byte 13 packs the high bit, the zone index 20 shifted up two bits, and a low bit of 1, which
    // makes 0x80 + 80 + 1 = 209. The serial "Z09A" becomes 35, 0, 9, 10, so digits keep their
    // value and A counts as 10.
    const std::pair<int, int> expected[] = {
        {0, 2},
        {1, 0},
        {2, 2},
        {3, 2},
        {4, 1},
        {5, 2},
        {6, 0},
        {7, 0},
        {8, 30},
        {9, 1},
        {10, 0},
        {11, 0},
        {12, 14},
        {13, 0x80 | (20 << 2) | 1},
        {14, 2033 & 0xFF},
        {15, 2033 >> 8},
        {16, 7},
        {17, 8},
        {18, 21},
        {19, 22},
        {20, 23},
        {21, 1},
        {22, 6},
        {23, 15},
        {24, 18},
        {25, 45},
        {26, 1},
        {27, 20},
        {28, 0},
        {29, 0},
        {30, 5},
        {31, 1},
        {32, 35},
        {33, 0},
        {34, 9},
        {35, 10},
        {36, 0},
        {37, 1},
        {38, 2},
        {39, 3},
        {40, 143},
        {41, 0},
        {42, 0x81},
        {43, 0x80},
    };
    // The streamed offset names the byte that differs when an entry fails.
    for (const auto& [offset, value] : expected) EXPECT_EQ(f[offset], value) << "offset " << offset;

    // The record was reloaded from the file: the zone moved out of ClockCtrl.
    EXPECT_EQ(g_sMenu.ClockCtrl, 1);
    // After the reload, the zone index comes from the upper bits of byte 13, and ClockCtrl keeps
    // only the low bit.
    EXPECT_EQ(g_iTimeZoneIndex, 20);
    EXPECT_EQ(shown(P::kTimeZone), "UTC+08");
}

// Language 0 selects index 0 of Tr. The notice text and caption must both follow it rather than
// index 1, which the other tests expect.
TEST_F(CameraPageTest, GenerateInChineseShowsTheChineseNotice) {
    g_iLanguage = 0;
    open();
    d().click(P::kGenerate);
    ASSERT_EQ(port_.messages.size(), 1u);
    EXPECT_EQ(port_.messages[0].text, Tr(txt::kGenerateSuccess, 0));
    EXPECT_EQ(port_.messages[0].caption, Tr(txt::kNotice, 0));
}

// Model 2 is why the expected image below sets byte 11 to 0.
TEST_F(CameraPageTest, DefaultRestoresTheDefaultsAndWritesThem) {
    g_iCameraModel = 2;
    open();
    pickText(P::kTimeZone, "UTC-03");
    // Closing the page stores the zone before Default runs, so the test can show that Default
    // keeps it.
    close();  // the zone index is now 9
    open();
    pickText(P::kMode, "Video");
    pickText(P::kIntervalUnit, "Sec");
    pickText(P::kIntervalNumber, "3");
    pickText(P::kSerialSwitch, "On");
    pickText(P::kTimeLapseSwitch, "On");
    pickText(P::kClockMode, "Input");
    // Default resets the page's entries, writes the file and shows exactly one message.
    d().click(P::kDefault);

    ASSERT_EQ(port_.messages.size(), 1u);
    EXPECT_EQ(port_.messages[0].text, Tr(txt::kDefaultSuccess, 1));
    EXPECT_EQ(port_.messages[0].caption, Tr(txt::kNotice, 1));
    EXPECT_EQ(shown(P::kMode), "Camera");
    EXPECT_EQ(shown(P::kIntervalNumber), "1");
    EXPECT_EQ(shown(P::kIntervalUnit), "Min");
    EXPECT_EQ(d().count(P::kIntervalNumber), 60);
    EXPECT_EQ(shown(P::kSdCycle), "Off");
    EXPECT_EQ(shown(P::kClockMode), "Auto");
    EXPECT_EQ(shown(P::kTimeZone), "UTC-03");  // not part of the defaults
    // With the switches back off and the clock mode back on Auto, the serial list, the time-lapse
    // list and the clock fields are all disabled.
    EXPECT_FALSE(d().enabled(P::kSerialChar1));
    EXPECT_FALSE(d().enabled(P::kTimeLapseHour));
    EXPECT_FALSE(d().enabled(P::kYear));

    const std::vector<uint8_t> f = readMenu();
    ASSERT_EQ(f.size(), 44u);
    MenuImage want = DefaultImage();
    want[11] = 0;  // SdCycle for the FEN-3300MC
    // Byte 13 is packed as above: the high bit, then zone 9 shifted up two bits, with the low bits
    // 0 for Auto. That gives 0x80 + 36 = 164.
    want[13] = 0x80 | (9 << 2);
    // The clock bytes are whatever the clock fields held.
    for (int i = 14; i <= 20; ++i) want[static_cast<std::size_t>(i)] = f[static_cast<std::size_t>(i)];
    // Comparing whole vectors reports every differing byte at once.
    EXPECT_EQ(f, std::vector<uint8_t>(want.begin(), want.end()));
}

// folderStarts records the folder the dialog opened in, and each queued folderAnswers entry is one
// choice. An empty queue acts as a cancel.
TEST_F(CameraPageTest, BrowseChangesTheSaveDirectoryOnlyWhenAFolderIsChosen) {
    testing_support::TempDir other;
    open();
    const std::string start = g_strSaveDir;
    // No answer is queued, so the dialog returns nothing and the save directory is left as it was.
    d().click(P::kBrowse);  // cancelled
    EXPECT_EQ(g_strSaveDir, start);
    ASSERT_EQ(port_.folderStarts.size(), 1u);
    EXPECT_EQ(port_.folderStarts[0], start);

    port_.folderAnswers.push_back(other.path().string());
    d().click(P::kBrowse);
    EXPECT_EQ(g_strSaveDir, other.path().string());
    EXPECT_EQ(d().text(P::kPath), other.path().string());

    // The path field takes no typing: "Browse" is how it changes.
    EXPECT_TRUE(d().control(P::kPath).readOnly);
    // Replacing the text of the read-only field is ignored, and the save directory does not move.
    d().replace(P::kPath, "/somewhere/else");
    EXPECT_EQ(d().text(P::kPath), other.path().string());
    EXPECT_EQ(g_strSaveDir, other.path().string());

    // Generate writes to the chosen folder, and nothing appears at the fixture's default menu
    // path.
    d().click(P::kGenerate);
    EXPECT_TRUE(std::filesystem::exists(other.path() / "menu.dat"));
    EXPECT_FALSE(std::filesystem::exists(menuPath()));
}

// Regression: a write that fails must never be reported as success, and
// must not reload an older menu.dat over the page's entries.
TEST_F(CameraPageTest, FailedWriteWarnsAndKeepsTheEntries) {
    // The directory does not exist, so the write cannot succeed.
    g_strSaveDir = (dir_.path() / "missing").string();
    open();
    pickText(P::kMode, "Video");
    pickText(P::kLanguage, "Czech");
    d().click(P::kGenerate);
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage(Tr(txt::kGenerateWriteFailed, 1), Tr(txt::kWarning, 1), ui::Icon::Warning));
    // CapMode 1 and Language 9 are the page's picks, Video and Czech. They remain because no older
    // file was loaded over them.
    EXPECT_EQ(g_sMenu.CapMode, 1);
    EXPECT_EQ(g_sMenu.Language, 9);
    EXPECT_EQ(shown(P::kMode), "Video");

    port_.messages.clear();
    // Default also writes the file, so it must warn in the same way.
    d().click(P::kDefault);
    ASSERT_EQ(port_.messages.size(), 1u);
    EXPECT_EQ(port_.messages[0].caption, Tr(txt::kWarning, 1));
}

// Fails the rename of every save, so the target keeps its old content.
class FailingRename : public FileLayer {
public:
    // Every operation except rename is passed straight to the real file layer.
    int create(const std::filesystem::path& p, FileAccess a, void** h) override { return real().create(p, a, h); }
    int write(void* h, const uint8_t* data, std::size_t size) override { return real().write(h, data, size); }
    int flush(void* h) override { return real().flush(h); }
    int sync(void* h) override { return real().sync(h); }
    int close(void* h) override { return real().close(h); }
    // The rename always reports EIO, so a save that writes and then renames leaves the target's
    // content unchanged.
    int rename(const std::filesystem::path&, const std::filesystem::path&) override { return EIO; }
    int remove(const std::filesystem::path& p) override { return real().remove(p); }
    int syncFolder(const std::filesystem::path& f) override { return real().syncFolder(f); }

private:
    // This is the real layer that the other operations are passed to.
    static FileLayer& real() { return RealFileLayer(); }
};

// Regression: an older menu.dat that carries the same clock would pass the
// read-back although this write never reached it.
TEST_F(CameraPageTest, FailedWriteOverAnOlderFileWithTheSameClockIsNoSuccess) {
    // The first Generate runs on the real layer and writes the older file, which the later
    // read-back could be fooled by.
    open();
    pickText(P::kClockMode, "Input");
    enter(P::kYear, "2030");
    d().click(P::kGenerate);  // the older file, clock 2030-05-17 13:45:30
    ASSERT_EQ(port_.messages.size(), 1u);
    const std::vector<uint8_t> older = testing_support::ReadAll(menuPath());

    pickText(P::kMode, "Video");
    FailingRename failing;
    // SetFileLayer returns the layer it replaces, and that layer is put back right after the
    // click. Only this one Generate sees the failing rename.
    FileLayer* previous = SetFileLayer(&failing);
    d().click(P::kGenerate);
    SetFileLayer(previous);

    ASSERT_EQ(port_.messages.size(), 2u);
    EXPECT_EQ(port_.messages[1].caption, Tr(txt::kWarning, 1));
    // The file on disk is byte for byte the older one, yet the page must still warn.
    EXPECT_EQ(testing_support::ReadAll(menuPath()), older);
    EXPECT_EQ(g_sMenu.CapMode, 1);  // the page's entry, not the file's
    EXPECT_EQ(shown(P::kMode), "Video");
}

// Regression: a file that reads back 44 bytes but not the bytes just written
// (another writer, a card that drops writes) is no success.
TEST_F(CameraPageTest, FileThatDiffersFromTheRecordIsNoSuccess) {
    // Inherits the forwarding operations, but its rename does perform the real rename. It then
    // flips every bit of byte 0 in the target, so the file still holds 44 bytes but differs from
    // the record.
    class Tampering : public FailingRename {
    public:
        int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
            const int result = RealFileLayer().rename(from, to);
            std::vector<uint8_t> bytes = testing_support::ReadAll(to);
            bytes[0] ^= 0xFF;
            testing_support::WriteAll(to, bytes);
            // The real rename's result is returned, so only comparing the bytes read back with the
            // record can expose the change.
            return result;
        }
    } tampering;
    open();
    FileLayer* previous = SetFileLayer(&tampering);
    d().click(P::kGenerate);
    SetFileLayer(previous);
    ASSERT_EQ(port_.messages.size(), 1u);
    EXPECT_EQ(port_.messages[0].caption, Tr(txt::kWarning, 1));
}

}  // namespace
}  // namespace page_test

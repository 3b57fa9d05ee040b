/*
 * Tests the menu.dat store: MenuDefaults per camera model, WriteMenuDat placing each MenuRecord
 * field at its offset in a 44-byte image, the time-zone index taken from the PC's zone, and
 * ReadMenuDat decoding the file, logging diagnostic lines, splitting ClockCtrl into zone and mode,
 * and comparing the clock with a SavedClock. Files are put on disk with EncodedCopy and read back
 * through DecodedCopy, so most expected values are plain bytes. Failure paths make one file step
 * fail with a chosen errno by installing a FailingLayer through ScopedFileLayer.
 */
#include <ostream>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "menu_dat/menu_record.h"
#include "menu_dat/menu_store.h"
#include "base/diag.h"
#include "base/file_fakes.h"
#include "base/save_dir.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace file_fakes;
using testing_support::FolderTest;
using testing_support::ReadAll;
using testing_support::WriteAll;

namespace {

// Size of the stored record; the read's diagnostic line "sizeof menu data:44" reports the same
// number.
constexpr std::size_t kSize = 44;

class MenuStoreTest : public FolderTest {
protected:
    fs::path file() const { return dir_.path() / "menu.dat"; }
    std::string pathText() const { return PathText(file()); }
    // A decoded menu.dat with Flag 0x8081 at 42..43, all else zero.
    static std::vector<uint8_t> plainImage() {
        std::vector<uint8_t> bytes(kSize, 0);
        bytes[42] = 0x81;
        bytes[43] = 0x80;
        return bytes;
    }
    // Encodes the plain image before writing, so ReadMenuDat meets the file in its stored form
    // rather than as plain bytes.
    void writeFile(const std::vector<uint8_t>& plain) const { WriteAll(file(), EncodedCopy(plain)); }
    // The PC zone for every test that reads: UTC+08:00, index 20.
    ScopedTimeZone pcZone_{"UTC-8"};

    // ReadMenuDat fills menu_ and zone_ and compares against saved_; a value-initialised saved_
    // means no clock was taken, so the clock check is skipped.
    MenuRecord menu_{};
    int zone_ = 0;
    SavedClock saved_{};
};

// --- Defaults -------------------------------------------------------------

TEST_F(MenuStoreTest, DefaultsPerCameraModel) {
    // Only SdCycle depends on the model (0 for model 2, 1 otherwise); every other byte is the same
    // for all three.
    for (int model : {0, 1, 2}) {
        SCOPED_TRACE(model);
        const MenuRecord menu = MenuDefaults(model);

        std::vector<uint8_t> expected(kSize, 0);
        expected[1] = 1;                    // ImgSize 5 MP
        expected[2] = 1;                    // VideoSize 720P
        expected[6] = 1;                    // SidePir on
        expected[7] = 9;                    // VideoLength 10 s
        expected[8] = 60;                   // Interval 1 min
        expected[9] = 2;                    // DateFormat MDY
        expected[10] = 1;                   // BeepSound on
        expected[11] = model == 2 ? 0 : 1;  // SdCycle
        expected[12] = 2;                   // Language English
        expected[36] = 1;                   // TimeLapseSwitch off
        expected[40] = 143;                 // MenuTag
        expected[42] = 0x81;
        expected[43] = 0x80;
        EXPECT_EQ(BytesOf(menu), expected);
    }
}

// Checks the raw card bytes against pinned values without the helpers' decode, so the on-card form
// is fixed even if EncodedCopy and the production transform were changed together.
TEST_F(MenuStoreTest, DefaultsAsStoredOnTheCard) {
    menu_ = MenuDefaults(1);
    // Catches the write's diagnostic lines so they stay out of the test output.
    DiagCapture quiet;
    ASSERT_TRUE(WriteMenuDat(menu_, dir_.path()));
    const auto stored = ReadAll(file());
    ASSERT_EQ(stored.size(), kSize);
    EXPECT_EQ(stored[0], 0xBB);   // 0x00
    EXPECT_EQ(stored[1], 0xFB);   // 0x01
    EXPECT_EQ(stored[40], 0x58);  // 0x8F
    EXPECT_EQ(stored[42], 0xDB);  // 0x81
    EXPECT_EQ(stored[43], 0x9B);  // 0x80
}

// --- Layout ---------------------------------------------------------------

struct MenuField {
    // Name for the trace, offset of the first expected byte, the plain bytes expected there, and a
    // setter that stores the value in the record.
    const char* name;
    std::size_t offset;
    std::vector<uint8_t> bytes;
    void (*set)(MenuRecord&);
};

// Stringises the field for the trace, turns the trailing arguments into the expected bytes and
// builds a lambda that assigns the value; ClockYear 0x07EA expects 0xEA then 0x07, low byte first.
#define MENU_FIELD(field, offset, value, ...)                                   \
    MenuField {                                                                 \
#field, offset, {__VA_ARGS__ }, [](MenuRecord & r) { r.field = value; } \
    }

// Every field written through the record lands at its documented offset.
TEST_F(MenuStoreTest, EveryFieldLandsAtItsOffset) {
    // Flag is absent because every write stores 0x8081 at 42..43, which plainImage already holds.
    const MenuField fields[] = {
        MENU_FIELD(CapMode, 0, 2, 2),
        MENU_FIELD(ImgSize, 1, 2, 2),
        MENU_FIELD(VideoSize, 2, 2, 2),
        MENU_FIELD(PicNum, 3, 2, 2),
        MENU_FIELD(TimeStamp, 4, 1, 1),
        MENU_FIELD(SenseLevel, 5, 3, 3),
        MENU_FIELD(SidePir, 6, 1, 1),
        MENU_FIELD(VideoLength, 7, 59, 59),
        MENU_FIELD(Interval, 8, 119, 119),
        MENU_FIELD(DateFormat, 9, 1, 1),
        MENU_FIELD(BeepSound, 10, 1, 1),
        MENU_FIELD(SdCycle, 11, 1, 1),
        MENU_FIELD(Language, 12, 14, 14),
        MENU_FIELD(ClockCtrl, 13, 0xD1, 0xD1),
        MENU_FIELD(ClockYear, 14, 0x07EA, 0xEA, 0x07),
        MENU_FIELD(ClockMonth, 16, 12, 12),
        MENU_FIELD(ClockDay, 17, 31, 31),
        MENU_FIELD(ClockHour, 18, 23, 23),
        MENU_FIELD(ClockMinute, 19, 59, 59),
        MENU_FIELD(ClockSecond, 20, 58, 58),
        MENU_FIELD(Timer1Switch, 21, 1, 1),
        MENU_FIELD(Timer1StartHour, 22, 22, 22),
        MENU_FIELD(Timer1StartMin, 23, 57, 57),
        MENU_FIELD(Timer1EndHour, 24, 21, 21),
        MENU_FIELD(Timer1EndMin, 25, 56, 56),
        MENU_FIELD(Timer2Switch, 26, 1, 1),
        MENU_FIELD(Timer2StartHour, 27, 20, 20),
        MENU_FIELD(Timer2StartMin, 28, 55, 55),
        MENU_FIELD(Timer2EndHour, 29, 19, 19),
        MENU_FIELD(Timer2EndMin, 30, 54, 54),
        MENU_FIELD(SerialSwitch, 31, 1, 1),
        MENU_FIELD(SerialChar[0], 32, 10, 10),
        MENU_FIELD(SerialChar[3], 35, 35, 35),
        MENU_FIELD(TimeLapseSwitch, 36, 1, 1),
        MENU_FIELD(TimeLapseHour, 37, 18, 18),
        MENU_FIELD(TimeLapseMin, 38, 53, 53),
        MENU_FIELD(TimeLapseSec, 39, 52, 52),
        MENU_FIELD(MenuTag, 40, 143, 143),
        MENU_FIELD(Reserved, 41, 0x41, 0x41),
    };
    DiagCapture quiet;
    for (const MenuField& f : fields) {
        SCOPED_TRACE(f.name);
        // Zeroing the record each round leaves only the field under test nonzero, so the expected
        // image differs from plainImage only at that field's bytes.
        std::memset(&menu_, 0, sizeof menu_);
        f.set(menu_);
        ASSERT_TRUE(WriteMenuDat(menu_, dir_.path()));
        auto expected = plainImage();
        std::copy(f.bytes.begin(), f.bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(f.offset));
        EXPECT_EQ(DecodedCopy(ReadAll(file())), expected);
    }
}

// --- Time zone ------------------------------------------------------------

struct ZoneCase {
    const char* tz;
    int index;
    // Makes gtest show each parameter as its TZ string rather than raw struct bytes.
    friend void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.tz; }
};

class LocalZone : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(LocalZone, IndexOfThePcZone) {
    ScopedTimeZone zone(GetParam().tz);
    EXPECT_EQ(LocalTimeZoneIndex(), GetParam().index);
}

// POSIX TZ offsets are west-positive: "UTC-8" is UTC+08:00.
INSTANTIATE_TEST_SUITE_P(Zones, LocalZone,
                         ::testing::Values(ZoneCase{"UTC-8", 20}, ZoneCase{"EST5", 7},
                                           ZoneCase{"IST-5:30", 17}, ZoneCase{"UTC-13", 1},
                                           ZoneCase{"UTC0", 12}, ZoneCase{"UTC+11", 1},
                                           ZoneCase{"UTC-12", 24}, ZoneCase{"NPT-5:45", 17}));

// For 0 to 12 the index is hour + 12; for 13 to 23 it is hour - 24 + 12, so 19 gives 7 and 23
// gives 11; hours past the ends stop at 24 (37) or 0 (-12, -13).
TEST(TimeZoneRule, EpochHourToIndex) {
    const struct {
        int hour, index;
    } cases[] = {{0, 12}, {1, 13}, {12, 24}, {13, 1}, {19, 7}, {23, 11}, {37, 24}, {-13, 0}, {-12, 0}};
    for (const auto& c : cases) EXPECT_EQ(TimeZoneIndexFromEpochHour(c.hour), c.index) << "hour " << c.hour;
}

// --- Reading --------------------------------------------------------------

TEST_F(MenuStoreTest, FullDiagnosticOutputOfARead) {
    auto plain = plainImage();
    plain[0] = 2;
    plain[1] = 0;
    writeFile(plain);
    DiagCapture diag;
    // A return of 1 means the read succeeded; the expected text also fixes the order: size line,
    // file size, open line, CapMode, ImgSize, Flag.
    EXPECT_EQ(ReadMenuDat(dir_.path(), menu_, zone_, saved_), 1);
    EXPECT_EQ(diag.text(), "___sizeof menu data:44___\niGetFileSize = 44\nOpen file - \"" + pathText() +
                               "\" success!\nCapMode = 2\nImgSize = 0\nFlag = 0x8081\n");
    EXPECT_EQ(menu_.CapMode, 2);
}

TEST_F(MenuStoreTest, EachOperationHandsItsLinesOverInOnePiece) {
    std::vector<std::string> pieces;
    // SetDiagSink returns the previous sink; it is restored before any ASSERT can return early and
    // leave a sink that writes into this test's local vector.
    const DiagSink previous = SetDiagSink([&pieces](std::string_view text) { pieces.emplace_back(text); });
    const bool written = static_cast<bool>(WriteMenuDat(menu_, dir_.path()));
    const int read = ReadMenuDat(dir_.path(), menu_, zone_, saved_);
    SetDiagSink(previous);
    EXPECT_TRUE(written);
    EXPECT_EQ(read, 1);
    // One piece per operation: the write's lines arrive together, then the read's.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], "Open file - \"" + pathText() + "\" success!\n[W]Flag = 0x8081\n" +
                             std::string(48, '_') + "\n");
    // rfind at position 0 tests that the read's piece starts with the size lines; the rest follows
    // the read.
    EXPECT_EQ(pieces[1].rfind("___sizeof menu data:44___\niGetFileSize = 44\n", 0), 0u) << pieces[1];
}

// Bits 0-1 give the mode; if any of bits 2-7 is set, bits 2-6 give the zone, otherwise the PC's
// zone (20) is used. For example 0x80 | (17 << 2) | 2 is 0xC6: zone 17, mode 2; 0xFF gives zone
// 31, mode 3.
TEST_F(MenuStoreTest, ClockCtrlCarriesZoneAndMode) {
    const struct {
        uint8_t clockCtrl;
        int zone;
        uint8_t mode;
    } cases[] = {
        {0x80, 0, 0},   // bit 7 only: zone 0, UTC-12
        {0x01, 20, 1},  // no zone bits: the PC's zone, clock mode input
        {0x80 | (17 << 2) | 2, 17, 2},
        {0x04, 1, 0},  // any of bits 2-7 counts
        {0x80 | (24 << 2), 24, 0},
        {0x80 | (30 << 2), 30, 0},  // past the last zone: taken as is, the page shows UTC+00
        {0xFF, 31, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.clockCtrl});
        auto plain = plainImage();
        plain[13] = c.clockCtrl;
        writeFile(plain);
        zone_ = 3;  // restarts from the PC's zone on every read
        DiagCapture quiet;
        ASSERT_EQ(ReadMenuDat(dir_.path(), menu_, zone_, saved_), 1);
        EXPECT_EQ(zone_, c.zone);
        EXPECT_EQ(menu_.ClockCtrl, c.mode);
    }
}

// The read takes whatever Flag the file holds into the record and logs it; the next write still
// stores 0x8081, the same raw 0xDB 0x9B as the defaults.
TEST_F(MenuStoreTest, AnyFlagIsAcceptedAndTheNextWriteStores8081) {
    auto plain = plainImage();
    plain[42] = 0x34;
    plain[43] = 0x12;
    writeFile(plain);
    DiagCapture diag;
    ASSERT_EQ(ReadMenuDat(dir_.path(), menu_, zone_, saved_), 1);
    EXPECT_NE(diag.text().find("Flag = 0x1234\n"), std::string::npos);
    EXPECT_EQ(menu_.Flag, 0x1234);

    diag.clear();
    ASSERT_TRUE(WriteMenuDat(menu_, dir_.path()));
    EXPECT_EQ(diag.text(),
              "Open file - \"" + pathText() + "\" success!\n[W]Flag = 0x8081\n" + kUnderscores + "\n");
    const auto stored = ReadAll(file());
    EXPECT_EQ(stored[42], 0xDB);
    EXPECT_EQ(stored[43], 0x9B);
}

// The clock is written and saved_ set to the same values, so the first read succeeds; then each of
// bytes 14 to 20 is flipped alone and the read must return 0.
TEST_F(MenuStoreTest, SavedClockMustMatchTheFile) {
    menu_ = MenuDefaults(0);
    menu_.ClockYear = 2026;
    menu_.ClockMonth = 5;
    menu_.ClockDay = 17;
    menu_.ClockHour = 8;
    menu_.ClockMinute = 30;
    menu_.ClockSecond = 45;
    saved_ = SavedClock{2026, 5, 17, 8, 30, 45};
    DiagCapture diag;
    ASSERT_TRUE(WriteMenuDat(menu_, dir_.path()));
    const auto written = DecodedCopy(ReadAll(file()));
    EXPECT_EQ(ReadMenuDat(dir_.path(), menu_, zone_, saved_), 1);

    // One changed byte anywhere in the clock (both year bytes included).
    for (std::size_t offset = 14; offset <= 20; ++offset) {
        SCOPED_TRACE(offset);
        auto plain = written;
        plain[offset] ^= 1;
        writeFile(plain);
        diag.clear();
        EXPECT_EQ(ReadMenuDat(dir_.path(), menu_, zone_, saved_), 0);
        EXPECT_NE(diag.text().find("Flag = 0x8081\nSave clock is different!\n"), std::string::npos);
        // Even when the clock differs the record has taken the file's byte, so the byte on disk
        // and the record agree.
        EXPECT_EQ(DecodedCopy(ReadAll(file()))[offset], BytesOf(menu_)[offset])
            << "the record keeps what was read";
    }

    saved_ = SavedClock{};  // no clock taken yet: nothing to compare
    EXPECT_EQ(ReadMenuDat(dir_.path(), menu_, zone_, saved_), 1);
}

// DecodeMenuImage works on a raw encoded buffer with no file, so no size or open lines appear;
// ClockCtrl 0x80 | (7 << 2) | 1 sets zone 7 (replacing 12) and mode 1.
TEST_F(MenuStoreTest, DecodeMenuImageIsThePureStep) {
    auto plain = plainImage();
    plain[0] = 1;
    plain[13] = 0x80 | (7 << 2) | 1;
    const auto stored = EncodedCopy(plain);
    uint8_t raw[kSize];
    std::copy(stored.begin(), stored.end(), raw);
    MenuRecord rec{};
    int zone = 12;
    DiagCapture diag;
    DecodeMenuImage(raw, rec, zone);
    EXPECT_EQ(diag.text(), "CapMode = 1\nImgSize = 0\nFlag = 0x8081\n");
    EXPECT_EQ(zone, 7);
    EXPECT_EQ(rec.ClockCtrl, 1);
    EXPECT_EQ(rec.Flag, 0x8081);
}

// --- Writing failures -----------------------------------------------------

// The diagnostic lines of a failed create and of a failure after it; the
// record given stays as it was (GenerateMenu sets the page's Flag once the
// file was opened).
TEST_F(MenuStoreTest, FailedWritesPrintTheirStep) {
    {
        // A create failing with EROFS maps to Problem::ReadOnly, and only the "err!" open line and
        // the underscore line are logged.
        FailingLayer layer(Step::Create, EROFS);
        ScopedFileLayer scoped(&layer);
        menu_.Flag = 0x1234;
        DiagCapture diag;
        const Result result = WriteMenuDat(menu_, dir_.path());
        EXPECT_EQ(result.problem, Problem::ReadOnly);
        EXPECT_EQ(diag.text(), "Open file - \"" + pathText() + "\" err!\n" + kUnderscores + "\n");
    }
    {
        // Close failing with ENOSPC maps to Problem::NoSpace after the open and Flag lines were
        // logged; afterwards neither menu.dat nor any temporary file remains in the folder.
        FailingLayer layer(Step::Close, ENOSPC);
        ScopedFileLayer scoped(&layer);
        DiagCapture diag;
        const Result result = WriteMenuDat(menu_, dir_.path());
        EXPECT_EQ(result.problem, Problem::NoSpace);
        // 0x1234 set in the block above is still there: WriteMenuDat stores 0x8081 in the file but
        // leaves the record's Flag unchanged.
        EXPECT_EQ(menu_.Flag, 0x1234);
        EXPECT_EQ(diag.text(), "Open file - \"" + pathText() +
                                   "\" success!\n[W]Flag = 0x8081\nWrite file - \"" + pathText() +
                                   "\" err: the card is full!\n" + kUnderscores + "\n");
        EXPECT_FALSE(fs::exists(file()));
        EXPECT_TRUE(TemporaryLeftovers(dir_.path()).empty());
    }
}

}  // namespace

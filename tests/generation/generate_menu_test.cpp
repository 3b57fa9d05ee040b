// GenerateMenu: the Camera setup page's "Generate" on a record it is given,
// into a folder it is given.
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "menu_dat/menu_record.h"
#include "generation/generate_menu.h"
#include "base/diag.h"
#include "base/file_fakes.h"
#include "support/test_support.h"

namespace {

using file_fakes::DecodedCopy;
using testing_support::ReadAll;
using testing_support::TempDir;

constexpr LocalTime kClock{2026, 7, 8, 9, 10, 11};

MenuRecord Menu(ClockMode mode) {
    MenuRecord menu = MenuDefaults(1);
    menu.CapMode = 2;
    menu.ClockCtrl = mode;
    menu.ClockYear = 2030;
    menu.ClockMonth = 1;
    menu.ClockDay = 2;
    menu.ClockHour = 3;
    menu.ClockMinute = 4;
    menu.ClockSecond = 5;
    return menu;
}

// The real layer, with one byte of every write changed: the file on disk
// then differs from the record.
class CorruptingLayer final : public FileLayer {
public:
    int create(const std::filesystem::path& path, FileAccess access, void** handle) override {
        return real_.create(path, access, handle);
    }
    int write(void* handle, const uint8_t* data, std::size_t size) override {
        std::vector<uint8_t> changed(data, data + size);
        changed[0] ^= 0x01;
        return real_.write(handle, changed.data(), changed.size());
    }
    int flush(void* handle) override { return real_.flush(handle); }
    int sync(void* handle) override { return real_.sync(handle); }
    int close(void* handle) override { return real_.close(handle); }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return real_.rename(from, to);
    }
    int remove(const std::filesystem::path& path) override { return real_.remove(path); }
    int syncFolder(const std::filesystem::path& folder) override { return real_.syncFolder(folder); }

private:
    FileLayer& real_ = RealFileLayer();
};

class GenerateMenuTest : public ::testing::Test {
protected:
    std::vector<uint8_t> fileBytes() const { return DecodedCopy(ReadAll(dir_.path() / "menu.dat")); }

    TempDir dir_;
    DiagCapture diag_;
};

// Auto takes the clock given; Input and Off keep the record's. The zone and
// the mode go into ClockCtrl; the read-back leaves the mode only.
TEST_F(GenerateMenuTest, ClockAndZoneByMode) {
    struct Case {
        ClockMode mode;
        int year, second;
    };
    for (const Case& c : {Case{kClockAuto, 2026, 11}, Case{kClockInput, 2030, 5}, Case{kClockOff, 2030, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const MenuOutcome outcome = GenerateMenu(Menu(c.mode), 20, kClock, dir_.path());
        ASSERT_EQ(outcome.result.problem, Problem::None);

        const std::vector<uint8_t> bytes = fileBytes();
        ASSERT_EQ(bytes.size(), kMenuRecordSize);
        EXPECT_EQ(bytes[0], 2);                       // CapMode
        EXPECT_EQ(bytes[13], 20 * 4 | c.mode | 0x80);  // ClockCtrl
        EXPECT_EQ(bytes[14] | bytes[15] << 8, c.year);
        EXPECT_EQ(bytes[20], c.second);
        EXPECT_EQ(bytes[42], 0x81);
        EXPECT_EQ(bytes[43], 0x80);

        EXPECT_EQ(outcome.record.ClockCtrl, c.mode);
        EXPECT_EQ(outcome.record.ClockYear, c.year);
        EXPECT_EQ(outcome.record.Flag, kMenuFlag);
        EXPECT_EQ(outcome.timeZoneIndex, 20);
    }
}

TEST_F(GenerateMenuTest, MissingFolderWritesNothing) {
    const MenuOutcome outcome = GenerateMenu(Menu(kClockAuto), 12, kClock, dir_.path() / "gone");
    EXPECT_EQ(outcome.result.problem, Problem::FolderMissing);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "gone"));
}

// The Flag the page holds becomes 0x8081 only once the file could be opened.
TEST_F(GenerateMenuTest, FlagIsSetOnlyWhenTheFileWasOpened) {
    MenuRecord menu = Menu(kClockInput);
    menu.Flag = 0x1234;
    {
        file_fakes::FailingLayer failing(file_fakes::Step::Create, EROFS);
        const file_fakes::ScopedFileLayer layer(&failing);
        const MenuOutcome outcome = GenerateMenu(menu, 12, kClock, dir_.path());
        EXPECT_EQ(outcome.result.problem, Problem::ReadOnly);
        EXPECT_EQ(outcome.record.Flag, 0x1234);
    }
    {
        file_fakes::FailingLayer failing(file_fakes::Step::Close, ENOSPC);
        const file_fakes::ScopedFileLayer layer(&failing);
        const MenuOutcome outcome = GenerateMenu(menu, 12, kClock, dir_.path());
        EXPECT_EQ(outcome.result.problem, Problem::NoSpace);
        EXPECT_EQ(outcome.record.Flag, kMenuFlag);
    }
}

// A file that does not hold the record is not read back: the record keeps
// the entries, not the file's bytes.
TEST_F(GenerateMenuTest, FileThatDiffersIsNotReadBack) {
    CorruptingLayer corrupting;
    const file_fakes::ScopedFileLayer layer(&corrupting);
    const MenuOutcome outcome = GenerateMenu(Menu(kClockInput), 3, kClock, dir_.path());
    EXPECT_EQ(outcome.result.problem, Problem::NotVerified);
    EXPECT_EQ(outcome.record.CapMode, 2);
    EXPECT_EQ(outcome.record.ClockCtrl, 3 * 4 | kClockInput | 0x80);
    EXPECT_EQ(outcome.timeZoneIndex, 3);
    EXPECT_EQ(diag_.text().find("CapMode ="), std::string::npos);
}

}  // namespace

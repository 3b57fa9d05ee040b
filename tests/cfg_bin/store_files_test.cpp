// Both card files against real file-system trouble: full and read-only
// cards, a missing folder, a folder in the file's place, a name too long,
// and readers fed files of the wrong kind or size.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "menu_dat/menu_store.h"
#include "cfg_bin/cfg_bin_store.h"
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

// The records a test saves and reads, with the menu's zone and saved clock.
struct Held {
    SendSet sendSet{};
    MenuRecord menu{};
    int zone = 0;
    SavedClock savedClock{};
};

struct Store {
    const char* name;
    const char* fileName;
    std::size_t size;
    Result (*write)(const Held&, const fs::path&);
    int (*read)(Held&, const fs::path&);
    std::vector<uint8_t> (*record)(const Held&);
    void (*setValid)(Held&);  // a record worth saving
    void (*change)(Held&);    // a visible change to it
};

const Store kStores[] = {
    {"CFG_BIN", "CFG.BIN", 1320, [](const Held& h, const fs::path& f) { return WriteCfgBin(h.sendSet, f); },
     [](Held& h, const fs::path& f) { return ReadCfgBin(f, h.sendSet); },
     [](const Held& h) { return BytesOf(h.sendSet); }, [](Held& h) { SetDefaultSendSet(h.sendSet); },
     [](Held& h) { h.sendSet.byOperatorCountry = 9; }},
    {"menu_dat", "menu.dat", 44, [](const Held& h, const fs::path& f) { return WriteMenuDat(h.menu, f); },
     [](Held& h, const fs::path& f) { return ReadMenuDat(f, h.menu, h.zone, h.savedClock); },
     [](const Held& h) { return BytesOf(h.menu); }, [](Held& h) { h.menu = MenuDefaults(0); },
     [](Held& h) { h.menu.CapMode = 2; }},
};

void PrintTo(const Store& store, std::ostream* out) { *out << store.name; }

class StoreFilesTest : public FolderTest, public ::testing::WithParamInterface<Store> {
protected:
    const Store& store() const { return GetParam(); }
    fs::path file() const { return folder_ / store().fileName; }
    Result write() { return store().write(held_, folder_); }
    int read() { return store().read(held_, folder_); }
    std::vector<uint8_t> record() const { return store().record(held_); }
    void setValid() { store().setValid(held_); }
    void change() { store().change(held_); }
    std::string pathText() const { return PathText(file()); }

    // Saves a valid file and returns its bytes; the record is then changed
    // so a later save would write something else.
    std::vector<uint8_t> saveOldFile() {
        setValid();
        DiagCapture quiet;
        EXPECT_TRUE(write());
        change();
        return ReadAll(file());
    }

    // What a save prints when the file could not be created at all.
    std::string createFailedLines() const {
        return "Open file - \"" + pathText() + "\" err!\n" + kUnderscores + "\n";
    }
    std::string causeLine(Problem error) const {
        return "Write file - \"" + pathText() + "\" err: " + SaveProblemText(error) + "!\n";
    }
    Held held_;
    fs::path folder_ = dir_.path();
};

#ifdef __linux__
TEST_P(StoreFilesTest, ReadOnlyCardKeepsTheOldFile) {
    ScratchMount card(dir_.path() / "card", 64);
    if (!card.mounted()) GTEST_SKIP() << card.error();
    folder_ = card.path();
    const auto old = saveOldFile();
    if (const std::string why = card.remountReadOnly(); !why.empty()) GTEST_SKIP() << why;

    DiagCapture diag;
    const Result result = write();

    EXPECT_EQ(result.problem, Problem::ReadOnly);
    EXPECT_EQ(diag.text(), createFailedLines());
    EXPECT_EQ(ReadAll(file()), old);
    EXPECT_TRUE(TemporaryLeftovers(file().parent_path()).empty());
}

// The error shows only when the buffered bytes are flushed; it must not be
// lost, and the old file must survive.
TEST_P(StoreFilesTest, FullCardKeepsTheOldFile) {
    ScratchMount card(dir_.path() / "card", 64);
    if (!card.mounted()) GTEST_SKIP() << card.error();
    folder_ = card.path();
    const auto old = saveOldFile();
    ASSERT_TRUE(card.fillUp());

    DiagCapture diag;
    const Result result = write();

    EXPECT_EQ(result.problem, Problem::NoSpace);
    EXPECT_EQ(diag.text().rfind("Open file - \"" + pathText() + "\" success!\n", 0), 0u) << diag.text();
    EXPECT_NE(diag.text().find(causeLine(Problem::NoSpace) + kUnderscores + "\n"), std::string::npos)
        << diag.text();
    EXPECT_EQ(ReadAll(file()), old);
    EXPECT_TRUE(TemporaryLeftovers(file().parent_path()).empty());

    // Once there is room again the same save goes through.
    fs::remove(card.path() / "filler");
    EXPECT_TRUE(write());
}

// A full FAT card answers EPERM rather than ENOSPC; the free space decides.
TEST_P(StoreFilesTest, PermissionErrorOnAFullCardSaysFull) {
    ScratchMount card(dir_.path() / "card", 64);
    if (!card.mounted()) GTEST_SKIP() << card.error();
    folder_ = card.path();
    const auto old = saveOldFile();
    ASSERT_TRUE(card.fillUp());
    FailingLayer layer(Step::Write, EPERM);
    ScopedFileLayer scoped(&layer);

    DiagCapture diag;
    EXPECT_EQ(write().problem, Problem::NoSpace);
    EXPECT_EQ(ReadAll(file()), old);
    EXPECT_TRUE(TemporaryLeftovers(file().parent_path()).empty());
}
#endif  // __linux__

#ifdef _WIN32
// Windows stand-in for the read-only card: the old file carries the
// read-only attribute.
TEST_P(StoreFilesTest, ReadOnlyFileKeepsTheOldFile) {
    const auto old = saveOldFile();
    ASSERT_TRUE(SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_READONLY));
    DiagCapture diag;
    const Result result = write();
    SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_NORMAL);

    EXPECT_EQ(result.problem, Problem::ReadOnly);
    EXPECT_NE(diag.text().find(causeLine(Problem::ReadOnly) + kUnderscores + "\n"), std::string::npos)
        << diag.text();
    EXPECT_EQ(ReadAll(file()), old);
    EXPECT_TRUE(TemporaryLeftovers(file().parent_path()).empty());
}
#endif

// The save directory is UTF-8; a folder named in Chinese is the folder
// written to, and the diagnostic lines name it in UTF-8.
TEST_P(StoreFilesTest, FolderWithAChineseName) {
    const fs::path folder = dir_.path() / fs::path(u8"相机存储卡");
    fs::create_directory(folder);
    folder_ = Utf8Path(PathText(folder));
    setValid();
    DiagCapture diag;
    ASSERT_TRUE(write());
    EXPECT_EQ(ReadAll(folder / store().fileName).size(), store().size);
    EXPECT_NE(diag.text().find(PathText(folder / store().fileName)), std::string::npos) << diag.text();
    EXPECT_NE(diag.text().find("\xE7\x9B\xB8\xE6\x9C\xBA"), std::string::npos) << "UTF-8 of the folder name";
    change();
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(ReadAll(folder / store().fileName), ReadAll(file()));
}

TEST_P(StoreFilesTest, MissingFolder) {
    folder_ = dir_.path() / "card-removed";
    DiagCapture diag;
    const Result result = write();
    EXPECT_EQ(result.problem, Problem::FolderMissing);
    EXPECT_EQ(diag.text(), createFailedLines());
    EXPECT_FALSE(fs::exists(folder_));
}

TEST_P(StoreFilesTest, FolderInTheFilesPlace) {
    fs::create_directory(file());
    WriteAll(file() / "keep", {1, 2, 3});
    DiagCapture diag;
    const Result result = write();
    EXPECT_EQ(result.problem, Problem::TargetIsFolder);
    EXPECT_EQ(diag.text(), "Open file - \"" + pathText() + "\" success!\n" +
                               (store().size == 44 ? "[W]Flag = 0x8081\n" : "") +
                               causeLine(Problem::TargetIsFolder) + kUnderscores + "\n");
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_EQ(ReadAll(file() / "keep"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(TemporaryLeftovers(file().parent_path()).empty());
}

TEST_P(StoreFilesTest, NameTooLong) {
    folder_ = dir_.path() / std::string(300, 'n');
    DiagCapture diag;
    const Result result = write();
    EXPECT_EQ(result.problem, Problem::NameTooLong);
    EXPECT_EQ(diag.text(), createFailedLines());
}

// Readers: anything but a regular file of the exact size is refused before
// it is opened, quickly, and the record keeps its contents.
TEST_P(StoreFilesTest, ReaderRefusesWrongSizesAndSpecialFiles) {
    saveOldFile();
    const auto valid = ReadAll(file());
    const std::size_t size = store().size;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        int printedSize;
    } cases[] = {
        {"empty", [](const fs::path& p) { WriteAll(p, {}); }, 0},
        {"one byte short",
         [&](const fs::path& p) {
             WriteAll(p, {valid.begin(), valid.end() - 1});
         },
         static_cast<int>(size) - 1},
        {"one byte long",
         [&](const fs::path& p) {
             auto b = valid;
             b.push_back(0);
             WriteAll(p, b);
         },
         static_cast<int>(size) + 1},
#ifndef _WIN32
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, 0},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, 0},
#endif
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, 0},
        {"missing", [](const fs::path&) {}, 0},
        {"huge sparse file",
         [](const fs::path& p) {
             WriteAll(p, {});
             fs::resize_file(p, std::uintmax_t{3} << 30);
         },
         INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file());
        c.make(file());
        change();
        const auto before = record();
        DiagCapture diag;

        EXPECT_EQ(read(), 0);

        EXPECT_EQ(record(), before);
        EXPECT_NE(diag.text().find("iGetFileSize = " + std::to_string(c.printedSize) +
                                   "\nFile szie != struct size!\n"),
                  std::string::npos)
            << diag.text();
    }
}

#ifndef _WIN32
TEST_P(StoreFilesTest, ReaderFollowsASymbolicLinkToAValidFile) {
    saveOldFile();
    fs::rename(file(), dir_.path() / "real");
    fs::create_symlink(dir_.path() / "real", file());
    change();
    DiagCapture diag;
    EXPECT_EQ(read(), 1);
    EXPECT_NE(diag.text().find("Open file - \"" + pathText() + "\" success!\n"), std::string::npos);
}
#endif

INSTANTIATE_TEST_SUITE_P(BothFiles, StoreFilesTest, ::testing::ValuesIn(kStores),
                         [](const ::testing::TestParamInfo<Store>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

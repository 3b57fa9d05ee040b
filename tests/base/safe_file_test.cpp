#include "base/safe_file.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "base/file_fakes.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using testing_support::ReadAll;
using testing_support::TempDir;
using testing_support::WriteAll;
using namespace file_fakes;

namespace {

const std::vector<uint8_t> kOld = {'o', 'l', 'd', 0, 1, 2, 3};
const std::vector<uint8_t> kNew(1320, 0x5A);

class SafeFileTest : public ::testing::Test {
protected:
    fs::path target() const { return dir_.path() / "CFG.BIN"; }
    bool noTemporaryLeft() const { return TemporaryLeftovers(dir_.path()).empty(); }
    TempDir dir_;
};

// Sets a file's modification time this many seconds into the past.
// (Wine cannot set a folder's time; a folder stays whatever its age.)
void MakeOlder(const fs::path& path, int seconds) {
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(seconds), ignored);
}

TEST_F(SafeFileTest, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    WriteAll(target(), kOld);
    const Result result = SaveFileReplacing(target(), kNew);
    EXPECT_TRUE(result);
    EXPECT_EQ(result.problem, Problem::None);
    EXPECT_EQ(ReadAll(target()), kNew);
    EXPECT_TRUE(noTemporaryLeft());
}

// Guards against a stale temporary file of an interrupted save blocking the
// next one or leaking into it: what interrupted saves left long ago (also
// under the name earlier versions used) goes; a recent one may belong to a
// save still running and stays, as does anything that is not a file.
TEST_F(SafeFileTest, StaleTemporaryFilesAreRemovedRecentOnesStay) {
    const fs::path legacy = dir_.path() / "CFG.BIN.tmp";
    const fs::path stale = TemporaryPathFor(target(), 1);
    const fs::path recent = TemporaryPathFor(target(), 2);
    const fs::path folder = TemporaryPathFor(target(), 3);
    const fs::path otherFile = TemporaryPathFor(dir_.path() / "menu.dat", 4);
    for (const auto& path : {legacy, stale, recent, otherFile}) WriteAll(path, std::vector<uint8_t>(5000, 0xEE));
    fs::create_directory(folder);
    for (const auto& path : {legacy, stale, folder, otherFile}) MakeOlder(path, kLeftoverSeconds + 60);

    ASSERT_TRUE(SaveFileReplacing(target(), kNew));

    EXPECT_EQ(ReadAll(target()), kNew);
    EXPECT_FALSE(fs::exists(legacy));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(recent));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::exists(otherFile));  // another file's leftover is its own save's business
}

TEST(TemporaryNames, OwnPatternOnly) {
    const fs::path target = fs::path("card") / "CFG.BIN";
    const fs::path temp = TemporaryPathFor(target, 123456789);
    EXPECT_EQ(temp.parent_path(), target.parent_path());
    EXPECT_TRUE(IsTemporaryNameOf(target, temp.filename()));
    EXPECT_NE(TemporaryPathFor(target, 1), TemporaryPathFor(target, 2));
    for (const char* name : {"CFG.BIN.tmp", "CFG.BIN.0a1b2c3d.tmp"}) EXPECT_TRUE(IsTemporaryNameOf(target, name)) << name;
    for (const char* name : {"CFG.BIN", "CFG.BIN.0A1B2C3D.tmp", "CFG.BIN.0a1b2c3.tmp", "CFG.BIN.0a1b2c3d.tmp.tmp",
                             "menu.dat.0a1b2c3d.tmp", "xCFG.BIN.0a1b2c3d.tmp", "CFG.BIN.0a1b-c3d.tmp"}) {
        EXPECT_FALSE(IsTemporaryNameOf(target, name)) << name;
    }
}

// Each step of a save failing in turn: the save says so, the old file is
// byte-identical and no temporary file is left behind.
TEST_F(SafeFileTest, EachFailingStepLeavesTheTargetUnchanged) {
    for (Step step : {Step::Create, Step::Write, Step::Flush, Step::Sync, Step::Close, Step::Rename}) {
        for (bool targetExists : {true, false}) {
            SCOPED_TRACE(std::string(StepName(step)) + (targetExists ? ", old file" : ", no old file"));
            fs::remove(target());
            if (targetExists) WriteAll(target(), kOld);
            FailingLayer layer(step, EIO);
            ScopedFileLayer scoped(&layer);

            // SaveFileReplacing's two steps, to see whether the file was opened.
            PreparedFile file(target(), kNew, FileAccess::Default);
            const Result result = file.prepared() ? file.commit() : file.prepared();

            EXPECT_FALSE(result);
            EXPECT_EQ(result.problem, Problem::IoError);
            EXPECT_EQ(result.osError, EIO);
            EXPECT_EQ(file.opened(), step != Step::Create);
            EXPECT_EQ(fs::exists(target()), targetExists);
            if (targetExists) {
                EXPECT_EQ(ReadAll(target()), kOld);
            }
            EXPECT_TRUE(noTemporaryLeft());
        }
    }
}

// Once the rename is done the old contents are gone; a folder sync that
// fails is still reported rather than swallowed.
TEST_F(SafeFileTest, FailedFolderSyncIsReported) {
    WriteAll(target(), kOld);
    FailingLayer layer(Step::SyncFolder, EIO);
    ScopedFileLayer scoped(&layer);
    const Result result = SaveFileReplacing(target(), kNew);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.problem, Problem::IoError);
    EXPECT_EQ(ReadAll(target()), kNew);
    EXPECT_TRUE(noTemporaryLeft());
}

TEST_F(SafeFileTest, ErrnoValuesNameTheCause) {
    const struct {
        Step step;
        int err;
        Problem expected;
    } cases[] = {
        {Step::Create, ENOENT, Problem::FolderMissing},
        {Step::Create, ENOTDIR, Problem::FolderMissing},
        {Step::Create, EROFS, Problem::ReadOnly},
        {Step::Create, EACCES, Problem::AccessDenied},  // plenty of space in the temp folder
        {Step::Create, EPERM, Problem::AccessDenied},
        {Step::Create, ENAMETOOLONG, Problem::NameTooLong},
        {Step::Create, EISDIR, Problem::NamesTaken},  // a folder at the temporary name, not at the target's
        {Step::Create, EEXIST, Problem::NamesTaken},
        {Step::Write, ENOSPC, Problem::NoSpace},
#ifdef EDQUOT
        {Step::Flush, EDQUOT, Problem::NoSpace},
#endif
        {Step::Close, ENOSPC, Problem::NoSpace},
        {Step::Sync, EIO, Problem::IoError},
        {Step::Rename, EISDIR, Problem::TargetIsFolder},
        {Step::Rename, ENOTDIR, Problem::TargetIsFolder},
        {Step::Rename, ENOENT, Problem::IoError},  // the folder and the temporary file are both there
        {Step::Rename, EXDEV, Problem::IoError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(StepName(c.step)) + " fails with " + std::strerror(c.err));
        FailingLayer layer(c.step, c.err);
        ScopedFileLayer scoped(&layer);
        EXPECT_EQ(SaveFileReplacing(target(), kNew).problem, c.expected);
        EXPECT_TRUE(noTemporaryLeft());
    }
}

// An ENOENT at the rename says what is missing: the folder (the card was
// taken out), or only the temporary file (another program removed it).
TEST_F(SafeFileTest, MissingAtTheRenameIsToldAsWhatIsMissing) {
    class RemovingLayer final : public FileLayer {
    public:
        explicit RemovingLayer(bool wholeFolder) : wholeFolder_(wholeFolder) {}
        int create(const fs::path& p, FileAccess a, void** h) override { return real_.create(p, a, h); }
        int write(void* h, const uint8_t* d, std::size_t n) override { return real_.write(h, d, n); }
        int flush(void* h) override { return real_.flush(h); }
        int sync(void* h) override { return real_.sync(h); }
        int close(void* h) override { return real_.close(h); }
        int rename(const fs::path& from, const fs::path& to) override {
            fs::remove_all(wholeFolder_ ? from.parent_path() : from);
            return real_.rename(from, to);
        }
        int remove(const fs::path& p) override { return real_.remove(p); }
        int syncFolder(const fs::path& f) override { return real_.syncFolder(f); }

    private:
        FileLayer& real_ = RealFileLayer();
        bool wholeFolder_;
    };
    for (bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "folder removed" : "temporary file removed");
        fs::create_directories(dir_.path() / "card");
        RemovingLayer layer(wholeFolder);
        ScopedFileLayer scoped(&layer);
        EXPECT_EQ(SaveFileReplacing(dir_.path() / "card" / "CFG.BIN", kNew).problem,
                  wholeFolder ? Problem::FolderMissing : Problem::TempRemoved);
    }
}

TEST(SaveProblemText, EveryErrorHasItsOwnPhrase) {
    const Problem errors[] = {Problem::None,           Problem::FolderMissing, Problem::ReadOnly,
                              Problem::AccessDenied,   Problem::NoSpace,       Problem::NameTooLong,
                              Problem::TargetIsFolder, Problem::NamesTaken,    Problem::TempRemoved,
                              Problem::IoError};
    std::vector<std::string> seen;
    for (Problem error : errors) {
        const std::string text = SaveProblemText(error);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << text;
        seen.push_back(text);
    }
    EXPECT_STREQ(SaveProblemText(Problem::NoSpace), "the card is full");
    EXPECT_STREQ(SaveProblemText(Problem::ReadOnly), "the card is read-only");
}

#ifndef _WIN32
// A save killed at any moment leaves the target exactly old or exactly new,
// never a mixture or a truncated file.
TEST_F(SafeFileTest, KilledSaveLeavesOldOrNewContents) {
    const std::vector<uint8_t> a(1320, 0xA1);
    const std::vector<uint8_t> b(1320, 0xB2);
    WriteAll(target(), a);
    std::mt19937 random(12345);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0) << std::strerror(errno);
        if (child == 0) {
            for (unsigned i = 0;; ++i) (void)SaveFileReplacing(target(), i % 2 ? a : b);
        }
        usleep(static_cast<useconds_t>(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const auto now = ReadAll(target());
        EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}
#endif

#ifdef _WIN32
// An old file with the read-only attribute cannot be replaced: the save
// says the card is read-only and the file stays as it was.
TEST_F(SafeFileTest, ReadOnlyAttributeKeepsTheTarget) {
    WriteAll(target(), kOld);
    ASSERT_TRUE(SetFileAttributesW(target().c_str(), FILE_ATTRIBUTE_READONLY));
    const Result result = SaveFileReplacing(target(), kNew);
    SetFileAttributesW(target().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(result.problem, Problem::ReadOnly);
    EXPECT_EQ(ReadAll(target()), kOld);
    EXPECT_TRUE(noTemporaryLeft());
}

// A folder path beyond MAX_PATH (260) is saved into through the
// extended-length form.
TEST_F(SafeFileTest, PathsLongerThanMaxPathWork) {
    fs::path deep = dir_.path();
    while (deep.native().size() < 300) deep /= std::wstring(60, L'd');
    const fs::path extended = L"\\\\?\\" + deep.native();
    ASSERT_TRUE(fs::create_directories(extended));
    ASSERT_TRUE(SaveFileReplacing(deep / "CFG.BIN", kNew));
    std::vector<uint8_t> out(kNew.size());
    EXPECT_EQ(FileSizeOf(deep / "CFG.BIN"), static_cast<int32_t>(kNew.size()));
    EXPECT_TRUE(ReadExactFile(deep / "CFG.BIN", out));
    EXPECT_EQ(out, kNew);
}
#endif

// Readers accept only a regular file of the exact size, and never block on
// or run away with a special file.
class ReaderTest : public ::testing::Test {
protected:
    fs::path file(const char* name) const { return dir_.path() / name; }
    TempDir dir_;
};

TEST_F(ReaderTest, RegularFileOfTheExactSize) {
    std::vector<uint8_t> bytes(1320);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    WriteAll(file("f"), bytes);
    EXPECT_EQ(FileSizeOf(file("f")), 1320);
    std::vector<uint8_t> out(1320);
    ASSERT_TRUE(ReadExactFile(file("f"), out));
    EXPECT_EQ(out, bytes);
}

TEST_F(ReaderTest, WrongSizesAreRefused) {
    for (std::size_t size : {0u, 1u, 1319u, 1321u}) {
        SCOPED_TRACE(size);
        WriteAll(file("f"), std::vector<uint8_t>(size, 7));
        EXPECT_EQ(FileSizeOf(file("f")), static_cast<int32_t>(size));
        std::vector<uint8_t> out(1320, 0);
        EXPECT_FALSE(ReadExactFile(file("f"), out));
    }
}

#ifdef _WIN32
// A device name opens the device in any folder (...\NUL is the null
// device); neither it nor a folder is ever read.
TEST_F(ReaderTest, DevicesAndFoldersHaveNoSizeAndAreNotRead) {
    fs::create_directory(file("folder"));
    std::vector<uint8_t> out(1320);
    for (const char* name : {"NUL", "CON", "folder", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileSizeOf(file(name)), 0);
        EXPECT_FALSE(ReadExactFile(file(name), out));
    }
    EXPECT_EQ(FileSizeOf(L"\\\\.\\NUL"), 0);
    EXPECT_FALSE(ReadExactFile(L"\\\\.\\NUL", out));
}
#else
TEST_F(ReaderTest, SpecialFilesHaveNoSizeAndAreNotRead) {
    ASSERT_EQ(mkfifo(file("fifo").c_str(), 0600), 0) << std::strerror(errno);
    fs::create_directory(file("folder"));
    fs::create_symlink("/dev/zero", file("zero"));
    std::vector<uint8_t> out(1320);
    for (const char* name : {"fifo", "folder", "zero", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileSizeOf(file(name)), 0);
        EXPECT_FALSE(ReadExactFile(file(name), out));  // returns at once on a FIFO without a writer
    }
}

TEST_F(ReaderTest, SymbolicLinkToARegularFileIsFollowed) {
    WriteAll(file("real"), std::vector<uint8_t>(44, 3));
    fs::create_symlink(file("real"), file("link"));
    EXPECT_EQ(FileSizeOf(file("link")), 44);
    std::vector<uint8_t> out(44);
    EXPECT_TRUE(ReadExactFile(file("link"), out));
}
#endif

TEST_F(ReaderTest, HugeFileSizeSaturates) {
    WriteAll(file("huge"), {});
    std::error_code error;
    fs::resize_file(file("huge"), std::uintmax_t{5} << 30, error);  // sparse
    if (error) GTEST_SKIP() << "the temp folder cannot hold a sparse 5 GiB file: " << error.message();
    EXPECT_EQ(FileSizeOf(file("huge")), INT32_MAX);
    std::vector<uint8_t> out(1320);
    EXPECT_FALSE(ReadExactFile(file("huge"), out));
}

}  // namespace

// The safe replace against other writers and a hostile folder: two saves at
// once, a save killed while another waits before its rename, links and
// foreign files at every temporary name, and the permissions a file has from
// the moment it exists.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "base/file_fakes.h"
#include "base/safe_file.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using testing_support::ReadAll;
using testing_support::TempDir;
using testing_support::WriteAll;
using namespace file_fakes;

namespace {

const std::vector<uint8_t> kOld(1320, 0x0D);
const std::vector<uint8_t> kNewA(1320, 0xA1);
const std::vector<uint8_t> kNewB(1320, 0xB2);

// The real layer with a predictable sequence of temporary names (0, 1, 2,
// ...) and, at creation, the permissions the new file really has.
class RecordingLayer : public FileLayer {
public:
    uint64_t next = 0;
    std::optional<FileAccess> access;
    std::optional<unsigned> createdMode;  // POSIX permission bits right after the create

    int create(const fs::path& p, FileAccess a, void** h) override {
        access = a;
        const int err = real_.create(p, a, h);
#ifndef _WIN32
        struct stat info {};
        if (err == 0 && ::lstat(p.c_str(), &info) == 0) createdMode = info.st_mode & 07777;
#endif
        return err;
    }
    int write(void* h, const uint8_t* d, std::size_t n) override { return real_.write(h, d, n); }
    int flush(void* h) override { return real_.flush(h); }
    int sync(void* h) override { return real_.sync(h); }
    int close(void* h) override { return real_.close(h); }
    int rename(const fs::path& from, const fs::path& to) override { return real_.rename(from, to); }
    int remove(const fs::path& p) override { return real_.remove(p); }
    int syncFolder(const fs::path& f) override { return real_.syncFolder(f); }
    uint64_t randomNumber() override { return next++; }

protected:
    FileLayer& real_ = RealFileLayer();
};

class SafeFileRaceTest : public ::testing::Test {
protected:
    fs::path target() const { return dir_.path() / "CFG.BIN"; }
    TempDir dir_;
};

// (Wine cannot set a folder's time; a folder stays whatever its age.)
void MakeOlder(const fs::path& path) {
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(kLeftoverSeconds + 60), ignored);
}

#ifndef _WIN32
// (Wine makes no symbolic links.)
// Every name a save could try: the first sixteen of the predictable layer.
std::vector<fs::path> EveryTemporaryName(const fs::path& target) {
    std::vector<fs::path> names;
    for (uint64_t i = 0; i < 16; ++i) names.push_back(TemporaryPathFor(target, i));
    return names;
}

// A folder where something that is not ours sits at every temporary name:
// links to a file of the user's (and to the target), a dangling link, a
// file of someone else, a folder. Nothing is written through any of them,
// nothing of them is removed, and the save says why it could not start.
TEST_F(SafeFileRaceTest, HostileFolderLosesNothingAndFollowsNoLink) {
    const fs::path victim = dir_.path() / "victim";
    const std::vector<uint8_t> victimBytes = {'m', 'i', 'n', 'e'};
    WriteAll(victim, victimBytes);
    WriteAll(target(), kOld);
    const auto names = EveryTemporaryName(target());
    for (std::size_t i = 0; i < names.size(); ++i) {
        switch (i % 5) {
            case 0: fs::create_symlink(victim, names[i]); break;
            case 1: fs::create_symlink(target(), names[i]); break;
            case 2: fs::create_symlink(dir_.path() / "nowhere", names[i]); break;
            case 3: WriteAll(names[i], {'f', 'o', 'r', 'e', 'i', 'g', 'n'}); break;
            default: fs::create_directory(names[i]); break;
        }
    }
    for (const bool lastNameFree : {false, true}) {
        SCOPED_TRACE(lastNameFree ? "the last name free" : "every name taken");
        if (lastNameFree) fs::remove(names.back());
        RecordingLayer layer;
        ScopedFileLayer scoped(&layer);

        const Result result = SaveFileReplacing(target(), kNewA, FileAccess::OwnerOnly);

        EXPECT_EQ(result.problem, lastNameFree ? Problem::None : Problem::NamesTaken);
        EXPECT_EQ(ReadAll(target()), lastNameFree ? kNewA : kOld);
        EXPECT_FALSE(fs::is_symlink(target()));
        EXPECT_EQ(ReadAll(victim), victimBytes);
        for (std::size_t i = 0; i + 1 < names.size(); ++i) {
            SCOPED_TRACE(names[i].filename().string());
            EXPECT_NE(fs::symlink_status(names[i]).type(), fs::file_type::not_found);
            if (i % 5 == 3) {
                EXPECT_EQ(ReadAll(names[i]), (std::vector<uint8_t>{'f', 'o', 'r', 'e', 'i', 'g', 'n'}));
            }
        }
        EXPECT_FALSE(fs::exists(dir_.path() / "nowhere"));
    }
}

#endif

// A file with passwords is created with its final permissions: it is never
// readable by others, not even between its creation and the first write.
TEST_F(SafeFileRaceTest, PermissionsAreGivenAtCreation) {
    for (const FileAccess access : {FileAccess::OwnerOnly, FileAccess::Default}) {
        RecordingLayer layer;
        ScopedFileLayer scoped(&layer);
        ASSERT_TRUE(SaveFileReplacing(target(), kNewA, access));
        EXPECT_EQ(layer.access, access);
#ifndef _WIN32
        // With umask 0 nothing but the mode given at creation keeps others out.
        const mode_t previous = ::umask(0);
        layer.createdMode.reset();
        const bool saved = static_cast<bool>(SaveFileReplacing(target(), kNewB, access));
        ::umask(previous);
        ASSERT_TRUE(saved);
        ASSERT_TRUE(layer.createdMode.has_value());
        EXPECT_EQ(*layer.createdMode, access == FileAccess::OwnerOnly ? 0600u : 0666u);
        struct stat info {};
        ASSERT_EQ(::stat(target().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, access == FileAccess::OwnerOnly ? 0600u : 0666u);
#endif
    }
}

#ifndef _WIN32
// The target itself a link: the save replaces the link with the file and
// never writes into what it pointed at.
TEST_F(SafeFileRaceTest, TargetThatIsALinkIsReplacedNotFollowed) {
    const fs::path victim = dir_.path() / "victim";
    WriteAll(victim, kOld);
    fs::create_symlink(victim, target());
    ASSERT_TRUE(SaveFileReplacing(target(), kNewA));
    EXPECT_FALSE(fs::is_symlink(target()));
    EXPECT_EQ(ReadAll(target()), kNewA);
    EXPECT_EQ(ReadAll(victim), kOld);
}

#endif

// A folder where earlier versions put their temporary file is no obstacle
// and is not reported as a folder carrying the file's name.
TEST_F(SafeFileRaceTest, FolderAtTheOldTemporaryNameIsNoObstacle) {
    fs::create_directory(dir_.path() / "CFG.BIN.tmp");
    MakeOlder(dir_.path() / "CFG.BIN.tmp");
    const Result result = SaveFileReplacing(target(), kNewA);
    EXPECT_EQ(result.problem, Problem::None);
    EXPECT_EQ(ReadAll(target()), kNewA);
    EXPECT_TRUE(fs::is_directory(dir_.path() / "CFG.BIN.tmp"));
}

#ifndef _WIN32
// Two processes saving into one folder at the same time, a few hundred
// rounds each: every save says it succeeded (and did), the file is always
// one writer's complete file, and no temporary file is left.
TEST_F(SafeFileRaceTest, TwoWritersEndWithOneWholeFile) {
    constexpr int kRounds = 300;
    WriteAll(target(), kOld);
    std::vector<pid_t> writers;
    for (const auto* bytes : {&kNewA, &kNewB}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0) << std::strerror(errno);
        if (child == 0) {
            int failures = 0;
            for (int round = 0; round < kRounds; ++round) failures += SaveFileReplacing(target(), *bytes) ? 0 : 1;
            _exit(failures > 0 ? 1 : 0);
        }
        writers.push_back(child);
    }
    int reads = 0;
    int bad = 0;
    int statuses[2] = {-1, -1};
    for (int finished = 0; finished < 2; ++reads) {
        const auto now = ReadAll(target());
        bad += now == kOld || now == kNewA || now == kNewB ? 0 : 1;
        for (int i = 0; i < 2; ++i) {
            if (statuses[i] == -1 && waitpid(writers[i], &statuses[i], WNOHANG) == writers[i]) ++finished;
        }
    }
    for (const int status : statuses) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer reported a failed save: " << status;
    }
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    const auto last = ReadAll(target());
    EXPECT_TRUE(last == kNewA || last == kNewB);
    EXPECT_TRUE(TemporaryLeftovers(dir_.path()).empty());
}

// One save waits before its rename while another is killed at its first
// write: the killed one leaves only its own temporary file, the waiting one
// renames its own whole file and says so.
TEST_F(SafeFileRaceTest, KilledWriterDoesNotTouchAnotherSave) {
    class PausingLayer final : public RecordingLayer {
    public:
        int rename(const fs::path& from, const fs::path& to) override {
            const pid_t killed = fork();
            if (killed == 0) {
                class DyingLayer final : public RecordingLayer {
                    int write(void*, const uint8_t*, std::size_t) override { _exit(9); }
                } dying;
                dying.next = 1000;
                SetFileLayer(&dying);
                (void)SaveFileReplacing(to, kNewB);
                _exit(0);
            }
            int status = 0;
            waitpid(killed, &status, 0);
            killedStatus = status;
            return real_.rename(from, to);
        }
        int killedStatus = -1;
    } pausing;
    WriteAll(target(), kOld);
    ScopedFileLayer scoped(&pausing);
    const Result result = SaveFileReplacing(target(), kNewA, FileAccess::OwnerOnly);
    EXPECT_TRUE(WIFEXITED(pausing.killedStatus) && WEXITSTATUS(pausing.killedStatus) == 9);
    EXPECT_TRUE(result);
    EXPECT_EQ(ReadAll(target()), kNewA);
    // The killed save's own temporary file, empty and recent, stays for a
    // later save to remove once it is old.
    EXPECT_EQ(TemporaryLeftovers(dir_.path()), std::vector<std::string>{TemporaryPathFor(target(), 1000).filename().string()});
}
#endif

}  // namespace

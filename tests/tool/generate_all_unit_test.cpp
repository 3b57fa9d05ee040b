// generate-all changes CFG.BIN and menu.dat as one: every file operation
// failing in turn (once, or from that call on) leaves the card with both old
// files or both new ones, or says plainly that they do not belong together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include "base/file_fakes.h"
#include "base/safe_file.h"
#include "tool/tool.h"
#include "tool_fixture.h"

namespace tool_test {
namespace {

using testing_support::ReadAll;
namespace fs = std::filesystem;

// The real layer with the n-th file operation (counted from 1) failing, and
// with `persistent` every one after it too. Removing a temporary file is
// never failed: it is the clean-up, not a step of the save.
class NthCallFails final : public FileLayer {
public:
    NthCallFails(int failAt, bool persistent) : failAt_(failAt), persistent_(persistent) {}
    int calls = 0;

    int create(const fs::path& p, FileAccess a, void** h) override { return fail() ? EIO : real_.create(p, a, h); }
    int write(void* h, const uint8_t* d, std::size_t n) override { return fail() ? EIO : real_.write(h, d, n); }
    int flush(void* h) override { return fail() ? EIO : real_.flush(h); }
    int sync(void* h) override { return fail() ? EIO : real_.sync(h); }
    int close(void* h) override {
        const int result = real_.close(h);  // the handle is released either way
        return fail() ? EIO : result;
    }
    int rename(const fs::path& from, const fs::path& to) override { return fail() ? EIO : real_.rename(from, to); }
    int remove(const fs::path& p) override { return real_.remove(p); }
    int syncFolder(const fs::path& f) override { return fail() ? EIO : real_.syncFolder(f); }

private:
    bool fail() {
        ++calls;
        return calls == failAt_ || (persistent_ && calls > failAt_);
    }
    FileLayer& real_ = RealFileLayer();
    int failAt_;
    bool persistent_;
};

const char* const kOldSettings = R"({"bySendBy": 0})";
const char* const kProfile = R"({"version": 1,
  "sendSettings": {"bySendBy": 3, "sSmtpSet": {"sz3GSmtpApN": "apn"},
                   "sFtpSet": {"szServer": "ftp.example.com", "szUserName": "u", "szPassword": "FtpSecret", "iPort": 21}},
  "cameraMenu": {"CapMode": 1}})";

class GenerateAllUnitTest : public ToolTest {
protected:
    // A card holding an older pair of files; returns its folder.
    fs::path oldCard() {
        fs::path dir = card("target");
        EXPECT_EQ(RunCli({"generate-4g", dir.string(), "--from", input("old.json", kOldSettings), "--time",
                          "2020-01-02T03:04:05"})
                      .code,
                  kExitOk);
        EXPECT_EQ(RunCli({"generate-menu", dir.string(), "--from", input("oldm.json", R"({"CapMode": 2})"),
                          "--time", "2020-01-02T03:04:05"})
                      .code,
                  kExitOk);
        return dir;
    }
};

TEST_F(GenerateAllUnitTest, EveryFaultLeavesAMatchingPairOrSaysItDoesNot) {
    const std::string profile = input("p.json", kProfile);
    // The new pair, from a clean run on another card.
    const fs::path reference = card("reference");
    ASSERT_EQ(RunCli({"generate-all", reference.string(), "--from", profile, "--time", kTime}).code, kExitOk);
    const auto newCfg = ReadAll(reference / "CFG.BIN");
    const auto newMenu = ReadAll(reference / "menu.dat");

    const fs::path dir = oldCard();
    const auto oldCfg = ReadAll(dir / "CFG.BIN");
    const auto oldMenu = ReadAll(dir / "menu.dat");
    ASSERT_NE(oldCfg, newCfg);
    ASSERT_NE(oldMenu, newMenu);

    for (const bool persistent : {false, true}) {
        bool succeeded = false;
        int faultPoints = 0;
        for (int n = 1; !succeeded && n < 200; ++n) {
            SCOPED_TRACE((persistent ? "every call from call " : "only call ") + std::to_string(n));
            testing_support::WriteAll(dir / "CFG.BIN", oldCfg);
            testing_support::WriteAll(dir / "menu.dat", oldMenu);
            NthCallFails layer(n, persistent);
            ToolRun run;
            {
                file_fakes::ScopedFileLayer scoped(&layer);
                run = RunCli({"generate-all", dir.string(), "--from", profile, "--time", kTime});
            }
            succeeded = run.code == kExitOk;
            const auto cfg = ReadAll(dir / "CFG.BIN");
            const auto menu = ReadAll(dir / "menu.dat");
            EXPECT_TRUE(file_fakes::TemporaryLeftovers(dir).empty());
            if (succeeded) {
                EXPECT_EQ(cfg, newCfg);
                EXPECT_EQ(menu, newMenu);
                break;
            }
            ++faultPoints;
            EXPECT_EQ(run.code, kExitFailed) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            const bool oldPair = cfg == oldCfg && menu == oldMenu;
            const bool mixed = !oldPair && !(cfg == newCfg && menu == newMenu);
            // menu.dat is written only after CFG.BIN was replaced: its failure says CFG.BIN went back.
            if (!persistent && run.err.starts_with("trailcfg-tool: menu.dat could not be written")) {
                EXPECT_TRUE(oldPair);
                EXPECT_NE(run.err.find("; CFG.BIN was put back as it was"), std::string::npos) << run.err;
            }
            if (mixed) {
                // Only when the put-back itself failed, and then it is said.
                EXPECT_TRUE(persistent) << run.err;
                EXPECT_NE(run.err.find("do not belong together"), std::string::npos) << run.err;
            }
        }
        EXPECT_TRUE(succeeded) << "no run got through";
        EXPECT_GT(faultPoints, 10);
    }
}

// With --check-card and a folder that is no card, nothing at all is
// written, not even a temporary file: the card check comes before the
// first write.
TEST_F(GenerateAllUnitTest, CardCheckComesBeforeAnyWrite) {
    const fs::path dir = oldCard();
    const auto before = filesIn(dir);
    NthCallFails counting(0, false);
    ToolRun run;
    {
        file_fakes::ScopedFileLayer scoped(&counting);
        run = RunCli({"generate-all", dir.string(), "--from", input("p.json", kProfile), "--time", kTime,
                      "--check-card"});
    }
    EXPECT_EQ(run.code, kExitBadInput);
    EXPECT_EQ(counting.calls, 0);
    EXPECT_EQ(filesIn(dir), before);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;  // the finding on one line
}

}  // namespace
}  // namespace tool_test

// --check-card: the tool writes only into the root of a FAT or exFAT card,
// and says what is wrong otherwise (exit 3, nothing written).
#include <gtest/gtest.h>

#include "support/mounted_image.h"
#include "text/card_texts.h"
#include "tool/tool.h"
#include "tool_fixture.h"

namespace tool_test {
namespace {

namespace fs = std::filesystem;

using CheckCardTest = ToolTest;

TEST_F(CheckCardTest, FolderOnTheSystemDiskIsRefusedInTheChosenLanguage) {
    const auto dir = card();
    const std::string json = input("s.json", "{}");
    const struct {
        const char* command;
        const char* lang;
        int language;
        bool wholeText;  // else its first part
    } cases[] = {
        {"generate-4g", "en", 1, true},
        {"generate-menu", "en", 1, false},
        {"generate-4g", "zh", 0, true},
        {"generate-menu", "zh", 0, false},
    };
    for (const auto& c : cases) {
        // One line: the finding, then the rule.
        std::string finding = ConsoleLines(txt::kCardNotOnCard, c.language) + " ";
        if (c.wholeText) finding += ConsoleLines(txt::kCardRule, c.language) + "\n";
        const ToolRun run = RunCli(
            {c.command, dir.string(), "--from", json, "--time", kTime, "--lang", c.lang, "--check-card"});
        EXPECT_EQ(run.code, kExitBadInput) << c.command;
        EXPECT_NE(run.err.find("\"" + dir.string() + "\": " + finding), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_TRUE(filesIn(dir).empty()) << c.command;
    }
    // Without the option the same folder is written, as before.
    EXPECT_EQ(RunCli({"generate-menu", dir.string(), "--from", json, "--time", kTime}).code, kExitOk);
}

// On a mounted FAT image: the root passes and the files read back; a
// subfolder is refused. Few writes: FUSE writes are slow.
TEST_F(CheckCardTest, FatImageRootIsWrittenItsSubfolderRefused) {
    testing_support::MountedImage fat(testing_support::ImageKind::Fat16Fuse, dir_.path(), "TRAILCAM");
    if (!fat.mounted()) GTEST_SKIP() << fat.skipReason();
    const std::string json = input("s.json", R"({"bySendBy": 0, "szRecp": ["+4412345", "", "", ""]})");
    const std::string root = fat.root().string();
    ToolRun run = RunCli({"generate-4g", root, "--from", json, "--time", kTime, "--check-card"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    run = RunCli({"generate-menu", root, "--from", input("m.json", "{}"), "--time", kTime, "--check-card"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const auto cfg = DecodedFile(fat.root() / "CFG.BIN");
    ASSERT_EQ(cfg.size(), 1320u);
    EXPECT_EQ(DecodedFile(fat.root() / "menu.dat").size(), 44u);
    const ToolRun shown = RunCli({"show", (fat.root() / "CFG.BIN").string(), "--json", "--with-passwords"});
    ASSERT_EQ(shown.code, kExitOk) << shown.err;
    EXPECT_NE(shown.out.find("\"+4412345\""), std::string::npos);

    fs::create_directory(fat.root() / "DCIM");
    run = RunCli(
        {"generate-menu", (fat.root() / "DCIM").string(), "--from", input("m.json", "{}"), "--check-card"});
    EXPECT_EQ(run.code, kExitBadInput);
    EXPECT_NE(run.err.find(ConsoleLines(txt::kCardNotRoot, 1)), std::string::npos) << run.err;
    EXPECT_TRUE(filesIn(fat.root() / "DCIM").empty());
}

}  // namespace
}  // namespace tool_test

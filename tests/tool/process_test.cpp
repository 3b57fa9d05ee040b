// The built program itself: exit codes and streams as a shell sees them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/test_support.h"
#include "tool_fixture.h"

#ifndef _WIN32
#include <sys/wait.h>

namespace tool_test {
namespace {

const std::filesystem::path kProgram = std::filesystem::path(TRAILCFG_BINARY_DIR) / "src/tool/trailcfg-tool";

int ExitCodeOf(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProcessTest, TheProgramReturnsTheToolsExitCodesAndWritesErrorsToStderr) {
    if (!std::filesystem::exists(kProgram)) GTEST_SKIP() << "build the trailcfg-tool target first";
    testing_support::TempDir dir;
    const auto out = (dir.path() / "out.txt").string();
    const auto err = (dir.path() / "err.txt").string();
    const std::string redirect = " >" + out + " 2>" + err;
    const auto text = [](const std::string& path) {
        const auto bytes = testing_support::ReadAll(path);
        return std::string(bytes.begin(), bytes.end());
    };

    EXPECT_EQ(ExitCodeOf(kProgram.string() + " --help" + redirect), 0);
    EXPECT_NE(text(out).find("Exit codes:"), std::string::npos);

    EXPECT_EQ(ExitCodeOf(kProgram.string() + " show " + (dir.path() / "missing").string() + redirect), 3);
    EXPECT_TRUE(text(out).empty());
    EXPECT_EQ(text(err).rfind("trailcfg-tool: ", 0), 0u);

    EXPECT_EQ(ExitCodeOf(kProgram.string() + " dump-menu " + dir.path().string() + redirect), 1);
    EXPECT_NE(text(out).find("File szie != struct size!\n"), std::string::npos);
    EXPECT_TRUE(text(err).empty());
}

}  // namespace
}  // namespace tool_test

#else  // _WIN32

namespace tool_test {
namespace {

namespace fs = std::filesystem;

// Runs the program through the command interpreter with a wide command line
// (as Explorer or a console would pass it), output into files.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(program_)) GTEST_SKIP() << "build the trailcfg-tool target first";
    }
    int run(const std::wstring& args) {
        const std::wstring command = L"\"\"" + program_.native() + L"\" " + args + L" >\"" + (dir_.path() / "out").native() +
                                     L"\" 2>\"" + (dir_.path() / "err").native() + L"\"\"";
        return _wsystem(command.c_str());
    }
    std::string text(const char* name) const {
        const auto bytes = testing_support::ReadAll(dir_.path() / name);
        return std::string(bytes.begin(), bytes.end());
    }

    fs::path program_ = fs::absolute(fs::path(TRAILCFG_BINARY_DIR) / "src/tool/trailcfg-tool.exe").make_preferred();
    testing_support::TempDir dir_;
};

TEST_F(ProcessTest, TheProgramReturnsTheToolsExitCodesAndWritesErrorsToStderr) {
    EXPECT_EQ(run(L"--help"), 0);
    EXPECT_NE(text("out").find("Exit codes:"), std::string::npos);

    EXPECT_EQ(run(L"show \"" + (dir_.path() / "missing").native() + L"\""), 3);
    EXPECT_TRUE(text("out").empty());
    EXPECT_EQ(text("err").rfind("trailcfg-tool: ", 0), 0u) << text("err");
}

// A folder named in Chinese arrives through the wide command line, is the
// folder written to, and is printed in UTF-8 with backslashes only; a
// redirected output keeps the Linux bytes (no CR is added).
TEST_F(ProcessTest, ChineseFolderThroughTheCommandLine) {
    const fs::path card = dir_.path() / fs::path(u8"相机卡");
    fs::create_directory(card);
    testing_support::WriteAll(dir_.path() / "menu.json", {'{', '}'});
    const std::wstring cardArg = fs::path(card).native();
    ASSERT_EQ(run(L"generate-menu \"" + cardArg + L"\" --from \"" + (dir_.path() / "menu.json").native() +
                  L"\" --time 2026-03-04T05:06:07"),
              0)
        << text("err");
    EXPECT_EQ(fs::file_size(card / "menu.dat"), 44u);
    const std::u8string shown = (card / "menu.dat").u8string();
    EXPECT_NE(text("out").find("Open file - \"" + std::string(shown.begin(), shown.end()) + "\" success!\n"),
              std::string::npos)
        << text("out");
    EXPECT_EQ(text("out").find('\r'), std::string::npos);
    EXPECT_EQ(text("out").find('/'), std::string::npos);
}

// "/name" is a path (a folder at the drive's root), never an option.
TEST_F(ProcessTest, SlashArgumentsAreNotOptions) {
    EXPECT_EQ(run(L"dump-menu /no-such-folder-of-trailcfg"), 3);
    EXPECT_NE(text("err").find("\"/no-such-folder-of-trailcfg\" does not exist"), std::string::npos) << text("err");
}

}  // namespace
}  // namespace tool_test
#endif

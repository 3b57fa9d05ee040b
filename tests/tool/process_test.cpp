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

int exitCodeOf(const std::string& command) {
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

    EXPECT_EQ(exitCodeOf(kProgram.string() + " --help" + redirect), 0);
    EXPECT_NE(text(out).find("Exit codes:"), std::string::npos);

    EXPECT_EQ(exitCodeOf(kProgram.string() + " show " + (dir.path() / "missing").string() + redirect), 3);
    EXPECT_TRUE(text(out).empty());
    EXPECT_EQ(text(err).rfind("trailcfg-tool: ", 0), 0u);

    EXPECT_EQ(exitCodeOf(kProgram.string() + " dump-menu " + dir.path().string() + redirect), 1);
    EXPECT_NE(text(out).find("File szie != struct size!\n"), std::string::npos);
    EXPECT_TRUE(text(err).empty());
}

}  // namespace
}  // namespace tool_test
#endif

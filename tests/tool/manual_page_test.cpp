// The manual page the packaging installs: made from the command table, so
// it names every command and option --help-all names, in sections of its
// own (no help text run together), and man-db reads it without a warning.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "tool/tool.h"
#include "tool_fixture.h"

namespace tool_test {
namespace {

// How the page writes a name: every '-' as troff's minus sign.
std::string Troff(std::string name) {
    for (std::size_t at = name.find('-'); at != std::string::npos; at = name.find('-', at + 2))
        name.replace(at, 1, "\\-");
    return name;
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

TEST(ManualPage, NamesEveryCommandAndOptionOfTheHelpInItsOwnSections) {
    const ToolRun page = RunCli({"--manual-page"});
    ASSERT_EQ(page.code, kExitOk) << page.err;
    const ToolRun help = RunCli({"--help-all"});
    ASSERT_EQ(help.code, kExitOk);

    EXPECT_EQ(page.out.rfind(".TH TRAILCFG\\-TOOL 1 ", 0), 0u);
    EXPECT_NE(page.out.find(".SH NAME\ntrailcfg\\-tool \\- show and generate"), std::string::npos);
    for (const char* leftover : {"Positionals:", "Subcommands:", "Options:", "OPTIONS:", "--help-all"})
        EXPECT_EQ(page.out.find(leftover), std::string::npos) << leftover;

    // A command is a line of its own in the help, followed by its description.
    const std::set<std::string> commands = Matches(help.out, std::regex("\\n([a-z][a-z0-9-]+)\\n  [A-Z]"));
    EXPECT_GE(commands.size(), 8u);
    for (const std::string& command : commands) {
        EXPECT_NE(page.out.find(".SS " + Troff(command)), std::string::npos) << command;
    }
    for (const std::string& option : Matches(help.out, std::regex("(--[a-z][a-z-]+)"))) {
        if (option == "--help" || option == "--help-all" || option == "--version") continue;
        EXPECT_NE(page.out.find("\\fB" + Troff(option) + "\\fR"), std::string::npos) << option;
    }
    EXPECT_NE(page.out.find(".SH \"EXIT CODES\""), std::string::npos);
}

#if !defined(_WIN32)
TEST(ManualPage, ManReadsItWithoutAWarning) {
    if (std::system("command -v lexgrog >/dev/null && command -v man >/dev/null") != 0)
        GTEST_SKIP() << "man-db is not installed";
    const testing_support::TempDir dir;
    const auto file = dir.path() / "trailcfg-tool.1";
    std::ofstream(file) << RunCli({"--manual-page"}).out;
    const std::string command = TRAILCFG_SOURCE_DIR "/scripts/check_manual_page.sh '" + file.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
#endif

}  // namespace
}  // namespace tool_test

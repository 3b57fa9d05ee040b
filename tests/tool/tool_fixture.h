// Runs trailcfg-tool command lines in-process and keeps the card folder and
// the input files apart, so "nothing was written" is a plain folder check.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "text/language.h"

namespace tool_test {

struct ToolRun {
    int code = -1;
    std::string out;   // the tool's own output (show, operators)
    std::string err;   // its error lines
    std::string diag;  // the stores' diagnostic lines
};

// RunTool with "trailcfg-tool" as argv[0], capturing all three outputs.
ToolRun RunCli(std::vector<std::string> args);

class ToolTest : public testing_support::FolderTest {
protected:
    void SetUp() override;

    // A folder standing for a card (created empty).
    std::filesystem::path card(const std::string& name = "card");
    // Writes text to an input file outside the cards and returns its path.
    std::string input(const std::string& name, const std::string& text);
    // Names of the files in a folder.
    static std::vector<std::string> filesIn(const std::filesystem::path& folder);
};

// Bytes of a file decoded with the byte transform (written out in the
// test helpers, independently of the production header).
std::vector<uint8_t> DecodedFile(const std::filesystem::path& path);
// Encodes plain record bytes and writes them as a file.
void WriteEncoded(const std::filesystem::path& path, std::vector<uint8_t> plain);

// A message text as the tool prints it on a terminal: the message boxes'
// "\r\n" line ends, and a lone "\r", become "\n".
std::string ConsoleLines(const TextPair& text, int language);

inline constexpr const char* kTime = "2026-03-04T05:06:07";

}  // namespace tool_test

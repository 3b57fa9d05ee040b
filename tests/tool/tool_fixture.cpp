/*
 * Runs the command-line tool in-process and collects its exit code, standard output, error lines
 * and diagnostic lines in one ToolRun. It also gives the ToolTest fixture its folder helpers and
 * reads and writes files through the test byte transform. RunCli builds a C-style argv over the
 * caller's strings, and ConsoleLines turns a message text into the line ends the terminal output
 * uses.
 */
#include "tool_fixture.h"

#include <sstream>
#include <utility>

#include "base/diag.h"
#include "base/file_fakes.h"
#include "tool/tool.h"

namespace tool_test {

ToolRun RunCli(std::vector<std::string> args) {
    // The program name goes in as argv[0], so callers pass only the arguments, and argc counts the
    // name too.
    args.insert(args.begin(), "trailcfg-tool");
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // argv holds pointers into the strings' own buffers, so args must not change until RunTool
    // returns.
    for (auto& arg : args) argv.push_back(arg.data());
    // A null entry after the last argument keeps the C convention argv[argc] == nullptr.
    argv.push_back(nullptr);
    std::ostringstream out, err;
    ToolRun run;
    {
        DiagCapture capture;
        run.code = RunTool(static_cast<int>(args.size()), argv.data(), out, err);
        // The text is read inside the block while the capture still exists.
        run.diag = capture.text();
    }
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string ConsoleLines(const TextPair& text, int language) {
    std::string lines = Tr(text, language);
    // Each '\r' is either dropped (when it starts "\r\n") or turned into '\n'. The search goes on
    // from the same position, which now holds '\n', so it cannot find that character again.
    // Example: "a\r\nb\rc" becomes "a\nb\nc".
    for (std::size_t at = lines.find('\r'); at != std::string::npos; at = lines.find('\r', at)) {
        if (lines.compare(at, 2, "\r\n") == 0) {
            lines.erase(at, 1);
        } else {
            lines[at] = '\n';
        }
    }
    return lines;
}

void ToolTest::SetUp() {
    // input() writes here, so input files never show up in a card folder made by card().
    std::filesystem::create_directory(dir_.path() / "inputs");
}

std::filesystem::path ToolTest::card(const std::string& name) {
    auto path = dir_.path() / name;
    std::filesystem::create_directories(path);
    return path;
}

std::string ToolTest::input(const std::string& name, const std::string& text) {
    const auto path = dir_.path() / "inputs" / name;
    testing_support::WriteAll(path, std::vector<uint8_t>(text.begin(), text.end()));
    return path.string();
}

std::vector<std::string> ToolTest::filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // directory_iterator yields entries in no set order, so the names are not sorted.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::vector<uint8_t> DecodedFile(const std::filesystem::path& path) {
    return file_fakes::DecodedCopy(testing_support::ReadAll(path));
}

void WriteEncoded(const std::filesystem::path& path, std::vector<uint8_t> plain) {
    testing_support::WriteAll(path, file_fakes::EncodedCopy(std::move(plain)));
}

}  // namespace tool_test

// trailcfg-tool: the command-line companion of trailcfg (see --help).
#include <string>
#include <vector>

#include "tool/console.h"
#include "tool/tool.h"

namespace {

int Run(int argc, char** argv) {
    try {
        tool::RouteDiagnosticsToConsole();
        const int code = RunTool(argc, argv, tool::ConsoleOut(), tool::ConsoleErr());
        tool::ConsoleOut().flush();
        return code;
    } catch (...) {
        // RunTool catches everything; this only guards the streams themselves.
        return kExitFailed;
    }
}

}  // namespace

#ifdef _WIN32
#include <filesystem>

// The wide command line, so that arguments outside the ANSI code page (a
// Chinese folder name) arrive intact; the tool works in UTF-8.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        const std::u8string text = std::filesystem::path(argv[i]).u8string();
        args.emplace_back(text.begin(), text.end());
    }
    std::vector<char*> pointers;
    pointers.reserve(args.size() + 1);
    for (std::string& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    return Run(argc, pointers.data());
}
#else
int main(int argc, char** argv) { return Run(argc, argv); }
#endif

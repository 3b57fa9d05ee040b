// The commands of trailcfg-tool. Each returns its exit code (ToolExit) or
// throws a ToolError that RunTool turns into one line on stderr.
#pragma once

#include <ostream>
#include <string>

namespace tool {

// ReadCfgBin(0) / ReadMenuDat() on DIR, as the pages' first openings call
// them; only the stores' diagnostic lines are printed.
int RunDumpCfg(const std::string& dir);
int RunDumpMenu(const std::string& dir);

struct ShowOptions {
    std::string file;
    bool json = false;
    int language = 1;     // captions: 0 Chinese, 1 English
    int cameraModel = 1;  // which Video Length list names the value
};
int RunShow(const ShowOptions& options, std::ostream& out);

struct GenerateOptions {
    std::string dir;
    std::string from;
    std::string time;     // empty: the PC clock
    int language = 1;     // of a rejection message (generate-4g) and of the card finding
    int cameraModel = 1;  // generate-menu
    bool checkCard = false;  // stop unless dir is the root of a FAT or exFAT card
};
int RunGenerate4g(const GenerateOptions& options, std::ostream& err);
int RunGenerateMenu(const GenerateOptions& options, std::ostream& err);

int RunOperators(int language, std::ostream& out);

}  // namespace tool

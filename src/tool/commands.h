// The commands of trailcfg-tool. Each returns its exit code (ToolExit) or
// throws a ToolError that RunTool turns into one line on stderr.
#pragma once

#include <ostream>
#include <string>

#include "settings/send_settings.h"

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

// The JSON of generate-4g (the shape show --json prints for a CFG.BIN),
// checked as the pages could hold it.
struct SendSetInput {
    SendSet record{};
    bool commandBox = false;  // "Do not use 22,60,61 command"
};
SendSetInput ReadSendSetInput(const std::string& path);

struct NetTestOptions {
    std::string from;
    int language = 1;
    bool sendTestMail = false;  // test-mail: also send one e-mail to Email Address1
    std::string caFile;         // tests only: trusted in place of the system store
};
// Log in to the mail or FTP server of the JSON's settings from this PC.
int RunTestMail(const NetTestOptions& options, std::ostream& out, std::ostream& err);
int RunTestFtp(const NetTestOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tool

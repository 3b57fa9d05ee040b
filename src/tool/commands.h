// The commands of trailcfg-tool. Each returns its exit code (ToolExit), with
// a failure of its work written to err (Fail); a bad argument or input found
// before the work starts is thrown as a ToolError, which RunTool writes.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "fleet/card_run.h"
#include "menu_dat/menu_record.h"
#include "profile/record_fields.h"
#include "base/local_time.h"
#include "cfg_bin/send_settings.h"
#include "tool/tool_error.h"

namespace tool {

// ReadCfgBin / ReadMenuDat on DIR, as the pages' first openings call
// them; only the stores' diagnostic lines are printed.
int RunDumpCfg(const std::string& dir);
int RunDumpMenu(const std::string& dir);

struct ShowOptions {
    std::string file;
    bool json = false;
    int language = 1;     // captions: 0 Chinese, 1 English
    int cameraModel = 1;  // which Video Length list names the value
    // Without it a password that is set reads "********" and --json
    // leaves the password keys out.
    bool withPasswords = false;
};
int RunShow(const ShowOptions& options, std::ostream& out, std::ostream& err);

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
    profile::CutKeys cuts;    // strings stored shorter than given, as the page stores them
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

struct ProfileOptions {
    std::string dir;
    std::string file;            // --to / --from
    bool withPasswords = false;  // export-profile
    GenerateOptions generate;    // generate-all: --time, --lang, --model
};
// Reads DIR's CFG.BIN and menu.dat as the pages' first openings do and
// saves them as one profile.
int RunExportProfile(const ProfileOptions& options, std::ostream& err);
// Checks a whole profile, then writes CFG.BIN and menu.dat into DIR.
int RunGenerateAll(const ProfileOptions& options, std::ostream& err);

struct FleetOptions {
    std::string from;     // the profile every camera shares
    std::string cameras;  // the camera list (CSV)
    std::string camera;   // --camera NAME: that camera's files into dir
    std::string dir;
    bool watch = false;   // --watch: onto each new memory card
    std::string report;   // empty: "<list>-report.csv" next to the list
    std::string time;     // empty: the PC clock at each write
    int language = 1;
    int cameraModel = 1;
    bool checkCard = false;
    int intervalMs = 1000;  // between two looks at the card volumes
    std::string cardsUnder;  // tests: only the card volumes mounted below this folder
};
// Checks the profile, the list and every camera's settings, then writes.
int RunFleet(const FleetOptions& options, std::ostream& out, std::ostream& err);
int WatchCards(fleet::RunSettings settings, const FleetOptions& options, std::ostream& out, std::ostream& err);
// Ends a running --watch after the current card (the Ctrl+C handler's step).
void RequestFleetStop();

// The steps that generate-all shares with generate-4g and generate-menu.
// What the pages take besides each field's range (the remote phone's characters).
void CheckSendSettings(const SendSet& record, const std::string& source);
// One line on err for each string stored shorter than the input gave it.
void ReportCuts(const profile::CutKeys& cuts, const std::string& source, std::ostream& err);
// Generation from the Send page's view of the record: CFG.BIN written and
// verified, or the rejection on err, or the failure to write. beforeWrite,
// when set, runs once every check has passed, just before the write; false
// writes nothing (a failure saying so).
StepResult Generate4g(const SendSet& record, bool commandBox, const LocalTime& time,
                      const GenerateOptions& options, std::ostream& err, const std::function<bool()>& beforeWrite = {});
// Checks what the camera page could not hold (a typed clock of mode Input
// outside its fields' ranges, clock mode 3); returns the zone to write: the
// PC's for -1, UTC+00 for one beyond the list.
int CheckMenuInput(const MenuRecord& record, int timeZoneIndex, const std::string& source);
// GenerateMenu into dir (time: the clock of mode Auto), or the failure.
StepResult WriteMenu(const MenuRecord& record, int timeZoneIndex, const LocalTime& time, const std::string& dir);

}  // namespace tool

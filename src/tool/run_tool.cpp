// The command line of trailcfg-tool: subcommands, their options, the one
// form of the tool's lines on stderr, and the catch that turns whatever a
// command throws into such a line and an exit code.
#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "net/connection_check.h"
#include "tool/commands.h"
#include "tool/manual_page.h"
#include "tool/tool.h"
#include "tool/tool_args.h"
#include "tool/tool_error.h"

namespace {

// Goes after the program name in the manual page's NAME line.
constexpr const char* kSummary = "show and generate a trail camera's CFG.BIN and menu.dat";

// The same text is the --help footer and the manual page's footer. For the page, its blank lines
// split it into paragraphs: "Exit codes:" opens a section of its own, and the two paragraphs after
// it fall under NOTES.
constexpr const char* kFooter =
    "Exit codes:\n"
    "  0  success\n"
    "  1  a read, write or verification failed (dump-*: the store did not accept the file)\n"
    "  2  generation rejected an entry; its message is on stderr\n"
    "  3  bad arguments, folder, file or JSON, or --check-card found that DIR is not the\n"
    "     root folder of a FAT or exFAT memory card; nothing was written\n"
    "test-mail / test-ftp: 0 the server accepted the login, 1 it did not (the cause\n"
    "and what to fix on stderr), 2 and 3 as above.\n"
    "\n"
    "The JSON of generate-4g / generate-menu has the shape that show --json prints for\n"
    "a CFG.BIN / menu.dat; missing keys keep the default record's values. generate-4g\n"
    "also takes \"commandBox\": true (\"Do not use 22,60,61 command\"); generate-menu takes\n"
    "\"timeZoneIndex\" 0..24 (missing or null: the PC's zone) and the clock mode from\n"
    "bits 0-1 of ClockCtrl (0 Auto: --time or the PC clock, 1 Input: the Clock* keys,\n"
    "2 Off: the Clock* keys as they are).\n"
    "\n"
    "A profile (export-profile, generate-all) is one JSON object holding both records:\n"
    "{\"version\": 1, \"sendSettings\": {...CFG.BIN...}, \"cameraMenu\": {...menu.dat...}}.\n"
    "Passwords are exported only with --with-passwords (the file is then readable by\n"
    "its owner only). generate-4g and generate-menu also read a profile's part.";

void AddLanguageOption(CLI::App& command, std::string& language, const char* what) {
    // IsMember rejects any value but en and zh during the parse; capture_default_str records the
    // value the field holds before parsing, so help and the manual page show it as the default.
    command.add_option("--lang", language, what)->check(CLI::IsMember({"en", "zh"}))->capture_default_str();
}

void AddCardCheckOption(CLI::App& command, bool& checkCard) {
    command.add_flag("--check-card", checkCard,
                     "write only into the root folder of a FAT or exFAT memory card; otherwise print what is "
                     "wrong and exit with 3");
}

// Every command's options, filled in by the parse; a command's pointer is
// null where the build does not offer it.
struct Commands {
    // Shared by dump-cfg and dump-menu, the only commands that bind it.
    std::string dir;
    // Every command's --lang writes here; RunChosen turns it into an index for the command that
    // runs.
    std::string language = "en";
    tool::ShowOptions show;
    // Holds the options of generate-4g and generate-menu, and also generate-all's --time, --model
    // and --check-card; sharing one struct works because only one command is parsed per run.
    tool::GenerateOptions generate;
    tool::NetTestOptions netTest;
    tool::ProfileOptions profile;
    tool::FleetOptions fleet;
    // Stays null for a command that AddCommands did not add, and for test-mail and test-ftp when
    // net checks are unavailable; Chosen treats null as not chosen.
    CLI::App* dumpCfg = nullptr;
    CLI::App* dumpMenu = nullptr;
    CLI::App* showCommand = nullptr;
    CLI::App* generate4g = nullptr;
    CLI::App* generateMenu = nullptr;
    CLI::App* testMail = nullptr;
    CLI::App* testFtp = nullptr;
    CLI::App* exportProfile = nullptr;
    CLI::App* generateAll = nullptr;
    CLI::App* fleetCommand = nullptr;
};

void AddDumpCfg(CLI::App& app, Commands& c) {
    c.dumpCfg = app.add_subcommand("dump-cfg", "Read DIR/CFG.BIN as the 4G setup does and print its diagnostic lines");
    // required makes the parse fail without DIR, so RunDumpCfg never runs without a folder.
    c.dumpCfg->add_option("DIR", c.dir, "folder holding CFG.BIN")->required();
}

void AddDumpMenu(CLI::App& app, Commands& c) {
    c.dumpMenu = app.add_subcommand("dump-menu", "Read DIR/menu.dat as the camera setup does and print its diagnostic lines");
    c.dumpMenu->add_option("DIR", c.dir, "folder holding menu.dat")->required();
}

void AddShow(CLI::App& app, Commands& c) {
    c.showCommand = app.add_subcommand("show", "Show a CFG.BIN (1320 bytes) or menu.dat (44 bytes), decoded");
    c.showCommand->add_option("FILE", c.show.file, "the file to show")->required();
    c.showCommand->add_flag("--json", c.show.json, "print a JSON object (the input shape of generate-4g / generate-menu)");
    c.showCommand->add_flag("--with-passwords", c.show.withPasswords,
                            "show the passwords (otherwise ******** where one is set; --json leaves them out)");
    AddLanguageOption(*c.showCommand, c.language, "language of the captions");
    // Range(0, 2) accepts only 0, 1 and 2; capture_default_str shows the value the options struct
    // starts with.
    c.showCommand->add_option("--model", c.show.cameraModel, "camera model index naming the Video Length (0, 1, 2)")
        ->check(CLI::Range(0, 2))
        ->capture_default_str();
}

void AddGenerate4g(CLI::App& app, Commands& c) {
    // DIR and --from land in generate rather than c.dir, since RunGenerate4g receives only the
    // GenerateOptions.
    tool::GenerateOptions& generate = c.generate;
    c.generate4g = app.add_subcommand("generate-4g", "Check the 4G settings and write DIR/CFG.BIN, verified");
    c.generate4g->add_option("DIR", generate.dir, "folder to write CFG.BIN into")->required();
    c.generate4g->add_option("--from", generate.from, "settings as JSON (shape of show --json of a CFG.BIN)")->required();
    c.generate4g->add_option("--time", generate.time, "generation time YYYY-MM-DDTHH:MM:SS (default: the PC clock)");
    AddLanguageOption(*c.generate4g, c.language, "language of a rejection message and of the card finding");
    AddCardCheckOption(*c.generate4g, generate.checkCard);
}

void AddGenerateMenu(CLI::App& app, Commands& c) {
    tool::GenerateOptions& generate = c.generate;
    c.generateMenu = app.add_subcommand("generate-menu", "Write DIR/menu.dat from the camera menu, verified");
    c.generateMenu->add_option("DIR", generate.dir, "folder to write menu.dat into")->required();
    c.generateMenu->add_option("--from", generate.from, "camera menu as JSON (shape of show --json of a menu.dat)")
        ->required();
    c.generateMenu->add_option("--time", generate.time, "clock for clock mode Auto, YYYY-MM-DDTHH:MM:SS (default: the PC clock)");
    c.generateMenu->add_option("--model", generate.cameraModel, "camera model index (0, 1, 2) for the defaults")
        ->check(CLI::Range(0, 2))
        ->capture_default_str();
    AddLanguageOption(*c.generateMenu, c.language, "language of the card finding");
    AddCardCheckOption(*c.generateMenu, generate.checkCard);
}

void AddNetOptions(CLI::App& command, Commands& c) {
    // test-mail and test-ftp both write into netTest; only one of them is parsed per run.
    command.add_option("--from", c.netTest.from, "settings as JSON (shape of show --json of a CFG.BIN)")->required();
    AddLanguageOption(command, c.language, "language of the result");
    // Tests only: a self-made certificate of a local server.
    command.add_option("--ca-file", c.netTest.caFile)->group("");
}

void AddTestMail(CLI::App& app, Commands& c) {
    // Without net checks the command is not added and c.testMail stays null, so neither --help nor
    // the manual page lists it.
    if (!net::ChecksAvailable()) return;
    c.testMail = app.add_subcommand("test-mail", "Log in to the outgoing mail server of the settings; send nothing");
    AddNetOptions(*c.testMail, c);
    c.testMail->add_flag("--send-test-mail", c.netTest.sendTestMail,
                         "after the login, send one short e-mail to Email Address1");
}

void AddTestFtp(CLI::App& app, Commands& c) {
    if (!net::ChecksAvailable()) return;
    c.testFtp = app.add_subcommand("test-ftp", "Log in to the FTP server of the settings, check the upload folder");
    AddNetOptions(*c.testFtp, c);
}

void AddExportProfile(CLI::App& app, Commands& c) {
    tool::ProfileOptions& profile = c.profile;
    c.exportProfile = app.add_subcommand("export-profile", "Save DIR's CFG.BIN and menu.dat as one profile (JSON)");
    c.exportProfile->add_option("DIR", profile.dir, "card folder holding CFG.BIN and menu.dat")->required();
    c.exportProfile->add_option("--to", profile.file, "the profile file to write")->required();
    c.exportProfile->add_flag("--with-passwords", profile.withPasswords,
                              "include the access point, mail, MMS, cloud and FTP passwords");
}

void AddGenerateAll(CLI::App& app, Commands& c) {
    tool::ProfileOptions& profile = c.profile;
    c.generateAll = app.add_subcommand("generate-all", "Write DIR/CFG.BIN and DIR/menu.dat from a profile, verified");
    // The folder and the profile file go into profile, while --time, --model and --check-card go
    // into c.generate; RunChosen copies c.generate into profile.generate before running.
    c.generateAll->add_option("DIR", profile.dir, "folder to write both files into")->required();
    c.generateAll->add_option("--from", profile.file, "the profile (as export-profile writes it)")->required();
    c.generateAll->add_option("--time", c.generate.time, "generation time YYYY-MM-DDTHH:MM:SS (default: the PC clock)");
    AddLanguageOption(*c.generateAll, c.language, "language of a rejection message");
    c.generateAll->add_option("--model", c.generate.cameraModel, "camera model index (0, 1, 2) for the menu defaults")
        ->check(CLI::Range(0, 2))
        ->capture_default_str();
    AddCardCheckOption(*c.generateAll, c.generate.checkCard);
}

void AddFleet(CLI::App& app, Commands& c) {
    tool::FleetOptions& f = c.fleet;
    CLI::App* cmd = app.add_subcommand("fleet", "Set up the cameras of a list from one profile: one camera into DIR, "
                                                "or each new memory card in turn (--watch)");
    c.fleetCommand = cmd;
    cmd->add_option("--from", f.from, "the profile every camera shares")->required();
    cmd->add_option("--cameras", f.cameras, "the camera list (CSV: name, serial, longitude, latitude, sim)")->required();
    auto* camera = cmd->add_option("--camera", f.camera, "write this camera's files into DIR");
    auto* dir = cmd->add_option("DIR", f.dir, "folder for --camera");
    auto* watch = cmd->add_flag("--watch", f.watch, "wait for memory cards and write the next camera onto each new one");
    // The parse enforces these: --camera needs DIR and cannot come with --watch, DIR needs
    // --camera, and below, --report needs --watch.
    camera->needs(dir)->excludes(watch);
    dir->needs(camera);
    cmd->add_option("--report", f.report, "the report (default: LIST-report.csv next to the list)")->needs(watch);
    cmd->add_option("--time", f.time, "clock for clock mode Auto and the 4G stamp, YYYY-MM-DDTHH:MM:SS "
                                      "(default: the PC clock at each write)");
    AddLanguageOption(*cmd, c.language, "language of the progress lines and messages");
    cmd->add_option("--model", f.cameraModel, "camera model index (0, 1, 2); model 2 takes no CFG.BIN")
        ->check(CLI::Range(0, 2))
        ->capture_default_str();
    AddCardCheckOption(*cmd, f.checkCard);
    // Accepts 10 to 10000; the empty group hides this option and --cards-under from help and the
    // manual page.
    cmd->add_option("--interval-ms", f.intervalMs, "")->check(CLI::Range(10, 10000))->group("");
    cmd->add_option("--cards-under", f.cardsUnder, "")->group("");
    // Runs when the parse is done with this subcommand and covers the case the needs/excludes
    // rules leave open. Example: "fleet --from p.json --cameras c.csv" has neither --camera nor
    // --watch and is rejected here; ValidationError is a ParseError, so ParseAndRun reports it as
    // bad input.
    cmd->callback([cmd, &f] {
        if (!f.watch && f.camera.empty()) throw CLI::ValidationError(cmd->get_name(), "give --camera NAME DIR or --watch");
    });
}

void AddOperators(CLI::App& app, Commands& c) {
    // No pointer is kept: RunChosen runs operators when no other command was parsed.
    auto* operators = app.add_subcommand("operators", "Print the built-in operator table as CSV");
    AddLanguageOption(*operators, c.language, "language of country and operator names");
}

struct CommandEntry {
    std::string_view name;
    // Registers the command and its options on the app, binding them to fields of Commands.
    void (*add)(CLI::App&, Commands&);
};

// In the order --help lists them.
constexpr CommandEntry kCommandTable[] = {
    {"dump-cfg", AddDumpCfg},
    {"dump-menu", AddDumpMenu},
    {"show", AddShow},
    {"generate-4g", AddGenerate4g},
    {"generate-menu", AddGenerateMenu},
    {"test-mail", AddTestMail},
    {"test-ftp", AddTestFtp},
    {"export-profile", AddExportProfile},
    {"generate-all", AddGenerateAll},
    {"fleet", AddFleet},
    {"operators", AddOperators},
};

// A command line that starts with a command's name needs that command only;
// anything else (no command, --help, --version, a misspelt name) gets all of
// them, so that the help and the errors are the same. A command then runs
// without building and freeing every other command's options.
void AddCommands(CLI::App& app, Commands& c, int argc, char** argv) {
    // The first word after the program name; with no arguments, first is empty and matches no
    // command.
    const std::string_view first = argc > 1 ? argv[1] : "";
    // Only an exact match counts: "show FILE" adds the show command alone, while "--help", "shw"
    // or no argument runs every adder in the table.
    const bool one = std::any_of(std::begin(kCommandTable), std::end(kCommandTable),
                                 [&](const CommandEntry& entry) { return entry.name == first; });
    for (const CommandEntry& entry : kCommandTable) {
        if (!one || entry.name == first) entry.add(app, c);
    }
}

// parsed() is true only for the subcommand that appeared on the command line.
bool Chosen(const CLI::App* command) { return command != nullptr && command->parsed(); }

int RunChosen(Commands& c, std::ostream& out, std::ostream& err) {
    // One index serves every command's options; fleet receives it only in its own branch below.
    const int languageIndex = tool::LanguageIndexOf(c.language);
    c.show.language = languageIndex;
    c.generate.language = languageIndex;
    c.netTest.language = languageIndex;
    if (Chosen(c.dumpCfg)) return tool::RunDumpCfg(c.dir);
    if (Chosen(c.dumpMenu)) return tool::RunDumpMenu(c.dir);
    if (Chosen(c.showCommand)) return tool::RunShow(c.show, out, err);
    if (Chosen(c.generate4g)) return tool::RunGenerate4g(c.generate, err);
    if (Chosen(c.generateMenu)) return tool::RunGenerateMenu(c.generate, err);
    if (Chosen(c.testMail)) return tool::RunTestMail(c.netTest, out, err);
    if (Chosen(c.testFtp)) return tool::RunTestFtp(c.netTest, out, err);
    if (Chosen(c.exportProfile)) return tool::RunExportProfile(c.profile, err);
    // generate-all's --time, --model and --check-card were bound to c.generate, so copying it,
    // with the language set above, passes them into the profile run.
    if (Chosen(c.generateAll)) {
        c.profile.generate = c.generate;
        return tool::RunGenerateAll(c.profile, err);
    }
    if (Chosen(c.fleetCommand)) {
        c.fleet.language = languageIndex;
        return tool::RunFleet(c.fleet, out, err);
    }
    // Reached only for operators, since exactly one subcommand is required and each other parsed
    // command returns above.
    return tool::RunOperators(languageIndex, out);
}

int ParseAndRun(int argc, char** argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Shows and generates the trail camera's CFG.BIN (4G settings) and menu.dat (camera menu).",
                 "trailcfg-tool"};
    // Exactly one subcommand is required; a line without one fails the parse, which lets RunChosen
    // treat its last case as operators.
    app.require_subcommand(1);
    // "/x" is a path here, never an option (CLI11 takes it for one on Windows).
    app.allow_windows_style_options(false);
    app.footer(kFooter);
    app.set_version_flag("--version", "trailcfg-tool " TRAILCFG_VERSION, "Print the program version");
    app.set_help_all_flag("--help-all", "Print the help of every command");

    Commands commands;
    // Commands are added before the manual-page check: "--manual-page" is no command name, so
    // AddCommands adds every command and the page lists all of them.
    AddCommands(app, commands, argc, argv);
    // The packaging's manual page; not listed in --help.
    if (argc == 2 && std::string_view(argv[1]) == "--manual-page") {
        out << tool::ManualPage(app, kSummary, "trailcfg " TRAILCFG_VERSION, kFooter);
        return kExitOk;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 signals --help, --help-all and --version with a ParseError of exit code 0;
        // app.exit prints their text to out and returns that code.
        if (e.get_exit_code() == 0) return app.exit(e, out, err);  // --help
        // Any other parse error, the fleet callback's included, becomes one tool line on err with
        // kExitBadInput.
        return tool::Fail(err, kExitBadInput, std::string(e.what()) + " (see --help)");
    }
    return RunChosen(commands, out, err);
}

}  // namespace

namespace tool {

// Escaped, because a library, a file or a folder name may have put anything into it.
void ToolLine(std::ostream& err, std::string_view message) {
    // Each call writes the prefixed message, passed through TerminalSafe as a whole, followed by
    // one newline.
    err << TerminalSafe("trailcfg-tool: " + std::string(message), TerminalBreaks::Join) << '\n';
}

}  // namespace tool

int RunTool(int argc, char** argv, std::ostream& out, std::ostream& err) {
    try {
        // ToolError brings its own exit code (BadInput from ReadJsonFile, for one), which Fail
        // returns after writing the message.
        return ParseAndRun(argc, argv, out, err);
    } catch (const tool::ToolError& e) {
        return tool::Fail(err, e.exitCode(), e.what());
    } catch (const std::exception& e) {
        // Any other exception is reported as an internal error with kExitFailed, the code main
        // also returns when the streams themselves throw.
        return tool::Fail(err, kExitFailed, std::string("internal error: ") + e.what());
    } catch (...) {
        return tool::Fail(err, kExitFailed, "internal error");
    }
}

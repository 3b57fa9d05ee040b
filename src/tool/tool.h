// trailcfg-tool: the command-line companion of trailcfg. It shows what a
// card's CFG.BIN or menu.dat holds and generates both files headlessly from
// JSON, with the same checks and the same write-and-verify as the pages.
#pragma once

#include <ostream>

// Exit codes of every command.
enum ToolExit : int {
    kExitOk = 0,
    kExitFailed = 1,    // read, write or verification failed
    kExitRejected = 2,  // generation rejected an entry (its message on stderr)
    kExitBadInput = 3,  // bad arguments, folder, file or JSON
};

// Runs one command line. The tool's own output goes to out, its error lines
// to err; the stores' diagnostic lines go through the diagnostic sink
// (standard output by default). Never throws.
int RunTool(int argc, char** argv, std::ostream& out, std::ostream& err);

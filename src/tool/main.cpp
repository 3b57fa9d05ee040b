// trailcfg-tool: the command-line companion of trailcfg (see --help).
#include <iostream>

#include "tool/tool.h"

int main(int argc, char** argv) {
    try {
        return RunTool(argc, argv, std::cout, std::cerr);
    } catch (...) {
        // RunTool catches everything; this only guards the streams themselves.
        return kExitFailed;
    }
}

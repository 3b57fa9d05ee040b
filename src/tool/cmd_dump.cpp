#include "menu_dat/menu_store.h"
#include "cfg_bin/cfg_bin_store.h"
#include "base/save_dir.h"
#include "tool/commands.h"
#include "tool/tool.h"
#include "tool/tool_args.h"

namespace tool {

int RunDumpCfg(const std::string& dir) {
    CheckSaveDir(dir);
    g_strSaveDir = dir;
    return ReadCfgBin(0) == 1 ? kExitOk : kExitFailed;
}

int RunDumpMenu(const std::string& dir) {
    CheckSaveDir(dir);
    g_strSaveDir = dir;
    // The first opening of the camera page reads before any clock was saved,
    // so the saved-clock check is skipped.
    g_sSavedClock = SavedClock{};
    return ReadMenuDat() == 1 ? kExitOk : kExitFailed;
}

}  // namespace tool

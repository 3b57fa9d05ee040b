#include "menu_dat/menu_store.h"
#include "cfg_bin/cfg_bin_store.h"
#include "base/save_dir.h"
#include "tool/commands.h"
#include "tool/tool.h"
#include "tool/tool_args.h"

namespace tool {

int RunDumpCfg(const std::string& dir) {
    CheckSaveDir(dir);
    SendSet record{};
    return ReadCfgBin(Utf8Path(dir), record) == 1 ? kExitOk : kExitFailed;
}

int RunDumpMenu(const std::string& dir) {
    CheckSaveDir(dir);
    // The first opening of the camera page reads before any clock was saved,
    // so the saved-clock check is skipped.
    MenuRecord record{};
    int zone = 0;
    return ReadMenuDat(Utf8Path(dir), record, zone, SavedClock{}) == 1 ? kExitOk : kExitFailed;
}

}  // namespace tool

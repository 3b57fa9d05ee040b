// The resources of trailcfg.exe (res/trailcfg.rc) and the window icons.
#pragma once

#include "frontends/win32/win32_api.h"
#include "frontends/win32/win32_resource_ids.h"

namespace ui {

// Sets the big and the small icon of a window for its DPI: the program's
// icon resource, or the camera drawn in code where the program has none
// (test programs).
void SetWindowIcons(HWND window, int dpi);

}  // namespace ui

/*
 * Sets a window's big and small icons at 32 and 16 pixels scaled to its DPI. Each size comes from
 * the icon resource or, when the module has none, from the camera drawn in code. Icons are cached
 * per pixel size in a map that is never cleared, so windows of the same DPI share the handles.
 */
#include "frontends/win32/win32_resources.h"

#include <map>
#include <utility>

#include "frontends/win32/win32_fonts.h"
#include "frontends/win32/win32_pictures.h"

namespace ui {

namespace {

// Icons live as long as the program: windows of the same DPI share them.
HICON IconOfSize(int size) {
    static std::map<int, HICON> icons;
    if (const auto found = icons.find(size); found != icons.end()) return found->second;
    auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(TRAILCFG_ICON_ID),
                                              IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    // A null from both sources is cached too, so neither is tried again for that size.
    if (icon == nullptr) icon = CreateCameraIcon(size);
    icons.emplace(size, icon);
    return icon;
}

}  // namespace

void SetWindowIcons(HWND window, int dpi) {
    if (window == nullptr) return;
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(IconOfSize(ScaleForDpi(32, dpi))));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(IconOfSize(ScaleForDpi(16, dpi))));
}

}  // namespace ui

// The program's own pictures drawn with GDI: the Main window's logo and the
// window icon (a trail camera in camouflage green with its lens and infrared
// flash), the same pictures the Qt front end draws.
#pragma once

#include <vector>

#include "frontends/win32/win32_api.h"

namespace ui {

// The logo's size at 96 DPI, and where its visible region goes in the dialog.
constexpr int kLogoWidth = 360;
constexpr int kLogoHeight = 52;
constexpr int kLogoOffsetX = 24;
constexpr int kLogoOffsetY = 10;
constexpr int kLogoRegionWidth = 340;
constexpr int kLogoRegionHeight = 72;

// The logo as a 24-bit DIB section, kLogoWidth x kLogoHeight scaled to the
// DPI. The caller deletes it.
HBITMAP CreateLogoBitmap(int dpi);

// The camera drawn into a 32-bit top-down BGRA buffer of size x size pixels,
// transparent around it.
std::vector<unsigned char> DrawIconPixels(int size);
// An icon of that picture (the caller destroys it).
HICON CreateCameraIcon(int size);

}  // namespace ui

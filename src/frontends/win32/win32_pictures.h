// The program's own pictures drawn with GDI: the Main window's logo and the
// window icon, the camera of ui/logo.h as the Qt front end draws it too.
#pragma once

#include <vector>

#include "frontends/win32/win32_api.h"
#include "ui/logo.h"

namespace ui {

// The logo of ui/logo.h with its words in a language (0 Chinese, 1
// English) as a 24-bit DIB section, its size scaled to the DPI. The caller
// deletes it.
HBITMAP CreateLogoBitmap(int dpi, int language);

// The camera drawn into a 32-bit top-down BGRA buffer of size x size pixels,
// transparent around it.
std::vector<unsigned char> DrawIconPixels(int size);
// An icon of that picture (the caller destroys it).
HICON CreateCameraIcon(int size);

}  // namespace ui

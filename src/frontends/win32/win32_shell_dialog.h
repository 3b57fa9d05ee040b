// What the file and folder choosers share about the system's file dialog
// (IFileDialog): its start folder, and showing it for one chosen path.
#pragma once

#include <optional>
#include <string>

#include "frontends/win32/win32_api.h"

namespace ui {

// Opens the dialog in `folder` when that names a folder the shell knows.
void SetStartFolder(IFileDialog& dialog, const std::wstring& folder);

// Shows the dialog; the chosen file system path, or nothing when cancelled.
std::optional<std::wstring> ShowForPath(IFileDialog& dialog, HWND owner);

}  // namespace ui

// Names for screen readers (Narrator, NVDA) beyond what they read from the
// label before a field: an explicit name through the system's annotation
// service, so a field without a label of its own is still named.
#pragma once

#include <string>

#include "frontends/win32/win32_api.h"

namespace ui {

// Sets (or with an empty name, clears) the name a screen reader says.
// Does nothing where the service is missing (COM not started, old Wine).
void SetAccessibleName(HWND window, const std::wstring& name);
void ClearAccessibleNames(HWND window);

}  // namespace ui

// Texts of the window system's own boxes that the pages show: the button of
// a message box (Qt's translations give the rest of its own texts).
#pragma once

#include "text/language.h"

namespace txt {

inline constexpr TextPair kOkButton{"确定", "OK"};

}  // namespace txt

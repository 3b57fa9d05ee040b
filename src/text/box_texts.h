// Texts of the window system's own boxes that the pages show: the button of
// a message box (Qt's translations give the rest of its own texts).
#pragma once

#include "text/language.h"

namespace txt {

inline constexpr TextPair kOkButton{"确定", "OK"};
// The buttons of a Yes/No question.
inline constexpr TextPair kYes{"是", "Yes"};
inline constexpr TextPair kNo{"否", "No"};

}  // namespace txt

// The interface language the windows show: one process-wide index that
// selects one text of every two-language pair. It is held here, above the
// core, whose functions take the language as an argument.
#pragma once

#include "text/language.h"

// 0 = Chinese, 1 = English. 1 until the Main window first opens.
inline int g_iLanguage = 1;

// The text of a pair in the interface language.
inline const char* Tr(const TextPair& pair) { return Tr(pair, g_iLanguage); }

// The two interface languages: every text is a pair, and the language
// (0 = Chinese, 1 = English) selects one of them.
#pragma once

#include <string_view>

struct TextPair {
    const char* zh;  // UTF-8
    const char* en;
};

inline const char* Tr(const TextPair& pair, int language) { return language == 0 ? pair.zh : pair.en; }

// Whether a POSIX locale name ("zh_CN.UTF-8", "zh_CN@...", "zh_TW", "C")
// means Chinese as used in the People's Republic of China.
bool IsChinesePrcLocaleName(std::string_view name);
// The start-up choice: 0 for Chinese (PRC), else 1.
inline int StartLanguageIndex(bool chinesePrc) { return chinesePrc ? 0 : 1; }

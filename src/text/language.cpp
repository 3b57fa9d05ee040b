#include "text/language.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

bool IsChinesePrcLocaleName(std::string_view name) {
    // "zh_CN", optionally followed by ".codeset" or "@modifier".
    if (name.substr(0, 5) != "zh_CN") return false;
    return name.size() == 5 || name[5] == '.' || name[5] == '@';
}

bool SystemLanguageIsChinesePrc() {
#ifdef _WIN32
    // Chinese (PRC) only; Taiwan (0x0404), Hong Kong and the rest are not.
    return GetSystemDefaultLangID() == 0x0804;
#else
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return IsChinesePrcLocaleName(value);
    }
    return false;
#endif
}

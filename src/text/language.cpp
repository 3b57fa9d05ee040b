#include "text/language.h"


bool IsChinesePrcLocaleName(std::string_view name) {
    // "zh_CN", optionally followed by ".codeset" or "@modifier".
    if (name.substr(0, 5) != "zh_CN") return false;
    return name.size() == 5 || name[5] == '.' || name[5] == '@';
}

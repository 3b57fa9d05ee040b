// A message text in one language with its "%s" filled in, as the pages and
// the tool show it; the tests build what they expect from the text constants.
#pragma once

#include <string>

#include "text/language.h"

namespace testing_support {

inline std::string FilledText(const TextPair& text, int language, const std::string& value) {
    std::string filled = Tr(text, language);
    if (const std::size_t at = filled.find("%s"); at != std::string::npos) filled.replace(at, 2, value);
    return filled;
}

}  // namespace testing_support

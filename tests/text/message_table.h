// A table of texts against their literal bytes in both languages: each text
// is written out once, here in tests/text/; every other test names the
// constant.
#pragma once

#include <gtest/gtest.h>

#include "text/language.h"

namespace text_test {

struct MessageCase {
    const TextPair* pair;
    const char* zh;
    const char* en;
};

template <std::size_t N>
void ExpectTexts(const MessageCase (&table)[N]) {
    for (const MessageCase& c : table) {
        EXPECT_STREQ(Tr(*c.pair, 0), c.zh);
        EXPECT_STREQ(Tr(*c.pair, 1), c.en);
    }
}

}  // namespace text_test

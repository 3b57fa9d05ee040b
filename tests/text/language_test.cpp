/*
 * Checks which locale names IsChinesePrcLocaleName accepts: zh_CN alone, or followed by a codeset
 * or a modifier.
 */
#include "text/language.h"

#include <gtest/gtest.h>

namespace {

struct LocaleCase {
    const char* name;
    bool chinesePrc;
};

TEST(LocaleChoice, OnlyZhCnWithOptionalCodesetOrModifierIsChinesePrc) {
    const LocaleCase cases[] = {
        {"zh_CN", true},   {"zh_CN.UTF-8", true}, {"zh_CN.GB18030", true},
        {"zh_CN@x", true}, {"zh_TW", false},      {"zh_HK", false},
        {"zh", false},     {"zh_CNX", false},     {"en_US.UTF-8", false},
        {"C", false},      {"", false},
    };
    // The name is printed in quotes so that a failure on the empty name is visible.
    for (const LocaleCase& c : cases)
        EXPECT_EQ(IsChinesePrcLocaleName(c.name), c.chinesePrc) << '"' << c.name << '"';
}

}  // namespace

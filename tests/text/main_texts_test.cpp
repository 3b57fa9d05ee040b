/*
 * Pins the logo's tagline in both languages and its program name, which is the same in both.
 */
#include "text/main_texts.h"

#include <gtest/gtest.h>

#include "text/message_table.h"

namespace {

using text_test::MessageCase;

// The logo's words, byte for byte.
const MessageCase kMessages[] = {
    {&txt::kLogoLine, "野外相机设置", "trail camera setup"},
};

TEST(MainTexts, LogoWordsMatchTheirTextsInBothLanguages) {
    text_test::ExpectTexts(kMessages);
    EXPECT_STREQ(txt::kLogoName, "trailcfg");
}

}  // namespace

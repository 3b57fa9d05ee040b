#include "text/box_texts.h"

#include <gtest/gtest.h>

#include "text/message_table.h"

namespace {

using text_test::MessageCase;

// The buttons of the message boxes, byte for byte.
const MessageCase kMessages[] = {
    {&txt::kOkButton, "确定", "OK"},
    {&txt::kYes, "是", "Yes"},
    {&txt::kNo, "否", "No"},
};

TEST(BoxTexts, EachMatchesItsTextInBothLanguages) { text_test::ExpectTexts(kMessages); }

}  // namespace

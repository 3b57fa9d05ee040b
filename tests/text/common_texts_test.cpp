#include "text/common_texts.h"

#include <gtest/gtest.h>

#include "text/message_table.h"

namespace {

using text_test::MessageCase;

// The message box captions and the messages several pages show, byte for byte (the success text is in the
// generation table of texts_4g_test.cpp).
const MessageCase kMessages[] = {
    {&txt::kWarning, "警告", "Warning"},
    {&txt::kNotice, "通知", "Notice"},
    {&txt::kGenerateWriteFailed, "未生成配置文件！\r\n无法写入保存路径。",
     "Generate failed!\r\nThe file could not be written to the save path."},
    {&txt::kInputOutOfRange, "输入内容超出范围！", "The input is out of range!"},
};

TEST(CommonTexts, EachMatchesItsTextInBothLanguages) { text_test::ExpectTexts(kMessages); }

}  // namespace

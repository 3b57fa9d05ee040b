/*
 * Checks the time-zone captions against the form computed for each index. It also checks the
 * factory-default success message in both languages.
 */
#include "text/camera_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "text/message_table.h"

TEST(TimeZoneCaption, EveryIndexOfTheList) {
    ASSERT_EQ(txt::kTimeZoneCount, 25);
    for (int index = 0; index < txt::kTimeZoneCount; ++index) {
        // Index 12 is UTC+00 and each step is one hour. Index 20 therefore gives an offset of 8,
        // written UTC+08, and index 0 gives UTC-12.
        const int offset = index - 12;
        // Offsets below 10 are zero-padded to two digits, so 5 becomes "05".
        const std::string digits = (std::abs(offset) < 10 ? "0" : "") + std::to_string(std::abs(offset));
        EXPECT_EQ(txt::TimeZoneCaption(index), (offset < 0 ? "UTC-" : "UTC+") + digits) << index;
    }
    EXPECT_EQ(txt::TimeZoneCaption(0), "UTC-12");
    EXPECT_EQ(txt::TimeZoneCaption(12), "UTC+00");
    EXPECT_EQ(txt::TimeZoneCaption(20), "UTC+08");
    EXPECT_EQ(txt::TimeZoneCaption(24), "UTC+12");
    // Indexes outside 0..24 give an empty caption. This includes 25 to 31, which lie past the
    // 25-entry list.
    for (int index : {-1, 25, 31}) EXPECT_EQ(txt::TimeZoneCaption(index), "") << index;
}

TEST(CameraMessages, DefaultSuccessInBothLanguages) {
    const text_test::MessageCase messages[] = {
        {&txt::kDefaultSuccess, "出厂设置完成，成功生成配置文件!", "Default setting and generate success!"},
    };
    text_test::ExpectTexts(messages);
}

// The one writer of the records' string fields: characters as the unit,
// bounded by the field, never a character cut in two.
#include "base/string_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "base/utf8.h"

namespace {

struct WriteCase {
    std::string_view text;
    std::size_t chars;
    std::string_view stored;
};

}  // namespace

TEST(CopyToField, CountsCharactersBoundedByTheField) {
    const std::string longAscii(40, 'a');
    const WriteCase cases[] = {
        {"", 8, ""},
        {"abc", 8, "abc"},
        {"abcdefghij", 4, "abcd"},                  // the character limit
        {longAscii, 100, std::string_view(longAscii).substr(0, 8)},  // the field's 8 bytes before its NUL
        {std::string_view("ab\0cd", 5), 8, "ab"},   // up to a NUL in the text
        {"\xE4\xB8\xAD\xE6\x96\x87xy", 2, "\xE4\xB8\xAD\xE6\x96\x87"},  // 2 characters, 6 bytes
        {"abcdefg\xE4\xB8\xAD", 8, "abcdefg"},      // the 8th character does not fit whole
        {"\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", 9, "\xE4\xB8\xAD\xE4\xB8\xAD"},
    };
    for (const WriteCase& c : cases) {
        char field[9];
        std::memset(field, 'X', sizeof field);
        const std::size_t length = CopyToField(field, c.text, c.chars);
        EXPECT_EQ(std::string_view(field, length), c.stored) << c.text;
        EXPECT_EQ(length, c.stored.size());
        for (std::size_t i = length; i < sizeof field; ++i) EXPECT_EQ(field[i], '\0') << c.text << " byte " << i;
    }
}

TEST(CopyToField, AsciiWithinTheLimitIsCopiedByteForByte) {
    char field[61];
    const std::string apn = "internet.example.com";
    EXPECT_EQ(CopyToField(field, apn), apn.size());
    EXPECT_EQ(FieldText(field), apn);
    const std::string sixty(60, 'x');
    EXPECT_EQ(CopyToField(field, sixty, 59), 59u);  // the stored width, below the typing limit
    EXPECT_EQ(FieldText(field), sixty.substr(0, 59));
}

TEST(Utf8, WholeCharsWithin) {
    const std::string_view zh = "\xE4\xB8\xAD\xE6\x96\x87";
    EXPECT_EQ(WholeCharsWithin(zh, 6), zh);
    EXPECT_EQ(WholeCharsWithin(zh, 5), zh.substr(0, 3));
    EXPECT_EQ(WholeCharsWithin(zh, 2), "");
    EXPECT_EQ(CharCount(zh), 2);
    EXPECT_EQ(FirstChars(zh, 1), zh.substr(0, 3));
}

/*
 * Pins every text of the camera-list reader and the card run to its exact bytes in both languages.
 * kListAtColumn and kListAtLine take their line, column and detail as %s strings. Every text that
 * holds a placeholder holds the same number of them in Chinese and in English, so one format call
 * serves either language.
 */
#include "text/fleet_texts.h"

#include <gtest/gtest.h>

#include "text/message_table.h"

namespace {

using text_test::MessageCase;

// Every text of the camera list and the card run, byte for byte.
const MessageCase kMessages[] = {
    {&txt::kListAtColumn, "第%s行，%s列：%s", "Line %s, column %s: %s"},
    {&txt::kListAtLine, "第%s行：%s", "Line %s: %s"},
    {&txt::kListUnreadable, "无法读取相机列表。", "The camera list could not be read."},
    {&txt::kListNotUtf8, "相机列表不是UTF-8文本。", "The camera list is not UTF-8 text."},
    {&txt::kListNoCameras, "相机列表中没有相机。", "The camera list holds no camera."},
    {&txt::kListUnclosedQuote, "第%s行的引号没有结束。", "The quote on line %s is never closed."},
    {&txt::kListUnknownColumn, "未知的列；列名为name、serial、longitude、latitude、sim",
     "unknown column; the columns are name, serial, longitude, latitude, sim"},
    {&txt::kListRepeatedColumn, "此列出现了两次", "this column is there twice"},
    {&txt::kListMissingColumn, "缺少此列（name和serial是必需的）", "the column is missing (name and serial are needed)"},
    {&txt::kListFieldCount, "此行有%s个字段，标题行有%s个", "the row has %s fields, the header %s"},
    {&txt::kListEmptyName, "每台相机都需要一个名称", "every camera needs a name"},
    {&txt::kListBadSerial, "编号为4个字符，每个为0–9或A–Z", "the serial number is 4 characters, each 0-9 or A-Z"},
    {&txt::kListBadLongitude,
     "经度写作方向、度、分、秒（E 120 05 06，W为西），或写作十进制度数（-120.085）；最大180度",
     "a longitude is a direction, degrees, minutes and seconds (E 120 05 06, W for west) or decimal degrees "
     "(-120.085); at most 180 degrees"},
    {&txt::kListBadLatitude,
     "纬度写作方向、度、分、秒（N 30 15 00，S为南），或写作十进制度数（-30.25）；最大90度",
     "a latitude is a direction, degrees, minutes and seconds (N 30 15 00, S for south) or decimal degrees "
     "(-30.25); at most 90 degrees"},
    {&txt::kListBadSim, "SIM卡号最多%s位数字", "the SIM number is at most %s digits"},
    {&txt::kListRepeatedName, "此名称已在第%s行使用", "the name is already used on line %s"},
    {&txt::kListRepeatedSerial, "此编号已在第%s行使用", "the serial number is already used on line %s"},
};

// The comparison is byte for byte, so changes fail the test: a dropped placeholder, a changed
// full-width comma or colon, or an ASCII hyphen in place of the Chinese serial rule's en dash in
// 0–9.
TEST(FleetTexts, EachMatchesItsTextInBothLanguages) { text_test::ExpectTexts(kMessages); }

}  // namespace

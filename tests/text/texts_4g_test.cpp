/*
 * Checks the generation messages, the send-channel list and the other drop-down lists, and the
 * field captions, in both languages. The lists are built for one language at a time and compared
 * whole. The caption functions take a stored field value and a language and return a text, or null
 * for a value no caption covers. The parameter page's channel list leaves out MMS, while the
 * underlying block keeps it at position 1. On that page a list position and a stored value can
 * therefore differ: the camera cloud is stored as 4 but listed at position 3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/common_texts.h"
#include "text/field_captions.h"
#include "text/generate_texts.h"
#include "text/message_table.h"
#include "text/param_texts.h"
#include "text/send_texts.h"

namespace {

using text_test::MessageCase;

// Every generation message against its literal text, byte for byte.
const MessageCase kMessages[] = {
    {&txt::kGenNoRecipient, "未生成配置文件！\r\n请输入至少一个邮箱地址。",
     "Generate failed!\r\nPlease enter at least one email address."},
    {&txt::kGenEmail1, "未生成配置文件！\r\n邮箱地址1错误。", "Generate failed!\r\nEmail address 1 error."},
    {&txt::kGenEmail2, "未生成配置文件！\r\n邮箱地址2错误。", "Generate failed!\r\nEmail address 2 error."},
    {&txt::kGenRemotePhone, "未生成配置文件！\r\n请输入正确的遥控手机号码。",
     "Generate failed!\r\nPlease enter the correct remote phone number."},
    {&txt::kGenRemoteEmail, "未生成配置文件！\r\n请输入正确的遥控接收邮箱。",
     "Generate failed!\r\nPlease enter the correct remote control receiving email."},
    {&txt::kGenApn, "未生成配置文件！\r\n请输入4G网络APN。",
     "Generate failed!\r\nPlease enter 4G network APN."},
    {&txt::kGenMailServer, "未生成配置文件！\r\n请输入发件箱服务器。",
     "Generate failed!\r\nPlease enter outbox server."},
    {&txt::kGenMailPort, "未生成配置文件！\r\n请输入发件箱端口。",
     "Generate failed!\r\nPlease enter outbox port."},
    {&txt::kGenSenderAddress, "未生成配置文件！\r\n发件箱地址错误!",
     "Generate failed!\r\nOutbox address error!"},
    {&txt::kGenMailPassword, "未生成配置文件！\r\n请输入发件箱密码。",
     "Generate failed!\r\nPlease enter outbox password."},
    {&txt::kGenFtpServer, "未生成配置文件！\r\n请输入FTP服务器。",
     "Generate failed!\r\nPlease enter FTP server."},
    {&txt::kGenFtpPort, "未生成配置文件！\r\n请输入FTP端口。", "Generate failed!\r\nPlease enter FTP port."},
    {&txt::kGenFtpUser, "未生成配置文件！\r\nFTP帐号错误!", "Generate failed!\rFTP account error!"},
    {&txt::kGenFtpPassword, "未生成配置文件！\r\n请输入FTP密码。",
     "Generate failed!\r\nPlease enter FTP password."},
    {&txt::kGenRegisteredMail, "未生成配置文件！\r\n请输入注册的邮箱。",
     "Generate failed!\r\nPlease enter registered mail."},
    {&txt::kGenSimNumber, "未生成配置文件！\r\n请输入SIM卡电话号码。",
     "Generate failed!\r\nPlease enter SIM card phone number."},
    {&txt::kGenerateSuccess, "成功生成配置文件!", "Generate Success!"},
};

TEST(GenerationMessages, EachMatchesItsTextInBothLanguages) { text_test::ExpectTexts(kMessages); }

// In English, the FTP account message breaks with a lone \r, while the Chinese text and every
// other message use \r\n. This test pins that byte difference.
TEST(GenerationMessages, FtpAccountEnglishHasCarriageReturnWithoutLineFeed) {
    const std::string en = txt::kGenFtpUser.en;
    EXPECT_EQ(en.find('\n'), std::string::npos);
    // "Generate failed!" is 16 characters long, so the \r must sit at offset 16.
    EXPECT_EQ(en.find('\r'), std::string("Generate failed!").size());
}

TEST(ChannelTexts, ParameterPageListSkipsMms) {
    EXPECT_EQ(txt::ParamChannelList(1),
              (std::vector<std::string>{"Close 4G", "Email", "FTP", "Camera Cloud System"}));
    // Language 0 gives Chinese and 1 gives English, for every list function in this file.
    EXPECT_EQ(txt::ParamChannelList(0), (std::vector<std::string>{"关闭4G", "邮件", "FTP", "相机云系统"}));
    // The block itself keeps MMS at position 1 of each language.
    EXPECT_STREQ(txt::SendChannelEntry(0, 1), "彩信");
    EXPECT_STREQ(txt::SendChannelEntry(1, 1), "MMS");
}

// ListEntry takes the list, then the language (0 for Chinese, 1 for English), then the entry
// index.
TEST(ListTexts, TwoEntryBlocksPickEntryByLanguage) {
    EXPECT_STREQ(txt::ListEntry(txt::kOperatorSourceList, 1, 0), "Select Operator");
    EXPECT_STREQ(txt::ListEntry(txt::kOperatorSourceList, 0, 1), "手动输入");
    EXPECT_STREQ(txt::ListEntry(txt::kFtpDirTypeList, 0, 1), "指定目录");
    EXPECT_STREQ(txt::ListEntry(txt::kLatitudeDirList, 1, 1), "S");
    EXPECT_STREQ(txt::ListEntry(txt::kSendModeList, 0, 1), "每天集中发送");
}

// Hours are written with two digits, so entry 9 reads "09 o'clock", and entries run from 00 to 23.
TEST(ListTexts, DailySendTimeHasTwentyFourHours) {
    for (int language : {0, 1}) {
        const auto list = txt::DailySendTimeList(language);
        ASSERT_EQ(list.size(), 24u);
        EXPECT_EQ(list.front(), language == 0 ? "00点钟" : "00 o'clock");
        EXPECT_EQ(list.back(), language == 0 ? "23点钟" : "23 o'clock");
    }
    EXPECT_EQ(txt::DailySendTimeList(1)[9], "09 o'clock");
}

// Entry 0 is the choice that turns the remote off, and entries 1 to 24 are hours, which makes 25
// entries.
TEST(ListTexts, RemoteIntervalStartsWithRemoteOffThenHours) {
    for (int language : {0, 1}) {
        const auto list = txt::RemoteIntervalList(language);
        ASSERT_EQ(list.size(), 25u);
        EXPECT_EQ(list[0], language == 0 ? "关闭遥控" : "Remote Off");
        EXPECT_EQ(list[1], language == 0 ? "01小时" : "01 Hours");
        EXPECT_EQ(list[24], language == 0 ? "24小时" : "24 Hours");
    }
}

// Turns a null caption into a printable text, so a missing caption shows as (none) in the failure
// output.
const char* Str(const char* caption) { return caption == nullptr ? "(none)" : caption; }

// Each caption function takes the stored value first and the language second.
TEST(FieldCaptions, ValuesWithCaptions) {
    EXPECT_STREQ(Str(txt::SendByCaption(0, 1)), "Close 4G");
    EXPECT_STREQ(Str(txt::SendByCaption(1, 1)), "MMS");
    EXPECT_STREQ(Str(txt::SendByCaption(4, 0)), "相机云系统");
    EXPECT_STREQ(Str(txt::SendImgSizeCaption(1, 0)), "小图");
    EXPECT_STREQ(Str(txt::SendModeCaption(0, 1)), "Send Immediately");
    EXPECT_STREQ(Str(txt::DailySendTimeCaption(23, 0)), "23点钟");
    // Stored remote-interval values differ from list positions: value 25 is the off entry, which
    // the list shows first, and values 1 to 24 are hours.
    EXPECT_STREQ(Str(txt::RemoteIntervalCaption(25, 0)), "关闭遥控");
    EXPECT_STREQ(Str(txt::RemoteIntervalCaption(3, 1)), "03 Hours");
    EXPECT_STREQ(Str(txt::RemoteIntervalCaption(24, 0)), "24小时");
    EXPECT_STREQ(Str(txt::FtpDirTypeCaption(1, 1)), "Specify");
    EXPECT_STREQ(Str(txt::LongitudeDirCaption(1, 0)), "西");
    EXPECT_STREQ(Str(txt::LatitudeDirCaption(0, 1)), "N");
}

TEST(FieldCaptions, ValuesWithoutCaptionGiveNull) {
    EXPECT_EQ(txt::SendByCaption(5, 1), nullptr);
    EXPECT_EQ(txt::SendByCaption(-1, 1), nullptr);
    EXPECT_EQ(txt::SendImgSizeCaption(2, 1), nullptr);
    // 255, a byte's largest value, has no send-mode caption.
    EXPECT_EQ(txt::SendModeCaption(255, 0), nullptr);
    EXPECT_EQ(txt::DailySendTimeCaption(24, 1), nullptr);
    // Value 0 and value 26 lie outside the stored range 1..25 that has captions.
    EXPECT_EQ(txt::RemoteIntervalCaption(0, 1), nullptr);
    EXPECT_EQ(txt::RemoteIntervalCaption(26, 1), nullptr);
    EXPECT_EQ(txt::FtpDirTypeCaption(-1, 0), nullptr);
    EXPECT_EQ(txt::LongitudeDirCaption(2, 1), nullptr);
    EXPECT_EQ(txt::LatitudeDirCaption(2, 0), nullptr);
}

}  // namespace

// The rejection messages of "Generate" on the Send page, one per check.
// The success text and the captions are in common_texts.h.
#pragma once

#include "text/language.h"

namespace txt {

// Each text is two lines joined by CR LF: the common failure line, then the reason; the Chinese
// failure line ends in the full-width '！'.
inline constexpr TextPair kGenNoRecipient{"未生成配置文件！\r\n请输入至少一个邮箱地址。",
                                          "Generate failed!\r\nPlease enter at least one email address."};
// The address number is fixed in each constant, 1 here and 2 in the next, so each address field
// has its own text.
inline constexpr TextPair kGenEmail1{"未生成配置文件！\r\n邮箱地址1错误。",
                                     "Generate failed!\r\nEmail address 1 error."};
inline constexpr TextPair kGenEmail2{"未生成配置文件！\r\n邮箱地址2错误。",
                                     "Generate failed!\r\nEmail address 2 error."};
// The remote texts ask for a correct value, where the APN, server, port and password texts ask
// only for an entry.
inline constexpr TextPair kGenRemotePhone{
    "未生成配置文件！\r\n请输入正确的遥控手机号码。",
    "Generate failed!\r\nPlease enter the correct remote phone number."};
inline constexpr TextPair kGenRemoteEmail{
    "未生成配置文件！\r\n请输入正确的遥控接收邮箱。",
    "Generate failed!\r\nPlease enter the correct remote control receiving email."};
inline constexpr TextPair kGenApn{"未生成配置文件！\r\n请输入4G网络APN。",
                                  "Generate failed!\r\nPlease enter 4G network APN."};
inline constexpr TextPair kGenMailServer{"未生成配置文件！\r\n请输入发件箱服务器。",
                                         "Generate failed!\r\nPlease enter outbox server."};
inline constexpr TextPair kGenMailPort{"未生成配置文件！\r\n请输入发件箱端口。",
                                       "Generate failed!\r\nPlease enter outbox port."};
// The Chinese text ends in an ASCII '!'.
inline constexpr TextPair kGenSenderAddress{"未生成配置文件！\r\n发件箱地址错误!",
                                            "Generate failed!\r\nOutbox address error!"};
// Asks for an entry, while the sender address and FTP account texts report an error and end in '!'
// in both languages.
inline constexpr TextPair kGenMailPassword{"未生成配置文件！\r\n请输入发件箱密码。",
                                           "Generate failed!\r\nPlease enter outbox password."};
// The FTP texts keep the Latin "FTP" in the Chinese strings as well.
inline constexpr TextPair kGenFtpServer{"未生成配置文件！\r\n请输入FTP服务器。",
                                        "Generate failed!\r\nPlease enter FTP server."};
inline constexpr TextPair kGenFtpPort{"未生成配置文件！\r\n请输入FTP端口。",
                                      "Generate failed!\r\nPlease enter FTP port."};
// The English text has a carriage return without a line feed; shown as stored.
inline constexpr TextPair kGenFtpUser{"未生成配置文件！\r\nFTP帐号错误!",
                                      "Generate failed!\rFTP account error!"};
inline constexpr TextPair kGenFtpPassword{"未生成配置文件！\r\n请输入FTP密码。",
                                          "Generate failed!\r\nPlease enter FTP password."};
// The registered mail and SIM number texts use the same wording as the camera cloud labels in
// param_texts.h.
inline constexpr TextPair kGenRegisteredMail{"未生成配置文件！\r\n请输入注册的邮箱。",
                                             "Generate failed!\r\nPlease enter registered mail."};
inline constexpr TextPair kGenSimNumber{"未生成配置文件！\r\n请输入SIM卡电话号码。",
                                        "Generate failed!\r\nPlease enter SIM card phone number."};

}  // namespace txt

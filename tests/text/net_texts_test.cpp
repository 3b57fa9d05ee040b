/*
 * Pins every text of the mail and FTP connection test, from the cancel button's countdown to the
 * failure hints, to its exact bytes in both languages. The messages with two lines break with \r\n
 * in both languages: the result comes before the break and the advice after it. kNetServerReply
 * and kNetDetails end in a full-width colon in Chinese and in a colon and a space in English,
 * ready for text to be appended after them.
 */
#include "text/net_texts.h"

#include <gtest/gtest.h>

#include "text/message_table.h"

namespace {

using text_test::MessageCase;

// Every text of the connection test, byte for byte.
const MessageCase kMessages[] = {
    {&txt::kNetTest, "测试", "Test"},
    {&txt::kNetCancelProgress, "取消 (%d秒)", "Cancel (%d s)"},
    {&txt::kNetTestFailed, "测试失败！", "Test failed!"},
    {&txt::kNetSendTestMail, "登录成功。\r\n是否向邮件地址1（%s）发送一封简短的测试邮件？",
     "The login works.\r\nSend one short test e-mail to Email Address1 (%s)?"},
    {&txt::kNetMailSuccess, "测试通过：发件服务器接受了此帐号和密码。\r\n没有发送任何邮件。",
     "Test passed: the mail server accepted the account and password.\r\nNo e-mail was sent."},
    {&txt::kNetMailSent,
     "测试通过：发件服务器接受了此帐号，测试邮件已发出。\r\n请查看收件箱（也请查看垃圾邮件）。",
     "Test passed: the mail server accepted the account and the test e-mail was sent.\r\nCheck the inbox "
     "(and the spam folder)."},
    {&txt::kNetFtpSuccess, "测试通过：FTP服务器接受了此帐号，上传目录存在。\r\n没有上传任何文件。",
     "Test passed: the FTP server accepted the account and the upload folder exists.\r\nNothing was "
     "uploaded."},
    {&txt::kNetHostNotFound, "找不到服务器。\r\n请检查服务器名称的拼写，以及电脑是否已连接互联网。",
     "Server not found.\r\nCheck the spelling of the server name and that this PC is online."},
    {&txt::kNetNoConnection,
     "无法连接服务器（连接被拒绝或无应答）。\r\n请检查服务器名称和端口；防火墙也可能阻止了此端口。",
     "No connection to the server (refused or no answer).\r\nCheck the server name and the port; a firewall "
     "may also block the port."},
    {&txt::kNetTlsFailed, "无法建立安全（加密）连接。\r\n请检查服务器名称和端口；服务器的证书可能无效。",
     "The secure (encrypted) connection failed.\r\nCheck the server name and the port; the server's "
     "certificate may not be valid."},
    {&txt::kNetNoEncryption,
     "发件服务器不提供加密登录（STARTTLS），因此没有发送密码。\r\n请检查端口：许多邮箱在端口465使用加密连接，"
     "或在端口587使用STARTTLS。",
     "The mail server offers no encrypted login (STARTTLS), so the password was not sent.\r\nCheck the port: "
     "many providers use port 465 (encrypted from the start) or 587 (STARTTLS)."},
    {&txt::kNetMailLoginRefused,
     "发件服务器拒绝登录。\r\n请检查邮件地址和密码；许多邮箱要求使用授权码（应用专用密码），而不是网页登录密"
     "码。",
     "The mail server refused the login.\r\nCheck the email address and the password; many providers require "
     "an app password (authorisation code) in place of the web mail password."},
    {&txt::kNetFtpLoginRefused, "FTP服务器拒绝登录。\r\n请检查用户名和密码。",
     "The FTP server refused the login.\r\nCheck the user name and the password."},
    {&txt::kNetFolderMissing, "FTP服务器上不存在上传目录。\r\n请先在服务器上建立此目录，或更正目录名称。",
     "The upload folder does not exist on the FTP server.\r\nCreate it on the server first, or correct the "
     "folder name."},
    {&txt::kNetMailUnexpected,
     "服务器的应答不符合发件（SMTP）服务器。\r\n请检查服务器名称和端口是否属于发件服务器。",
     "The server did not answer as an outgoing mail (SMTP) server.\r\nCheck that the server name and port "
     "are those of the outgoing mail server."},
    {&txt::kNetFtpUnexpected, "服务器的应答不符合FTP服务器。\r\n请检查服务器名称和端口是否属于FTP服务器。",
     "The server did not answer as an FTP server.\r\nCheck that the server name and port are those of the "
     "FTP server."},
    {&txt::kNetSendRefused, "登录成功，但服务器拒绝发送测试邮件。\r\n请检查邮件地址1和发件箱的邮件地址。",
     "The login works, but the server refused the test e-mail.\r\nCheck Email Address1 and the sender's "
     "email address."},
    {&txt::kNetControlCharacter,
     "密码或其他输入项含有换行符或其他控制字符（可能是粘贴时带入的），因此没有向服务器发送任何内容。\r\n请重新输"
     "入该项。",
     "The password or another entry holds a line break or another control character (perhaps pasted with it), "
     "so nothing was sent to the server.\r\nType the entry again."},
    {&txt::kNetCancelled, "测试已取消。", "Test cancelled."},
    {&txt::kNetServerReply, "服务器应答：", "Server reply: "},
    {&txt::kNetDetails, "详情：", "Details: "},
};

// The format slots must agree across the two languages. kNetCancelProgress holds one %d for the
// seconds, and kNetSendTestMail holds one %s for the first address. A translation that dropped,
// added or reordered a slot would take the wrong arguments. The byte-for-byte comparison catches
// any such change, as well as a lost \r before a \n.
TEST(NetTexts, EachMatchesItsTextInBothLanguages) { text_test::ExpectTexts(kMessages); }

}  // namespace

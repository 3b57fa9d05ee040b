// Texts of the mail and FTP connection test: the "Test" buttons, and one
// result text per outcome that says what to fix.
#pragma once

#include "text/language.h"

namespace txt {

// Caption of the idle button; kNetCancelProgress takes its place while a test runs.
inline constexpr TextPair kNetTest{"测试", "Test"};
// The button while a test runs: pressing it again cancels; %d is the
// seconds left of the bound.
inline constexpr TextPair kNetCancelProgress{"取消 (%d秒)", "Cancel (%d s)"};
// First line of a test stopped by an entry's check, before connecting.
inline constexpr TextPair kNetTestFailed{"测试失败！", "Test failed!"};
// Takes one %s, the address; both texts end in a question to be answered yes or no.
inline constexpr TextPair kNetSendTestMail{
    "登录成功。\r\n是否向邮件地址1（%s）发送一封简短的测试邮件？",
    "The login works.\r\nSend one short test e-mail to Email Address1 (%s)?"};

// Only the login was checked; the text states outright that no e-mail went out, which kNetMailSent
// does not.
inline constexpr TextPair kNetMailSuccess{
    "测试通过：发件服务器接受了此帐号和密码。\r\n没有发送任何邮件。",
    "Test passed: the mail server accepted the account and password.\r\nNo e-mail was sent."};
inline constexpr TextPair kNetMailSent{
    "测试通过：发件服务器接受了此帐号，测试邮件已发出。\r\n请查看收件箱（也请查看垃圾邮件）。",
    "Test passed: the mail server accepted the account and the test e-mail was sent.\r\n"
    "Check the inbox (and the spam folder)."};
inline constexpr TextPair kNetFtpSuccess{
    "测试通过：FTP服务器接受了此帐号，上传目录存在。\r\n没有上传任何文件。",
    "Test passed: the FTP server accepted the account and the upload folder exists.\r\nNothing was "
    "uploaded."};
// Each failure text below is two lines joined by CR LF: the outcome, then what to check.
inline constexpr TextPair kNetHostNotFound{
    "找不到服务器。\r\n请检查服务器名称的拼写，以及电脑是否已连接互联网。",
    "Server not found.\r\nCheck the spelling of the server name and that this PC is online."};
inline constexpr TextPair kNetNoConnection{
    "无法连接服务器（连接被拒绝或无应答）。\r\n请检查服务器名称和端口；防火墙也可能阻止了此端口。",
    "No connection to the server (refused or no answer).\r\n"
    "Check the server name and the port; a firewall may also block the port."};
inline constexpr TextPair kNetTlsFailed{
    "无法建立安全（加密）连接。\r\n请检查服务器名称和端口；服务器的证书可能无效。",
    "The secure (encrypted) connection failed.\r\n"
    "Check the server name and the port; the server's certificate may not be valid."};
// The advice names ports 465 and 587 literally in both languages, so a change of wording has to
// keep both numbers.
inline constexpr TextPair kNetNoEncryption{
    "发件服务器不提供加密登录（STARTTLS），因此没有发送密码。\r\n"
    "请检查端口：许多邮箱在端口465使用加密连接，或在端口587使用STARTTLS。",
    "The mail server offers no encrypted login (STARTTLS), so the password was not sent.\r\n"
    "Check the port: many providers use port 465 (encrypted from the start) or 587 (STARTTLS)."};
// Adjacent literals join at compile time, so the Chinese full stop on its own literal ends the
// same sentence.
inline constexpr TextPair kNetMailLoginRefused{
    "发件服务器拒绝登录。\r\n请检查邮件地址和密码；许多邮箱要求使用授权码（应用专用密码），而不是网页登录密码"
    "。",
    "The mail server refused the login.\r\nCheck the email address and the password; many providers "
    "require an app password (authorisation code) in place of the web mail password."};
// Names only the user name and password, while the mail refusal also mentions app passwords.
inline constexpr TextPair kNetFtpLoginRefused{
    "FTP服务器拒绝登录。\r\n请检查用户名和密码。",
    "The FTP server refused the login.\r\nCheck the user name and the password."};
inline constexpr TextPair kNetFolderMissing{
    "FTP服务器上不存在上传目录。\r\n请先在服务器上建立此目录，或更正目录名称。",
    "The upload folder does not exist on the FTP server.\r\n"
    "Create it on the server first, or correct the folder name."};
inline constexpr TextPair kNetMailUnexpected{
    "服务器的应答不符合发件（SMTP）服务器。\r\n请检查服务器名称和端口是否属于发件服务器。",
    "The server did not answer as an outgoing mail (SMTP) server.\r\n"
    "Check that the server name and port are those of the outgoing mail server."};
// Mirrors kNetMailUnexpected for FTP; both point at a server name or port of the wrong service.
inline constexpr TextPair kNetFtpUnexpected{
    "服务器的应答不符合FTP服务器。\r\n请检查服务器名称和端口是否属于FTP服务器。",
    "The server did not answer as an FTP server.\r\n"
    "Check that the server name and port are those of the FTP server."};
inline constexpr TextPair kNetSendRefused{
    "登录成功，但服务器拒绝发送测试邮件。\r\n请检查邮件地址1和发件箱的邮件地址。",
    "The login works, but the server refused the test e-mail.\r\n"
    "Check Email Address1 and the sender's email address."};
// Says nothing reached the server, so it fits a check made before connecting.
inline constexpr TextPair kNetControlCharacter{
    "密码或其他输入项含有换行符或其他控制字符（可能是粘贴时带入的），因此没有向服务器发送任何内容。\r\n"
    "请重新输入该项。",
    "The password or another entry holds a line break or another control character (perhaps pasted with "
    "it), so nothing was sent to the server.\r\nType the entry again."};
inline constexpr TextPair kNetCancelled{"测试已取消。", "Test cancelled."};
// Label prefixes: the English ones end in a space and the Chinese ones in a full-width colon, so
// text appended straight after reads correctly.
inline constexpr TextPair kNetServerReply{"服务器应答：", "Server reply: "};
inline constexpr TextPair kNetDetails{"详情：", "Details: "};

}  // namespace txt

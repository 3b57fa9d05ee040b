// The connection test: logs in to the outgoing mail server or the FTP
// server with the values that are about to go onto the card, from this PC,
// and says what went wrong. Nothing is sent or uploaded, except one short
// test e-mail when the user asks for it.
//
// Every check is bounded (kCheckTimeout overall), can be cancelled from
// another thread, verifies certificates against the system's store and
// never prints or logs a password.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

namespace net {

enum class CheckKind {
    Success,
    HostNotFound,   // the server name does not resolve (or is no host name)
    NoConnection,   // refused, unreachable or no answer within the bound
    TlsFailed,      // handshake or certificate failed
    NoEncryption,   // mail: the server offers no STARTTLS (or refuses it); no password was sent
    LoginRefused,   // detail: the server's reply
    FolderMissing,  // FTP: the upload folder does not exist; detail: the reply
    Unexpected,     // the server answered, but not as such a server should
    SendRefused,    // mail: the login worked, the test e-mail was refused
    ControlCharacter,  // an entry holds CR, LF or another control character; nothing was sent
    Cancelled,
};

enum class Service { Mail, Ftp };

struct CheckResult {
    CheckKind kind = CheckKind::Unexpected;
    // The server's reply or the cause libcurl gives; never holds a password.
    std::string detail;
    bool mailSent = false;  // the test e-mail went out
};

// How the mail server is reached: TLS from the first byte, or a plain
// connection that must turn into TLS with STARTTLS before the login.
enum class MailSecurity { ImplicitTls, StartTls };
// Port 465 is implicit TLS, every other port STARTTLS.
MailSecurity MailSecurityOfPort(int port);

struct MailAccount {
    std::string server;
    int port = 0;
    MailSecurity security = MailSecurity::StartTls;
    std::string address;  // the sender address
    std::string user;     // empty: the sender address logs in, as the camera does
    std::string password;
};

struct FtpAccount {
    std::string server;
    int port = 0;
    std::string user;
    std::string password;
    std::string folder;  // empty or "/": the login folder, not checked
};

inline constexpr std::chrono::milliseconds kCheckTimeout{20000};

struct CheckOptions {
    std::chrono::milliseconds timeout = kCheckTimeout;
    // Set from another thread to stop the check (checked several times a
    // second); the check then ends with Cancelled.
    const std::atomic<bool>* cancel = nullptr;
    // Mail only: with the user's consent, send one short test e-mail to this
    // address after the login; empty sends nothing.
    std::string testRecipient;
    // Tests only: trust the certificates in this PEM file in place of the
    // system's store.
    std::string caFile;
};

// Whether this build can run the checks (the Windows build has no libcurl).
bool ChecksAvailable();

// Requires encryption as account.security says; the password never travels
// unencrypted. Logs in and stops before sending unless
// options.testRecipient is set.
CheckResult CheckMail(const MailAccount& account, const CheckOptions& options = {});
// Logs in (plain FTP: the card settings have no encrypted FTP) and
// changes into the folder when one is given. Uploads nothing.
CheckResult CheckFtp(const FtpAccount& account, const CheckOptions& options = {});

}  // namespace net

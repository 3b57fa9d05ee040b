// The outgoing-mail check. Encryption is required, never merely tried:
// implicit TLS (port 465) speaks TLS from the first byte, every other port
// must switch to TLS with STARTTLS before the login (CURLUSESSL_ALL). With
// CURLUSESSL_TRY libcurl logs in unencrypted when the server does not
// offer STARTTLS or answers it with an error, so anyone between the PC and
// the server could strip the offer and read the password. Here such a
// server gives NoEncryption and the password is never sent.
#include <curl/curl.h>

#include <cstring>
#include <ctime>
#include <string>

#include "net/connection_check.h"
#include "net/curl/curl_session.h"

namespace net {

namespace {

using detail::CurlSession;
using detail::HasControlChar;
using detail::Outcome;

// RFC 5322 date in UTC, independent of the C locale.
std::string MailDate() {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The checks run off the UI thread: no shared buffer.
#ifdef _WIN32
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string TestMessage(const std::string& from, const std::string& to) {
    return "Date: " + MailDate() + "\r\n" + "From: <" + from + ">\r\n" + "To: <" + to + ">\r\n" +
           "Subject: trailcfg test e-mail\r\n"
           "MIME-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=UTF-8\r\n"
           "Content-Transfer-Encoding: 8bit\r\n"
           "\r\n"
           "This e-mail was sent by trailcfg to test the mail settings of a trail camera.\r\n"
           "这是trailcfg为测试猎相机的邮件设置而发送的邮件。\r\n";
}

struct Upload {
    std::string text;
    std::size_t sent = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* data) {
    auto* upload = static_cast<Upload*>(data);
    const std::size_t n = std::min(size * count, upload->text.size() - upload->sent);
    upload->text.copy(buffer, n, upload->sent);
    upload->sent += n;
    return n;
}

}  // namespace

CheckResult CheckMail(const MailAccount& account, const CheckOptions& options) {
    // The camera logs in with the sender address when no account is set.
    const std::string& user = account.user.empty() ? account.address : account.user;
    // A CR or LF would end the protocol line early (or travel inside the
    // encoded login): such an entry never goes to the server.
    if (HasControlChar(account.password))
        return Outcome(CheckKind::ControlCharacter, "the password holds a control character");
    if (HasControlChar(user))
        return Outcome(CheckKind::ControlCharacter, "the account holds a control character");
    const bool sending = !options.testRecipient.empty();
    if (sending && (HasControlChar(account.address) || HasControlChar(options.testRecipient)))
        return Outcome(CheckKind::ControlCharacter, "an address holds a control character");

    CurlSession session(options);
    const bool implicitTls = account.security == MailSecurity::ImplicitTls;
    if (auto problem = session.setUrl(implicitTls ? "smtps" : "smtp", account.server, account.port))
        return *problem;
    CURL* curl = session.handle();
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.c_str());

    Upload upload;
    curl_slist* recipients = nullptr;
    const std::string from = "<" + account.address + ">";
    if (sending) {
        upload.text = TestMessage(account.address, options.testRecipient);
        recipients = curl_slist_append(nullptr, ("<" + options.testRecipient + ">").c_str());
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadUpload);
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        // A server that offers no login would take the mail unauthenticated.
        session.requireLoginBeforeRequest();
    } else {
        // Greeting, EHLO, STARTTLS and AUTH belong to the connection; the
        // check ends there, before MAIL FROM.
        curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    }
    const CURLcode code = session.perform();
    CheckResult result = session.classify(code, Service::Mail);
    curl_slist_free_all(recipients);

    if (result.kind == CheckKind::Success && !session.authSent())
        return Outcome(CheckKind::Unexpected, detail::kNoLoginOffered);
    if (sending && session.loginAccepted() && result.kind != CheckKind::Success &&
        result.kind != CheckKind::Cancelled && result.kind != CheckKind::NoConnection)
        return Outcome(CheckKind::SendRefused, session.lastReply());
    result.mailSent = sending && result.kind == CheckKind::Success;
    return result;
}

}  // namespace net

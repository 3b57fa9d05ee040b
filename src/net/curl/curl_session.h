// One libcurl transfer of a connection check: the options every check
// shares (bounds, certificates, cancelling), the server's replies as they
// arrive, and the outcome sorted into a CheckKind.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "net/connection_check.h"

namespace net::detail {

class CurlSession {
public:
    explicit CurlSession(const CheckOptions& options);
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    CURL* handle() { return easy_; }
    // Sets the URL from its parts; a server name or port that cannot be
    // one gives the result to report.
    std::optional<CheckResult> setUrl(const char* scheme, const std::string& server, int port,
                                      const std::string& path = "/");
    // Mail: the transfer stops before its first request (MAIL FROM) unless
    // a login (SMTP AUTH) was sent during the connection.
    void requireLoginBeforeRequest();
    // Runs the transfer until it ends, the bound passes or the check is
    // cancelled.
    CURLcode perform();
    // The outcome of perform() as the user should read it.
    CheckResult classify(CURLcode code, Service service) const;

    // The last line the server sent (control characters removed).
    const std::string& lastReply() const { return lastReply_; }
    // Whether a login command (SMTP AUTH) was sent.
    bool authSent() const { return authSent_; }
    // Whether the server accepted a login (SMTP 235, FTP 230).
    bool loginAccepted() const { return loginAccepted_; }

private:
    static int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self);
    static int onPrerequest(void* self, char*, char*, int, int);
    void noteReply(std::string_view data);

    CURL* easy_ = nullptr;
    const CheckOptions& options_;
    char error_[CURL_ERROR_SIZE] = {};
    std::string lastReply_;
    // What is sent is only looked at for this, never kept: it carries the
    // user name and the password.
    bool authSent_ = false;
    bool loginAccepted_ = false;
    bool cancelled_ = false;
    bool overran_ = false;
    bool noLogin_ = false;  // stopped before a request: no login was sent
    bool quitSent_ = false;
};

// The detail of a mail server that offers no login (no SMTP AUTH).
inline constexpr const char* kNoLoginOffered = "the server offers no login (SMTP AUTH)";

CheckResult Outcome(CheckKind kind, std::string detail);
// A line safe to show: control characters become spaces, at most 200 bytes.
std::string Printable(std::string_view text);
// Whether text holds a control character (CR, LF, NUL...), which could end
// a protocol line early.
bool HasControlChar(std::string_view text);

}  // namespace net::detail

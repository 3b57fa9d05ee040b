// The FTP check: plain FTP, as the camera's settings have no encrypted
// variant. A server that insists on TLS refuses the login, which is what
// the camera would meet too.
#include <curl/curl.h>

#include <string>

#include "net/connection_check.h"
#include "net/curl/curl_session.h"

namespace net {

namespace {

using detail::CurlSession;
using detail::HasControlChar;
using detail::Outcome;

// The URL path that makes libcurl change into folder with a single CWD of
// the folder as typed: "/" + the folder percent-encoded (a leading '/'
// becomes %2F, so an absolute folder stays absolute) + "/".
std::string FolderPath(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty() || folder == "/") return "/";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string path = "/";
    for (const char c : folder) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            path += c;
        } else {
            path += '%';
            path += kHex[byte >> 4];
            path += kHex[byte & 0x0f];
        }
    }
    return path + "/";
}

}  // namespace

CheckResult CheckFtp(const FtpAccount& account, const CheckOptions& options) {
    if (HasControlChar(account.password))
        return Outcome(CheckKind::ControlCharacter, "the password holds a control character");
    if (HasControlChar(account.user))
        return Outcome(CheckKind::ControlCharacter, "the user name holds a control character");
    if (HasControlChar(account.folder))
        return Outcome(CheckKind::ControlCharacter, "the folder name holds a control character");

    CurlSession session(options);
    if (auto problem = session.setUrl("ftp", account.server, account.port, FolderPath(account.folder)))
        return *problem;
    CURL* curl = session.handle();
    curl_easy_setopt(curl, CURLOPT_USERNAME, account.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.c_str());
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // Log in and change folder only: no listing, no data connection.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    return session.classify(session.perform(), Service::Ftp);
}

}  // namespace net

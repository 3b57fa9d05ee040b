#include "net/curl/curl_session.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>

namespace net::detail {

namespace {

// How often a running check looks at the cancel flag.
constexpr int kPollMs = 100;
// libcurl enforces the bound itself; this is only a backstop for a transfer
// that somehow outlives it.
constexpr std::chrono::milliseconds kBackstop{2000};
constexpr std::size_t kMaxShown = 200;
constexpr const char* kNoAnswerInTime = "no answer within the time limit";

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsTlsError(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_SHUTDOWN_FAILED:
            return true;
        default:
            return false;
    }
}

// A reply carrying a refusal (4xx or 5xx) rather than a broken connection.
bool IsRefusalReply(const std::string& reply) {
    const auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(reply[i])) != 0; };
    return reply.size() >= 3 && (reply[0] == '4' || reply[0] == '5') && digit(1) && digit(2);
}

}  // namespace

CheckResult Outcome(CheckKind kind, std::string detail) {
    CheckResult result;
    result.kind = kind;
    result.detail = std::move(detail);
    return result;
}

std::string Printable(std::string_view text) {
    std::string shown(text.substr(0, kMaxShown));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    }
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return shown;
}

bool HasControlChar(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

CurlSession::CurlSession(const CheckOptions& options) : options_(options) {
    GlobalInit();
    easy_ = curl_easy_init();
    if (easy_ == nullptr) return;
    const long timeoutMs = static_cast<long>(options.timeout.count());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Also bounds the QUIT at the end (whole seconds only).
    curl_easy_setopt(easy_, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, (timeoutMs + 999) / 1000));
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_);
    // The camera reaches its server directly: no proxy from the environment.
    curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, options.caFile.c_str());
    // The debug callback is how the server's reply text is seen; nothing is
    // printed (VERBOSE only routes the protocol lines to onDebug).
    curl_easy_setopt(easy_, CURLOPT_DEBUGFUNCTION, &CurlSession::onDebug);
    curl_easy_setopt(easy_, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(easy_, CURLOPT_VERBOSE, 1L);
}

CurlSession::~CurlSession() {
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
}

std::optional<CheckResult> CurlSession::setUrl(const char* scheme, const std::string& server, int port,
                                               const std::string& path) {
    if (easy_ == nullptr) return Outcome(CheckKind::Unexpected, "libcurl could not start");
    if (port < 1 || port > 65535)
        return Outcome(CheckKind::NoConnection,
                       "port " + std::to_string(port) + " is not a port number (1 to 65535)");
    CURLU* url = curl_url();
    if (url == nullptr) return Outcome(CheckKind::Unexpected, "out of memory");
    std::optional<CheckResult> problem;
    char* text = nullptr;
    if (HasControlChar(server) || curl_url_set(url, CURLUPART_HOST, server.c_str(), 0) != CURLUE_OK) {
        problem = Outcome(CheckKind::HostNotFound, "\"" + Printable(server) + "\" is not a server name");
    } else if (curl_url_set(url, CURLUPART_SCHEME, scheme, 0) != CURLUE_OK ||
               curl_url_set(url, CURLUPART_PORT, std::to_string(port).c_str(), 0) != CURLUE_OK ||
               curl_url_set(url, CURLUPART_PATH, path.c_str(), 0) != CURLUE_OK ||
               curl_url_get(url, CURLUPART_URL, &text, 0) != CURLUE_OK) {
        problem = Outcome(CheckKind::Unexpected, "the address could not be formed");
    } else {
        curl_easy_setopt(easy_, CURLOPT_URL, text);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, scheme);
    }
    curl_free(text);
    curl_url_cleanup(url);
    return problem;
}

CURLcode CurlSession::perform() {
    CURLM* multi = curl_multi_init();
    if (multi == nullptr || easy_ == nullptr) {
        if (multi != nullptr) curl_multi_cleanup(multi);
        return CURLE_OUT_OF_MEMORY;
    }
    curl_multi_add_handle(multi, easy_);
    const auto deadline = std::chrono::steady_clock::now() + options_.timeout + kBackstop;
    CURLcode code = CURLE_OK;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            const CURLMsg* message = curl_multi_info_read(multi, &left);
            code =
                message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
            break;
        }
        if (options_.cancel != nullptr && options_.cancel->load()) {
            cancelled_ = true;
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            overran_ = true;
            code = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    // Removing an unfinished transfer drops its connection at once, without
    // waiting for the server to answer a QUIT.
    curl_multi_remove_handle(multi, easy_);
    curl_multi_cleanup(multi);
    return code;
}

CheckResult CurlSession::classify(CURLcode code, Service service) const {
    const std::string error = error_[0] != '\0' ? Printable(error_) : curl_easy_strerror(code);
    if (cancelled_) return Outcome(CheckKind::Cancelled, {});
    if (noLogin_) return Outcome(CheckKind::Unexpected, kNoLoginOffered);
    if (overran_) return Outcome(CheckKind::NoConnection, kNoAnswerInTime);
    if (code == CURLE_OK) return Outcome(CheckKind::Success, {});
    if (IsTlsError(code)) return Outcome(CheckKind::TlsFailed, error);
    // CURLUSESSL_ALL stops before the login when STARTTLS is missing or refused.
    if (code == CURLE_USE_SSL_FAILED) return Outcome(CheckKind::NoEncryption, error);
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            return Outcome(CheckKind::HostNotFound, error);
        case CURLE_COULDNT_CONNECT:
            return Outcome(CheckKind::NoConnection, error);
        case CURLE_OPERATION_TIMEDOUT:
            // libcurl words it by the step that waited ("timed out", "server
            // response timeout"); the user reads one cause.
            return Outcome(CheckKind::NoConnection, kNoAnswerInTime);
        case CURLE_LOGIN_DENIED:
            return Outcome(CheckKind::LoginRefused, lastReply_.empty() ? error : lastReply_);
        case CURLE_REMOTE_ACCESS_DENIED:
            if (service == Service::Ftp)
                return Outcome(CheckKind::FolderMissing, lastReply_.empty() ? error : lastReply_);
            break;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            // A refused command (SMTP reports one as a send error) is not a
            // broken connection.
            if (IsRefusalReply(lastReply_)) return Outcome(CheckKind::Unexpected, lastReply_);
            return Outcome(CheckKind::NoConnection, error);
        default:
            break;
    }
    return Outcome(CheckKind::Unexpected, lastReply_.empty() ? error : error + " (" + lastReply_ + ")");
}

void CurlSession::requireLoginBeforeRequest() {
    curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &CurlSession::onPrerequest);
    curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
}

int CurlSession::onPrerequest(void* self, char*, char*, int, int) {
    auto* session = static_cast<CurlSession*>(self);
    if (session->authSent_) return CURL_PREREQFUNC_OK;
    session->noLogin_ = true;
    return CURL_PREREQFUNC_ABORT;
}

int CurlSession::onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self) {
    auto* session = static_cast<CurlSession*>(self);
    const std::string_view text(data, size);
    // The reply to the QUIT that closes the connection says nothing about
    // the check; the reply before it is the one to show.
    if (type == CURLINFO_HEADER_IN && !session->quitSent_) session->noteReply(text);
    if (type == CURLINFO_HEADER_OUT && text.substr(0, 5) == "AUTH ") session->authSent_ = true;
    if (type == CURLINFO_HEADER_OUT && text.substr(0, 4) == "QUIT") session->quitSent_ = true;
    return 0;
}

void CurlSession::noteReply(std::string_view data) {
    // Several lines may come at once; the last non-empty one ends the reply.
    std::size_t end = data.size();
    while (end > 0 && (data[end - 1] == '\n' || data[end - 1] == '\r')) --end;
    const std::size_t newline = end == 0 ? std::string_view::npos : data.find_last_of('\n', end - 1);
    const std::size_t start = newline == std::string_view::npos ? 0 : newline + 1;
    const std::string_view line = data.substr(start, end - start);
    if (line.empty()) return;
    lastReply_ = Printable(line);
    if (lastReply_.rfind("235", 0) == 0 || lastReply_.rfind("230", 0) == 0) loginAccepted_ = true;
}

}  // namespace net::detail

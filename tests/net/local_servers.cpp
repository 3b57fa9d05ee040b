// The servers' arguments and files, wherever the servers are started.
#include "net/local_servers.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace net_test {

namespace {

// A file that could not be opened yields an empty string, so a log or mailbox not yet written
// reads as "".
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SmtpArgs(const std::string& mode, const std::filesystem::path& dir,
                                  const std::vector<std::string>& extra) {
    // Certificate() makes the certificate on its first call; extra goes last so a later --cert or
    // --key replaces the test certificate.
    std::vector<std::string> args = {"smtp",       mode,     "--cert",    ServerPath(Certificate().cert),
                                     "--key",      ServerPath(Certificate().key), "--user", kUser,
                                     "--password", kPassword, "--mailbox", ServerPath(dir / "mailbox"),
                                     "--auth-log", ServerPath(dir / "auth.log")};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

}  // namespace

// The argument list is built before the LocalServer base starts the process, and dir_ keeps the
// folder for reading its files afterwards.
SmtpServer::SmtpServer(const std::string& mode, const std::filesystem::path& dir,
                       const std::vector<std::string>& extra)
    : LocalServer(SmtpArgs(mode, dir, extra)), dir_(dir) {}

// Both files are read again on each call, so they show what the server has written so far.
std::string SmtpServer::authLog() const { return ReadText(dir_ / "auth.log"); }
std::string SmtpServer::mailbox() const { return ReadText(dir_ / "mailbox"); }

FtpServer::FtpServer(const std::filesystem::path& root)
    : LocalServer({"ftp", "--root", ServerPath(root), "--user", kUser, "--password", kPassword}) {}

namespace {

// Both spellings are listed because libcurl may read either, and all of them are pointed at the
// closed port.
constexpr const char* kProxyVariables[] = {"all_proxy", "ALL_PROXY", "https_proxy", "HTTPS_PROXY",
                                           "http_proxy", "smtp_proxy", "SMTP_PROXY", "smtps_proxy",
                                           "SMTPS_PROXY", "ftp_proxy", "FTP_PROXY"};
constexpr const char* kNoProxyVariables[] = {"no_proxy", "NO_PROXY"};

// Sets NAME, or removes it when value is null. Windows keeps one variable
// for both spellings of a name.
void SetVariable(const char* name, const char* value) {
#ifdef _WIN32
    // An empty value passed to _putenv_s removes the variable.
    _putenv_s(name, value != nullptr ? value : "");
#else
    if (value != nullptr) {
        // The third argument 1 replaces a value already set.
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

}  // namespace

ProxiesToAClosedPort::ProxiesToAClosedPort() {
    const std::string proxy = "http://127.0.0.1:" + std::to_string(ClosedPort());
    for (const char* name : kProxyVariables) {
        const char* old = std::getenv(name);
        // An unset variable is saved as nullopt, so the destructor removes it again rather than
        // setting it to "".
        saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        SetVariable(name, proxy.c_str());
    }
    for (const char* name : kNoProxyVariables) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        SetVariable(name, nullptr);
    }
}

ProxiesToAClosedPort::~ProxiesToAClosedPort() {
    // Backwards: where both spellings are one variable, the first saved
    // value is the one from before.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
        SetVariable(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
}

}  // namespace net_test

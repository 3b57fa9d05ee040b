// Real mail and FTP servers on 127.0.0.1 for the connection-check tests:
// each runs in its own process (tests/net/local_servers.py on Debian's
// python3-aiosmtpd and python3-pyftpdlib), on a free port, and is stopped
// when its object goes away. Under Wine the Linux side starts them
// (local_servers.py broker, around the test program) when asked.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace net_test {

#ifdef _WIN32
// By name under Wine: curl's Schannel matches a certificate's DNS names only.
inline constexpr const char* kHost = "localhost";
#else
inline constexpr const char* kHost = "127.0.0.1";
#endif
inline constexpr const char* kUser = "cam@example.com";
inline constexpr const char* kPassword = "s3cret-Pa55";

// A certificate for 127.0.0.1 and localhost, made once per test program
// (under Wine, once per run by the Linux side), with its key; the
// certificate is also the CA file the tests trust.
struct TestCertificate {
    std::filesystem::path cert;
    std::filesystem::path key;
};
const TestCertificate& Certificate();
// A certificate for the host name "other.example" only: trusted (as the CA
// file), but not for 127.0.0.1. Under Wine, whose Schannel verifies nothing
// without a CA file, it is also the CA file that trusts none of the servers.
const TestCertificate& OtherHostCertificate();

class LocalServer {
public:
    // Starts local_servers.py with these arguments and waits for its port.
    explicit LocalServer(const std::vector<std::string>& args);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    int port() const { return port_; }

private:
    void stop();

    long long handle_ = -1;  // the server's process; under Wine the connection that keeps it
    int port_ = 0;
};

// smtp MODE with the test certificate and account; files in dir record the
// logins tried ("auth.log") and the mail received ("mailbox"). extra adds
// options of local_servers.py (a later --cert/--key replaces the test
// certificate).
class SmtpServer : public LocalServer {
public:
    SmtpServer(const std::string& mode, const std::filesystem::path& dir,
               const std::vector<std::string>& extra = {});
    std::string authLog() const;
    std::string mailbox() const;

private:
    std::filesystem::path dir_;
};

// ftp serving root with the test account.
class FtpServer : public LocalServer {
public:
    explicit FtpServer(const std::filesystem::path& root);
};

// Accepts connections (the kernel completes them) and never answers.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int port() const { return port_; }

private:
    long long socket_ = -1;
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens (connections are refused).
int ClosedPort();

// While it lives, every proxy variable libcurl reads (all_proxy,
// https_proxy, smtp_proxy, ftp_proxy..., in both cases) points at a closed
// port and no_proxy is unset; the old values come back afterwards.
class ProxiesToAClosedPort {
public:
    ProxiesToAClosedPort();
    ~ProxiesToAClosedPort();
    ProxiesToAClosedPort(const ProxiesToAClosedPort&) = delete;
    ProxiesToAClosedPort& operator=(const ProxiesToAClosedPort&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A path of this program's as the servers (on Linux) see it.
std::string ServerPath(const std::filesystem::path& path);

}  // namespace net_test

// Real mail and FTP servers on 127.0.0.1 for the connection-check tests:
// each runs in its own process (tests/net/local_servers.py on Debian's
// python3-aiosmtpd and python3-pyftpdlib), on a free port, and is stopped
// when its object goes away.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace net_test {

inline constexpr const char* kHost = "127.0.0.1";
inline constexpr const char* kUser = "cam@example.com";
inline constexpr const char* kPassword = "s3cret-Pa55";

// A certificate for 127.0.0.1 and localhost, made once per test program,
// with its key; the certificate is also the CA file the tests trust.
struct TestCertificate {
    std::filesystem::path cert;
    std::filesystem::path key;
};
const TestCertificate& Certificate();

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

    int pid_ = -1;
    int port_ = 0;
};

// smtp MODE with the test certificate and account; files in dir record the
// logins tried ("auth.log") and the mail received ("mailbox").
class SmtpServer : public LocalServer {
public:
    SmtpServer(const std::string& mode, const std::filesystem::path& dir);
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
    int fd_ = -1;
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens (connections are refused).
int ClosedPort();

}  // namespace net_test

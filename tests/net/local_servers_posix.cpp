// The servers started by the test itself, as POSIX processes.
#ifndef _WIN32
#include "net/local_servers.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "support/test_support.h"

// Passing environ to posix_spawn gives the server the test program's current environment.
extern char** environ;

namespace net_test {

namespace {

// The time a server gets to print its port, in milliseconds.
constexpr int kStartTimeoutMs = 15000;

// Reads the first line the server prints (its port), waiting at most
// kStartTimeoutMs.
int ReadPort(int fd) {
    // Bytes are read one at a time up to a newline, end of file, a timeout or 16 characters;
    // "40123\n" gives 40123, while an empty line makes atoi return 0, which the constructor treats
    // as a failed start.
    std::string line;
    char c = 0;
    while (line.size() < 16) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, kStartTimeoutMs) <= 0) break;
        if (read(fd, &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    return std::atoi(line.c_str());
}

// A socket bound to 127.0.0.1 on a free port.
int BoundSocket(int& port) {
    // sin_port stays 0, so bind lets the kernel pick a free port, which getsockname then reads
    // back.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    port = ntohs(address.sin_port);
    return fd;
}

// A self-signed certificate for subject names, with its key, in dir.
TestCertificate MakeCertificate(const std::filesystem::path& dir, const std::string& subjectAltName) {
    TestCertificate made{dir / "cert.pem", dir / "key.pem"};
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=" +
                                subjectAltName.substr(subjectAltName.rfind(':') + 1) +
                                " -addext subjectAltName=" + subjectAltName + " -keyout '" + made.key.string() +
                                "' -out '" + made.cert.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
    return made;
}

}  // namespace

const TestCertificate& Certificate() {
    // Function-local statics make the certificate once per program on first use; the folder is
    // built first and so is destroyed after the certificate.
    static testing_support::TempDir dir;
    static const TestCertificate certificate = MakeCertificate(dir.path(), "IP:127.0.0.1,DNS:localhost");
    return certificate;
}

const TestCertificate& OtherHostCertificate() {
    static testing_support::TempDir dir;
    static const TestCertificate certificate = MakeCertificate(dir.path(), "DNS:other.example");
    return certificate;
}

LocalServer::LocalServer(const std::vector<std::string>& args) {
    std::vector<std::string> words = {TRAILCFG_SERVER_PYTHON,
                                      TRAILCFG_SOURCE_DIR "/tests/net/local_servers.py"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // argv points into words, which must stay alive until posix_spawn has copied them.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int out[2];
    // The server's standard output goes to this pipe, and its first line is the port.
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The child closes its copy of the read end, so only the parent reads the port.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    if (spawned == 0) handle_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that, if the server dies, ReadPort sees end of file at
    // once instead of waiting out the timeout.
    close(out[1]);
    if (spawned == 0) port_ = ReadPort(out[0]);
    close(out[0]);
    // words[2] is the first argument, the server kind such as "smtp" or "ftp"; stop() ends a child
    // that started but printed no port.
    if (spawned != 0 || port_ <= 0) {
        stop();
        throw std::runtime_error("the local server did not start: " + words[2]);
    }
}

LocalServer::~LocalServer() { stop(); }

// SIGTERM asks the server to end and waitpid reaps it; resetting handle_ makes a second call do
// nothing.
void LocalServer::stop() {
    if (handle_ <= 0) return;
    const auto pid = static_cast<pid_t>(handle_);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    handle_ = -1;
}

// listen without any accept: the kernel completes up to the backlog of 8 connections, and nothing
// is ever read or written.
SilentServer::SilentServer() {
    socket_ = BoundSocket(port_);
    listen(static_cast<int>(socket_), 8);
}

SilentServer::~SilentServer() { close(static_cast<int>(socket_)); }

int ClosedPort() {
    int port = 0;
    // The port was free when bound and nothing listens once the socket is closed, so connections
    // there are refused.
    close(BoundSocket(port));
    return port;
}

// Without Wine the servers share this file system, so paths cross unchanged.
std::string ServerPath(const std::filesystem::path& path) { return path.string(); }

}  // namespace net_test
#endif

// The servers under Wine: the Linux side starts them (local_servers.py
// broker runs the test program), this side asks for one over a connection
// to 127.0.0.1 and stops it by closing that connection. Paths cross over as
// Wine maps them.
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
// winsock2.h before windows.h
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "net/local_servers.h"

namespace net_test {

namespace {

// An unset or empty variable throws with a hint about the broker, since only the broker sets
// these.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        throw std::runtime_error(std::string(name) + " is not set: run under tests/net/local_servers.py broker");
    return value;
}

void StartWinsock() {
    // The static lambda runs WSAStartup for version 2.2 once per process; every later call only
    // checks its result.
    static const bool started = [] {
        WSADATA data{};
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started) throw std::runtime_error("winsock did not start");
}

// A nonzero port connects to that loopback port; port 0 binds to a free loopback port instead, for
// listening or for reading one back.
SOCKET LoopbackSocket(int port) {
    StartWinsock();
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<u_short>(port));
    if (port != 0 ? connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
                  : bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        closesocket(s);
        throw std::runtime_error("no connection to 127.0.0.1");
    }
    return s;
}

// Reads back the port the kernel chose when the socket was bound to port 0.
int BoundPort(SOCKET s) {
    sockaddr_in address{};
    int size = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

const TestCertificate& Certificate() {
    // The broker makes the certificates once per run and passes their paths through the
    // environment.
    static const TestCertificate certificate{Environment("TRAILCFG_TEST_CERT"), Environment("TRAILCFG_TEST_KEY")};
    return certificate;
}

const TestCertificate& OtherHostCertificate() {
    static const TestCertificate certificate{Environment("TRAILCFG_OTHER_CERT"), Environment("TRAILCFG_OTHER_KEY")};
    return certificate;
}

std::string ServerPath(const std::filesystem::path& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    // The lookup runs once; the function exists only in Wine's kernel32, so a null result means
    // the program is not under Wine.
    static const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (toUnix == nullptr) throw std::runtime_error("not running under Wine");
    // The path is made absolute first, and the returned Linux path is copied and then freed from
    // the process heap.
    char* unixPath = toUnix(std::filesystem::absolute(path).wstring().c_str());
    if (unixPath == nullptr) throw std::runtime_error("no Linux path for " + path.string());
    std::string result = unixPath;
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

LocalServer::LocalServer(const std::vector<std::string>& args) {
    // The broker's port comes from TRAILCFG_SERVER_BROKER; handle_ is set at once so stop() closes
    // the socket if the start fails.
    const SOCKET control = LoopbackSocket(std::atoi(Environment("TRAILCFG_SERVER_BROKER").c_str()));
    handle_ = static_cast<long long>(control);
    std::string request;
    // One argument per line and an empty line to end, e.g. "ftp\n--root\n/x\n...\n\n"; the reply's
    // first line, up to 16 characters, is the port.
    for (const std::string& word : args) request += word + "\n";
    request += "\n";
    std::string reply;
    char c = 0;
    if (send(control, request.data(), static_cast<int>(request.size()), 0) == static_cast<int>(request.size())) {
        while (reply.size() < 16 && recv(control, &c, 1, 0) == 1 && c != '\n') reply += c;
    }
    // A failed send or an empty reply leaves port_ at 0, which counts as a failed start.
    port_ = std::atoi(reply.c_str());
    if (port_ <= 0) {
        stop();
        throw std::runtime_error("the local server did not start: " + args.front());
    }
}

LocalServer::~LocalServer() { stop(); }

// Closing the control connection is what stops the server on the Linux side; -1 makes a second
// call do nothing.
void LocalServer::stop() {
    if (handle_ < 0) return;
    closesocket(static_cast<SOCKET>(handle_));
    handle_ = -1;
}

SilentServer::SilentServer() {
    const SOCKET s = LoopbackSocket(0);
    socket_ = static_cast<long long>(s);
    listen(s, 8);
    // The port is read after listen, from the bind made in LoopbackSocket(0).
    port_ = BoundPort(s);
}

SilentServer::~SilentServer() { closesocket(static_cast<SOCKET>(socket_)); }

int ClosedPort() {
    // Binding picks a free port; once the socket is closed, nothing listens there.
    const SOCKET s = LoopbackSocket(0);
    const int port = BoundPort(s);
    closesocket(s);
    return port;
}

}  // namespace net_test
#endif

// What every check shares: refused connections, a server that never
// answers (the time bound) and cancelling.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "net/check_support.h"
#include "net/local_servers.h"

namespace net {
// Test listings show the service's name, not its bytes.
void PrintTo(Service service, std::ostream* os) { *os << (service == Service::Mail ? "Mail" : "Ftp"); }
}  // namespace net

namespace {

using namespace std::chrono_literals;
using net::CheckKind;
using net::Service;
using net_test::ExpectResult;

net::CheckResult RunCheck(Service service, int port, const net::CheckOptions& options) {
    if (service == Service::Mail) {
        net::MailAccount mail{net_test::kHost, port, net::MailSecurity::StartTls, net_test::kUser, "", "pw"};
        return net::CheckMail(mail, options);
    }
    net::FtpAccount ftp{net_test::kHost, port, net_test::kUser, "pw", "photos"};
    return net::CheckFtp(ftp, options);
}

class BoundsTest : public ::testing::TestWithParam<Service> {};

TEST_P(BoundsTest, RefusedConnection) {
    ExpectResult(GetParam(), RunCheck(GetParam(), net_test::ClosedPort(), {}), CheckKind::NoConnection);
}

TEST_P(BoundsTest, ServerThatNeverAnswersEndsAtTheBound) {
    net_test::SilentServer server;
    net::CheckOptions options;
    options.timeout = 300ms;
    const auto start = std::chrono::steady_clock::now();
    const net::CheckResult result = RunCheck(GetParam(), server.port(), options);
    // Whichever step libcurl was waiting in (the connection, the greeting),
    // and whether its timer or the backstop ended it: one cause.
    ExpectResult(GetParam(), result, CheckKind::NoConnection);
    EXPECT_EQ(result.detail, "no answer within the time limit");
    // Not a speed target: only that the bound, not libcurl's 120-second
    // reply timeout, ended the check.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_P(BoundsTest, CancelDuringASlowServer) {
    net_test::SilentServer server;
    std::atomic<bool> cancel{false};
    net::CheckOptions options;
    options.cancel = &cancel;
    std::thread canceller([&] {
        std::this_thread::sleep_for(200ms);
        cancel = true;
    });
    const auto start = std::chrono::steady_clock::now();
    const net::CheckResult result = RunCheck(GetParam(), server.port(), options);
    canceller.join();
    ExpectResult(GetParam(), result, CheckKind::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - start, net::kCheckTimeout / 2);
}

TEST_P(BoundsTest, PortOutsideTheRangeIsNoConnection) {
    for (int port : {0, -1, 65536, 99999999}) {
        ExpectResult(GetParam(), RunCheck(GetParam(), port, {}), CheckKind::NoConnection);
    }
}

INSTANTIATE_TEST_SUITE_P(Services, BoundsTest, ::testing::Values(Service::Mail, Service::Ftp),
                         [](const auto& info) { return info.param == Service::Mail ? "Mail" : "Ftp"; });

}  // namespace

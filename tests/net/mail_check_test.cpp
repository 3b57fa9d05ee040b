// The mail check against real SMTP servers on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "net/accounts.h"
#include "net/check_support.h"
#include "net/local_servers.h"
#include "base/string_field.h"
#include "support/test_support.h"
#include "text/net_texts.h"

namespace {

using namespace std::chrono_literals;
using net::CheckKind;
using net::Service;
using net_test::ExpectResult;

class MailCheckTest : public ::testing::Test {
protected:
    net::MailAccount account(int port, net::MailSecurity security = net::MailSecurity::StartTls) const {
        net::MailAccount mail;
        mail.server = net_test::kHost;
        mail.port = port;
        mail.security = security;
        mail.address = net_test::kUser;
        mail.password = net_test::kPassword;
        return mail;
    }
    net::CheckOptions trusting() const {
        net::CheckOptions options;
        options.caFile = net_test::Certificate().cert.string();
        options.timeout = 5s;
        return options;
    }
    testing_support::TempDir dir_;
};

TEST_F(MailCheckTest, LogsInOverStartTlsAndImplicitTlsWithoutSending) {
    for (const auto& [mode, security] : {std::pair{"starttls", net::MailSecurity::StartTls},
                                         std::pair{"tls", net::MailSecurity::ImplicitTls}}) {
        SCOPED_TRACE(mode);
        net_test::SmtpServer server(mode, dir_.path());
        // No account: the sender address logs in.
        const net::CheckResult result = net::CheckMail(account(server.port(), security), trusting());
        ExpectResult(Service::Mail, result, CheckKind::Success);
        EXPECT_FALSE(result.mailSent);
        EXPECT_EQ(server.mailbox(), "");
    }
}

TEST_F(MailCheckTest, TheAccountLogsInWhenSet) {
    net_test::SmtpServer server("starttls", dir_.path());
    net::MailAccount mail = account(server.port());
    mail.address = "other@example.com";
    mail.user = net_test::kUser;
    ExpectResult(Service::Mail, net::CheckMail(mail, trusting()), CheckKind::Success);
}

TEST_F(MailCheckTest, WrongPasswordGivesTheServersReply) {
    net_test::SmtpServer server("starttls", dir_.path());
    net::MailAccount mail = account(server.port());
    mail.password = "wrong";
    const net::CheckResult result = net::CheckMail(mail, trusting());
    ExpectResult(Service::Mail, result, CheckKind::LoginRefused);
    EXPECT_EQ(result.detail, "535 5.7.8 Authentication credentials invalid");
    const std::string message = net::ResultMessage(Service::Mail, result, 1);
    EXPECT_EQ(message.rfind(Tr(txt::kNetMailLoginRefused, 1), 0), 0u) << message;
    EXPECT_NE(message.find(std::string(Tr(txt::kNetServerReply, 1)) + "535 5.7.8"), std::string::npos);
    EXPECT_EQ(message.find("wrong"), std::string::npos);
}

TEST_F(MailCheckTest, UntrustedCertificateFailsWithTheCertificateProblem) {
    net_test::SmtpServer server("starttls", dir_.path());
    net::CheckOptions systemStore;  // the self-made certificate is in no system store
    systemStore.timeout = 5s;
#ifdef _WIN32
    // Wine verifies nothing without a CA file: one that trusts none of the servers.
    systemStore.caFile = net_test::OtherHostCertificate().cert.string();
#endif
    const net::CheckResult result = net::CheckMail(account(server.port()), systemStore);
    ExpectResult(Service::Mail, result, CheckKind::TlsFailed);
#ifdef _WIN32
    EXPECT_NE(result.detail.find("CERT_TRUST_IS_UNTRUSTED_ROOT"), std::string::npos) << result.detail;
#else
    EXPECT_NE(result.detail.find("certificate"), std::string::npos) << result.detail;
#endif
    EXPECT_EQ(server.authLog(), "");
}

// The password never travels unencrypted: a server that offers no STARTTLS,
// or offers it and then refuses it, fails the check before any login, told
// as what it is (no encryption offered), not as a certificate problem.
TEST_F(MailCheckTest, NoLoginWithoutEncryption) {
    for (const char* mode : {"plain", "starttls-denied"}) {
        SCOPED_TRACE(mode);
        net_test::SmtpServer server(mode, dir_.path());
        const net::CheckResult result = net::CheckMail(account(server.port()), trusting());
        ExpectResult(Service::Mail, result, CheckKind::NoEncryption);
        EXPECT_NE(result.detail.find("STARTTLS"), std::string::npos) << result.detail;
        EXPECT_EQ(server.authLog(), "");
        for (int language : {0, 1}) {
            EXPECT_EQ(net::ResultMessage(Service::Mail, result, language).find(Tr(txt::kNetTlsFailed, language)),
                      std::string::npos);
        }
    }
}

TEST_F(MailCheckTest, SendsOneTestMailToRecipientOneWhenAsked) {
    net_test::SmtpServer server("starttls", dir_.path());
    net::CheckOptions options = trusting();
    options.testRecipient = "owner@example.org";
    const net::CheckResult result = net::CheckMail(account(server.port()), options);
    ExpectResult(Service::Mail, result, CheckKind::Success);
    EXPECT_TRUE(result.mailSent);
    EXPECT_STREQ(net::ResultText(Service::Mail, result).en, txt::kNetMailSent.en);
    const std::string mailbox = server.mailbox();
    EXPECT_EQ(mailbox.rfind("RCPT owner@example.org\n", 0), 0u) << mailbox;
    EXPECT_NE(mailbox.find("Subject: trailcfg test e-mail"), std::string::npos);
}

TEST_F(MailCheckTest, ImplicitTlsOnPort465OnlyAndFromTheRecord) {
    EXPECT_EQ(net::MailSecurityOfPort(465), net::MailSecurity::ImplicitTls);
    EXPECT_EQ(net::MailSecurityOfPort(587), net::MailSecurity::StartTls);
    EXPECT_EQ(net::MailSecurityOfPort(25), net::MailSecurity::StartTls);
    SmtpSet smtp{};
    CopyToField(smtp.szServer, "smtp.example.com");
    smtp.iPort = 465;
    CopyToField(smtp.szAddr, "cam@example.com");
    CopyToField(smtp.szPassword, "pw");
    const net::MailAccount mail = net::MailAccountOf(smtp);
    EXPECT_EQ(mail.server, "smtp.example.com");
    EXPECT_EQ(mail.security, net::MailSecurity::ImplicitTls);
    EXPECT_EQ(mail.user, "");
}

TEST_F(MailCheckTest, ServerNameThatIsNoHostNameIsNotLookedUp) {
    net::MailAccount mail = account(25);
    for (const char* server : {"smtp.example.com:25", "smtp://smtp.example.com", "", "mail example.com"}) {
        mail.server = server;
        ExpectResult(Service::Mail, net::CheckMail(mail, trusting()), CheckKind::HostNotFound);
    }
}

// Host-name verification: a certificate the PC trusts, but made out for
// another host, is refused before the login.
TEST_F(MailCheckTest, CertificateForAnotherHostIsRefused) {
    const net_test::TestCertificate& other = net_test::OtherHostCertificate();
    for (const auto& [mode, security] : {std::pair{"starttls", net::MailSecurity::StartTls},
                                         std::pair{"tls", net::MailSecurity::ImplicitTls}}) {
        SCOPED_TRACE(mode);
        net_test::SmtpServer server(mode, dir_.path(), {"--cert", net_test::ServerPath(other.cert), "--key", net_test::ServerPath(other.key)});
        net::CheckOptions options = trusting();
        options.caFile = other.cert.string();
        ExpectResult(Service::Mail, net::CheckMail(account(server.port(), security), options), CheckKind::TlsFailed);
        EXPECT_EQ(server.authLog(), "");
    }
}

// A server that offers no login never checked the password: the test
// fails, and no test e-mail goes out unauthenticated.
TEST_F(MailCheckTest, ServerWithoutLoginDoesNotPass) {
    net_test::SmtpServer server("starttls", dir_.path(), {"--no-auth"});
    for (const char* recipient : {"", "owner@example.org"}) {
        SCOPED_TRACE(recipient);
        net::CheckOptions options = trusting();
        options.testRecipient = recipient;
        const net::CheckResult result = net::CheckMail(account(server.port()), options);
        ExpectResult(Service::Mail, result, CheckKind::Unexpected);
        EXPECT_EQ(result.detail, "the server offers no login (SMTP AUTH)");
        EXPECT_FALSE(result.mailSent);
    }
    EXPECT_EQ(server.mailbox(), "");
}

// A refused recipient after a good login (greylisting, an unknown
// address) is "login works, sending refused" with the server's reply,
// never "no connection".
TEST_F(MailCheckTest, RefusedRecipientAfterAGoodLoginIsSendRefused) {
    for (const char* reply : {"451 4.7.1 Greylisted, please try again later", "550 5.1.1 No such user here"}) {
        SCOPED_TRACE(reply);
        net_test::SmtpServer server("starttls", dir_.path(), {"--rcpt-reply", reply});
        net::CheckOptions options = trusting();
        options.testRecipient = "owner@example.org";
        const net::CheckResult result = net::CheckMail(account(server.port()), options);
        ExpectResult(Service::Mail, result, CheckKind::SendRefused);
        EXPECT_EQ(result.detail, reply);
        EXPECT_FALSE(result.mailSent);
        EXPECT_NE(net::ResultMessage(Service::Mail, result, 1).find(std::string("Server reply: ") + reply),
                  std::string::npos);
        EXPECT_EQ(server.mailbox(), "");
    }
}

// The camera reaches its server directly; proxies from the environment
// (here all pointing at a closed port) are not used.
TEST_F(MailCheckTest, ProxyVariablesAreIgnored) {
    net_test::SmtpServer server("starttls", dir_.path());
    const net_test::ProxiesToAClosedPort proxies;
    ExpectResult(Service::Mail, net::CheckMail(account(server.port()), trusting()), CheckKind::Success);
}

// A CR, LF or NUL in the password (pasted with it) would end the protocol
// line or travel inside the login: the password never reaches the server.
TEST_F(MailCheckTest, PasswordWithAControlCharacterNeverReachesTheServer) {
    net_test::SmtpServer server("starttls", dir_.path());
    for (const std::string& password :
         {std::string(net_test::kPassword) + "\r\n", std::string("pw\r\nRSET"), std::string("p\nw"),
          std::string("p\0w", 3)}) {
        net::MailAccount mail = account(server.port());
        mail.password = password;
        const net::CheckResult result = net::CheckMail(mail, trusting());
        ExpectResult(Service::Mail, result, CheckKind::ControlCharacter);
        EXPECT_EQ(result.detail, "the password holds a control character");
        EXPECT_EQ(net::ResultMessage(Service::Mail, result, 1).find(password), std::string::npos);
    }
    EXPECT_EQ(server.authLog(), "");
}

// The login check ends after the login: it sends no HELP (or any other
// command) that a server may refuse.
TEST_F(MailCheckTest, ServerThatRefusesHelpPasses) {
    net_test::SmtpServer server("starttls", dir_.path(), {"--refuse-help"});
    ExpectResult(Service::Mail, net::CheckMail(account(server.port()), trusting()), CheckKind::Success);
    const std::string log = server.authLog();
    EXPECT_NE(log, "");  // the login happened
    EXPECT_EQ(log.find("HELP"), std::string::npos) << log;
}

}  // namespace

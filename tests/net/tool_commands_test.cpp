// trailcfg-tool test-mail / test-ftp against the local servers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "net/local_servers.h"
#include "text/generate_texts.h"
#include "text/net_texts.h"
#include "tool/tool.h"
#include "tool/tool_fixture.h"

namespace {

using tool_test::ConsoleLines;
using tool_test::RunCli;
using tool_test::ToolRun;

// Fixture for the test-mail and test-ftp commands. `settings()` builds the input file, and `run()`
// launches the tool with it against the local test servers.
class NetToolTest : public tool_test::ToolTest {
protected:
    // Settings JSON as generate-4g takes it, with this mail and FTP account.
    std::string settings(int port, const std::string& password, const std::string& extra = {}) {
        const std::string host = net_test::kHost;
        // The SMTP and FTP accounts share one host and port, so a single local server of either
        // kind answers whichever command runs. `extra` is spliced in just before the closing
        // brace, so it must begin with a comma to stay valid JSON. Only the third `szRecp` entry
        // is filled; it is the recipient the send test later expects in its RCPT line.
        const std::string text =
            R"({"bySendBy": 3, "sSmtpSet": {"sz3GSmtpApN": "internet", "szServer": ")" + host +
            R"(", "iPort": )" + std::to_string(port) + R"(, "szAddr": "cam@example.com", "szPassword": ")" +
            password + R"("}, "sFtpSet": {"szServer": ")" + host + R"(", "iPort": )" + std::to_string(port) +
            R"(, "szUserName": "cam@example.com", "szPassword": ")" + password +
            R"(", "iFtpDirType": 1, "szFtpDir": "/photos"}, "szRecp": ["", "", "me@example.org", ""])" +
            extra + "}";
        // The string returned by `input()` is the value `run()` places after `--from`.
        return input("settings.json", text);
    }
    ToolRun run(const std::string& command, const std::string& json, std::vector<std::string> extra = {}) {
        // Every run passes the local servers' certificate as `--ca-file`, so the TLS handshake
        // with the test servers can verify. Caller arguments such as `--lang zh` or
        // `--send-test-mail` are appended after it.
        std::vector<std::string> args = {command, "--from", json, "--ca-file",
                                         net_test::Certificate().cert.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCli(args);
    }
};

TEST_F(NetToolTest, TestMailExitCodes) {
    net_test::SmtpServer server("starttls", dir_.path());
    const ToolRun good = run("test-mail", settings(server.port(), net_test::kPassword));
    EXPECT_EQ(good.code, kExitOk) << good.err;
    // `rfind(x, 0) == 0` is a starts-with check: stdout must begin with the success lines, and
    // more may follow.
    EXPECT_EQ(good.out.rfind(ConsoleLines(txt::kNetMailSuccess, 1), 0), 0u) << good.out;
    // Without `--send-test-mail` the command only logs in, so nothing reaches the server's
    // mailbox.
    EXPECT_EQ(server.mailbox(), "");

    const ToolRun bad = run("test-mail", settings(server.port(), "wrong"), {"--lang", "zh"});
    EXPECT_EQ(bad.code, kExitFailed);
    // The second argument of `ConsoleLines` and `Tr` selects the language; 0 matches `--lang zh`,
    // and 1 is used for the runs without it.
    EXPECT_EQ(bad.err.rfind(ConsoleLines(txt::kNetMailLoginRefused, 0) + "\n", 0), 0u) << bad.err;
    // The server's own reply, "535 5.7.8", is shown after the localized prefix, so the user sees
    // why the login was refused.
    EXPECT_NE(bad.err.find(std::string(Tr(txt::kNetServerReply, 0)) + "535 5.7.8"), std::string::npos)
        << bad.err;
    // The server's reply reaches stderr without any CR byte.
    EXPECT_EQ(bad.err.find('\r'), std::string::npos);
    EXPECT_EQ(bad.out.find("wrong"), std::string::npos);
    // The wrong password must not be echoed on either stream.
    EXPECT_EQ(bad.err.find("wrong"), std::string::npos);

    const ToolRun refused = run("test-mail", settings(net_test::ClosedPort(), net_test::kPassword));
    EXPECT_EQ(refused.code, kExitFailed);
    // With nothing answering on the `ClosedPort()` port, the failure is reported as no connection
    // rather than as a login refusal.
    EXPECT_EQ(refused.err.rfind(ConsoleLines(txt::kNetNoConnection, 1), 0), 0u) << refused.err;
}

TEST_F(NetToolTest, TestMailSendsToEmailAddressOneOnlyWhenAsked) {
    net_test::SmtpServer server("starttls", dir_.path());
    const ToolRun sent = run("test-mail", settings(server.port(), net_test::kPassword), {"--send-test-mail"});
    EXPECT_EQ(sent.code, kExitOk) << sent.err;
    // With `--send-test-mail` a message is delivered, and the mailbox's first line names the
    // single filled recipient.
    EXPECT_EQ(server.mailbox().rfind("RCPT me@example.org\n", 0), 0u);
}

TEST_F(NetToolTest, TestFtpExitCodes) {
    // The settings ask for folder "/photos" with `iFtpDirType` 1, so the served root needs that
    // directory for the check to succeed.
    std::filesystem::create_directory(dir_.path() / "photos");
    net_test::FtpServer server(dir_.path());
    const ToolRun good = run("test-ftp", settings(server.port(), net_test::kPassword));
    EXPECT_EQ(good.code, kExitOk) << good.err;
    EXPECT_EQ(good.out.rfind(ConsoleLines(txt::kNetFtpSuccess, 1), 0), 0u) << good.out;

    // `std::filesystem::remove` deletes only an empty directory, so this step relies on the
    // successful check above leaving nothing inside it. The same server then reports the folder as
    // missing.
    std::filesystem::remove(dir_.path() / "photos");
    const ToolRun missing = run("test-ftp", settings(server.port(), net_test::kPassword));
    EXPECT_EQ(missing.code, kExitFailed);
    EXPECT_EQ(missing.err.rfind(ConsoleLines(txt::kNetFolderMissing, 1), 0), 0u) << missing.err;
}

// The checks "Generate" makes come first, with its messages and exit code;
// bad JSON is bad input. Neither connects.
TEST_F(NetToolTest, GenerateChecksAndBadInputBeforeConnecting) {
    const ToolRun noServer =
        RunCli({"test-mail", "--from", input("e.json", R"({"sSmtpSet": {"iPort": 25}})")});
    EXPECT_EQ(noServer.code, kExitRejected);
    // The whole of stderr is that single message plus a newline: the Generate check stops the
    // command before any connection is attempted.
    EXPECT_EQ(noServer.err, ConsoleLines(txt::kGenMailServer, 1) + "\n");

    const ToolRun noPort =
        RunCli({"test-ftp", "--from", input("f.json", R"({"sFtpSet": {"szServer": "x", "iPort": 0}})")});
    EXPECT_EQ(noPort.code, kExitRejected);
    EXPECT_EQ(noPort.err, ConsoleLines(txt::kGenFtpPort, 1) + "\n");

    // Unparseable JSON and a missing `--from` both end in `kExitBadInput`, not `kExitRejected`.
    EXPECT_EQ(RunCli({"test-ftp", "--from", input("bad.json", "{")}).code, kExitBadInput);
    EXPECT_EQ(RunCli({"test-mail"}).code, kExitBadInput);
    const ToolRun noRecipient = RunCli({"test-mail", "--send-test-mail", "--from",
                                        input("r.json", R"({"sSmtpSet": {"szServer": "127.0.0.1", "iPort": 1,
        "szAddr": "a@b.c", "szPassword": "p"}})")});
    // Asking to send a test mail with no recipient is bad input, and the message names the "Email
    // Address1" field.
    EXPECT_EQ(noRecipient.code, kExitBadInput);
    EXPECT_NE(noRecipient.err.find("Email Address1"), std::string::npos);
}

}  // namespace

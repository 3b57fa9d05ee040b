// The FTP check against a real FTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "net/accounts.h"
#include "net/check_support.h"
#include "net/local_servers.h"
#include "base/string_field.h"
#include "support/test_support.h"

namespace {

using namespace std::chrono_literals;
using net::CheckKind;
using net::Service;
using net_test::ExpectResult;

// Each test gets a fresh temporary folder and an FTP server serving it; dir_ is declared before
// server_, so the folder exists before the server starts and is destroyed only after the server
// has stopped.
class FtpCheckTest : public ::testing::Test {
protected:
    // SetUp runs after the members are built, so photos/cam1 is made inside the already served
    // root before any check runs.
    void SetUp() override { std::filesystem::create_directories(dir_.path() / "photos" / "cam1"); }
    net::FtpAccount account(const std::string& folder = {}) const {
        net::FtpAccount ftp;
        ftp.server = net_test::kHost;
        ftp.port = server_.port();
        ftp.user = net_test::kUser;
        ftp.password = net_test::kPassword;
        ftp.folder = folder;
        return ftp;
    }
    // Five seconds bound each check, so a server that stops answering fails the test instead of
    // hanging it.
    static net::CheckOptions options() {
        net::CheckOptions bounded;
        bounded.timeout = 5s;
        return bounded;
    }
    // Everything in the served folder, to show nothing was left behind.
    std::vector<std::string> tree() const {
        // Paths are relative to the root and use '/' separators, e.g. "photos" and "photos/cam1".
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.path()))
            names.push_back(entry.path().lexically_relative(dir_.path()).generic_string());
        // Sorting makes two listings comparable whatever order the directory walk returns.
        std::sort(names.begin(), names.end());
        return names;
    }
    testing_support::TempDir dir_;
    net_test::FtpServer server_{dir_.path()};
};

TEST_F(FtpCheckTest, LogsInAndFindsTheFolderLeavingNothingBehind) {
    const auto before = tree();
    // Empty, root, relative and absolute forms, with and without a trailing slash, must all
    // succeed.
    for (const char* folder : {"", "/", "photos", "/photos", "/photos/cam1/", "photos/cam1"}) {
        SCOPED_TRACE(folder);
        ExpectResult(Service::Ftp, net::CheckFtp(account(folder), options()), CheckKind::Success);
    }
    // An unchanged listing shows the check neither created nor removed any file or folder.
    EXPECT_EQ(tree(), before);
}

TEST_F(FtpCheckTest, WrongPasswordGivesTheServersReply) {
    net::FtpAccount ftp = account();
    ftp.password = "wrong";
    const net::CheckResult result = net::CheckFtp(ftp, options());
    ExpectResult(Service::Ftp, result, CheckKind::LoginRefused);
    // The detail is the server's reply line as received.
    EXPECT_EQ(result.detail, "530 Authentication failed.");
    // The language 0 message quotes the reply after its reply label.
    EXPECT_NE(net::ResultMessage(Service::Ftp, result, 0).find("服务器应答：530"), std::string::npos);
}

TEST_F(FtpCheckTest, MissingFolder) {
    // "x y" holds a space, so the whole name must reach the server as one folder, which then
    // answers 550.
    for (const char* folder : {"videos", "/photos/cam2", "photos/cam1/x y"}) {
        SCOPED_TRACE(folder);
        const net::CheckResult result = net::CheckFtp(account(folder), options());
        ExpectResult(Service::Ftp, result, CheckKind::FolderMissing);
        EXPECT_EQ(result.detail.rfind("550 ", 0), 0u) << result.detail;
    }
}

// With iFtpDirType 0 the account's folder is empty even though szFtpDir is set; with 1 szFtpDir is
// passed through unchanged.
TEST_F(FtpCheckTest, TheRecordsRootChecksNoFolder) {
    FtpSet ftp{};
    CopyToField(ftp.szServer, "ftp.example.com");
    ftp.iPort = 21;
    CopyToField(ftp.szFtpDir, "/photos");
    ftp.iFtpDirType = 0;
    EXPECT_EQ(net::FtpAccountOf(ftp).folder, "");
    ftp.iFtpDirType = 1;
    EXPECT_EQ(net::FtpAccountOf(ftp).folder, "/photos");
}

TEST_F(FtpCheckTest, ProxyVariablesAreIgnored) {
    // The proxy variables point at a closed port for as long as proxies lives, so success shows
    // the check connected directly.
    const net_test::ProxiesToAClosedPort proxies;
    ExpectResult(Service::Ftp, net::CheckFtp(account("photos"), options()), CheckKind::Success);
}

// A CR or LF in the password, the user name or the folder would end the
// command line early: nothing is sent.
TEST_F(FtpCheckTest, EntryWithAControlCharacterIsNotSent) {
    // Each case pairs an account carrying CR LF plus an injected command with the detail the check
    // must report.
    struct Case {
        net::FtpAccount ftp;
        const char* detail;
    };
    net::FtpAccount password = account();
    password.password = std::string(net_test::kPassword) + "\r\nDELE x";
    net::FtpAccount user = account();
    user.user = "cam\r\n";
    const net::FtpAccount folder = account("photos\r\nRMD photos");
    for (const Case& c : {Case{password, "the password holds a control character"},
                          Case{user, "the user name holds a control character"},
                          Case{folder, "the folder name holds a control character"}}) {
        SCOPED_TRACE(c.detail);
        const net::CheckResult result = net::CheckFtp(c.ftp, options());
        ExpectResult(Service::Ftp, result, CheckKind::ControlCharacter);
        EXPECT_EQ(result.detail, c.detail);
    }
    // photos still existing shows the injected RMD never reached the server.
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "photos"));
}

}  // namespace

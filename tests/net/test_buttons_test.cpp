// The "Test" buttons of the Parameter page, against the local servers,
// through the fake port.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "net/local_servers.h"
#include "pages/param_page_fixture.h"
#include "text/common_texts.h"
#include "text/generate_texts.h"
#include "text/net_texts.h"
#include "ui/interface_language.h"
#include "pages/four_g_state.h"

namespace {

using param_test::P;
using ui::Icon;

class TestButtonsTest : public param_test::ParamPageTest {
protected:
    void SetUp() override {
        ParamPageTest::SetUp();
        open();
        page_->connectionTests().baseOptions.caFile = net_test::Certificate().cert.string();
    }
    void fillMail(int port, const std::string& password) {
        typeOver(P::kMailServer, net_test::kHost);
        typeOver(P::kMailPort, std::to_string(port));
        typeOver(P::kMailAddress, net_test::kUser);
        typeOver(P::kMailPassword, password);
    }
    void fillFtp(int port, const std::string& folder) {
        pickText(P::kChannel, "FTP");
        typeOver(P::kFtpServer, net_test::kHost);
        typeOver(P::kFtpPort, std::to_string(port));
        typeOver(P::kFtpUser, net_test::kUser);
        typeOver(P::kFtpPassword, net_test::kPassword);
        d().pick(P::kDirType, 1);
        typeOver(P::kDir, folder);
    }
    // The one box shown starts with this text, in the warning or notice form.
    void expectBox(const TextPair& text, bool passed) {
        ASSERT_EQ(port_.messages.size(), 1u);
        EXPECT_EQ(port_.messages[0].text.rfind(Tr(text), 0), 0u) << port_.messages[0].text;
        EXPECT_EQ(port_.messages[0].caption, Tr(passed ? txt::kNotice : txt::kWarning));
        EXPECT_EQ(port_.messages[0].icon, passed ? Icon::Information : Icon::Warning);
    }
};

TEST_F(TestButtonsTest, EnabledAndShownWithTheirFields) {
    EXPECT_EQ(d().text(P::kMailTest), "Test");
    EXPECT_TRUE(d().enabled(P::kMailTest));  // "Email"
    EXPECT_FALSE(d().enabled(P::kFtpTest));
    pickText(P::kChannel, "FTP");
    EXPECT_FALSE(d().enabled(P::kMailTest));
    EXPECT_TRUE(d().enabled(P::kFtpTest));
    EXPECT_TRUE(d().visible(P::kFtpTest));
    pickText(P::kChannel, "Camera Cloud System");  // no FTP account in the cloud look
    EXPECT_FALSE(d().visible(P::kFtpTest));
    pickText(P::kChannel, "Close 4G");
    EXPECT_FALSE(d().enabled(P::kMailTest));
    EXPECT_FALSE(d().enabled(P::kFtpTest));
}

TEST_F(TestButtonsTest, CaptionInChinese) {
    g_iLanguage = 0;
    open();
    EXPECT_EQ(d().text(P::kMailTest), "测试");
    EXPECT_EQ(d().text(P::kFtpTest), "测试");
}

TEST_F(TestButtonsTest, MailSuccessAndRefusedLoginLeaveTheRecordAlone) {
    net_test::SmtpServer server("starttls", dir_.path());
    const SendSet before = g_sSendSet;
    fillMail(server.port(), net_test::kPassword);
    d().click(P::kMailTest);
    expectBox(txt::kNetMailSuccess, true);
    EXPECT_EQ(d().text(P::kMailTest), "Test");
    EXPECT_FALSE(port_.timerRunning());

    port_.messages.clear();
    typeOver(P::kMailPassword, "wrong");
    d().click(P::kMailTest);
    expectBox(txt::kNetMailLoginRefused, false);
    EXPECT_NE(port_.messages[0].text.find(std::string(Tr(txt::kNetServerReply, 1)) + "535"),
              std::string::npos);
    EXPECT_EQ(record(), record(before));
}

TEST_F(TestButtonsTest, FtpSuccessAndMissingFolder) {
    std::filesystem::create_directory(dir_.path() / "photos");
    net_test::FtpServer server(dir_.path());
    fillFtp(server.port(), "/photos");
    d().click(P::kFtpTest);
    expectBox(txt::kNetFtpSuccess, true);

    port_.messages.clear();
    typeOver(P::kDir, "/videos");
    d().click(P::kFtpTest);
    expectBox(txt::kNetFolderMissing, false);
}

// The checks "Generate" makes come first, told as a failed test ("Test
// failed!" and the entry to fix, in the interface language); nothing
// connects.
TEST_F(TestButtonsTest, EntryChecksComeFirstAsAFailedTest) {
    fillMail(25, "pw");
    typeOver(P::kMailServer, "");
    d().click(P::kMailTest);
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage("Test failed!\r\nPlease enter outbox server.", Tr(txt::kWarning, 1), Icon::Warning));

    port_.messages.clear();
    fillMail(25, "pw");
    typeOver(P::kMailAddress, "cam.example@com");
    d().click(P::kMailTest);
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage("Test failed!\r\nOutbox address error!", Tr(txt::kWarning, 1), Icon::Warning));

    port_.messages.clear();
    fillFtp(21, "/up");
    typeOver(P::kFtpPort, "0");
    d().click(P::kFtpTest);
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage("Test failed!\r\nPlease enter FTP port.", Tr(txt::kWarning, 1), Icon::Warning));

    // The English FTP account text breaks its line with a lone CR.
    port_.messages.clear();
    typeOver(P::kFtpPort, "21");
    typeOver(P::kFtpUser, "");
    d().click(P::kFtpTest);
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage("Test failed!\rFTP account error!", Tr(txt::kWarning, 1), Icon::Warning));

    port_.messages.clear();
    g_iLanguage = 0;
    typeOver(P::kFtpServer, "");
    d().click(P::kFtpTest);
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage("测试失败！\r\n请输入FTP服务器。", Tr(txt::kWarning, 0), Icon::Warning));
    EXPECT_EQ(port_.backgroundRuns, 0);
}

// The button counts down the seconds the bound leaves, and stops at 0.
TEST_F(TestButtonsTest, RunningCheckCountsDownAndCancels) {
    net_test::SilentServer server;
    port_.deferBackground = true;
    fillMail(server.port(), "pw");
    d().click(P::kMailTest);
    EXPECT_EQ(d().text(P::kMailTest), "Cancel (20 s)");
    ASSERT_TRUE(port_.tick());
    ASSERT_TRUE(port_.tick());
    EXPECT_EQ(d().text(P::kMailTest), "Cancel (18 s)");
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(port_.tick());
    EXPECT_EQ(d().text(P::kMailTest), "Cancel (0 s)");

    d().click(P::kMailTest);  // cancels
    EXPECT_EQ(d().text(P::kMailTest), "Test");
    EXPECT_FALSE(port_.timerRunning());
    port_.finishBackground();  // the check ends cancelled; nothing is shown
    EXPECT_TRUE(port_.messages.empty());
}

// Leaving the page, or the page going away, while a check runs: the check
// is cancelled and its late completion touches nothing.
TEST_F(TestButtonsTest, LeavingThePageCancelsTheCheck) {
    net_test::SilentServer server;
    port_.deferBackground = true;
    fillMail(server.port(), "pw");
    d().click(P::kMailTest);
    next();
    EXPECT_FALSE(port_.timerRunning());
    page_.reset();
    port_.finishBackground();
    EXPECT_TRUE(port_.messages.empty());

    open();
    d().click(P::kMailTest);
    pickText(P::kChannel, "Close 4G");  // the button is disabled: its check stops
    EXPECT_EQ(d().text(P::kMailTest), "Test");
    port_.finishBackground();
    EXPECT_TRUE(port_.messages.empty());
}

}  // namespace

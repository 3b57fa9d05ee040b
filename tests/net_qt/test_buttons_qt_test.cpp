// The Parameter page's "Test" buttons on the real Qt renderer and port: the
// check runs on a worker thread while the page stays live, and its result
// comes back as a message box, against the local servers. Screenshots of
// each box over the page go to <build>/screenshots/test_{mail,ftp}_{ok,refused}_{en,zh}.png
// (the whole screen when run on a display, e.g. Xvfb with a window manager).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <string>

#include "net/local_servers.h"
#include "pages/param_page.h"
#include "qt/qt_test_support.h"
#include "base/diag.h"
#include "support/test_support.h"
#include "support/ui_globals.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "text/net_texts.h"
#include "frontends/qt/qt_dialog_runner.h"
#include "frontends/qt/qt_dialog_view.h"
#include "qt/scripted_qt_port.h"
#include "ui/interface_language.h"

namespace {

using P = ParamPage;

struct ButtonCase {
    bool ftp;
    bool rightPassword;
    int language;
    const char* name;
    const TextPair* result;   // the box text starts with this
    const TextPair* caption;  // kNotice or kWarning
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// The page and the box in one picture: the screen on a display, else the
// two windows drawn side by side.
QPixmap Picture(QWidget& page, QMessageBox& box) {
    if (QGuiApplication::platformName() == "xcb") return QGuiApplication::primaryScreen()->grabWindow(0);
    const QPixmap pagePicture = page.grab();
    const QPixmap boxPicture = box.grab();
    QPixmap picture(pagePicture.width() + boxPicture.width(),
                    std::max(pagePicture.height(), boxPicture.height()));
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, pagePicture);
    painter.drawPixmap(pagePicture.width(), 0, boxPicture);
    return picture;
}

class TestButtonsOnQt : public testing_support::UiGlobalsTest, public testing::WithParamInterface<ButtonCase> {
protected:
    DiagCapture quiet_;
    test_port::ScriptedQtPort port_;
    ui::QtDialogRunner runner_;
};

TEST_P(TestButtonsOnQt, ResultBoxOverThePage) {
    const ButtonCase& c = GetParam();
    std::filesystem::create_directory(dir_.path() / "photos");
    std::unique_ptr<net_test::LocalServer> server;
    if (c.ftp) {
        server = std::make_unique<net_test::FtpServer>(dir_.path());
    } else {
        server = std::make_unique<net_test::SmtpServer>("starttls", dir_.path());
    }
    g_iLanguage = c.language;
    ParamPage page(port_);
    page.open();
    page.connectionTests().baseOptions.caFile = net_test::Certificate().cert.string();
    ui::Dialog& d = page.dialog();
    const std::string password = c.rightPassword ? net_test::kPassword : "wrong";
    if (c.ftp) {
        d.pick(P::kChannel, 2);
        d.replace(P::kFtpServer, net_test::kHost);
        d.replace(P::kFtpPort, std::to_string(server->port()));
        d.replace(P::kFtpUser, net_test::kUser);
        d.replace(P::kFtpPassword, password);
        d.pick(P::kDirType, 1);
        d.replace(P::kDir, "/photos");
    } else {
        d.replace(P::kMailServer, net_test::kHost);
        d.replace(P::kMailPort, std::to_string(server->port()));
        d.replace(P::kMailAddress, net_test::kUser);
        d.replace(P::kMailPassword, password);
    }

    bool shown = false;
    runner_.onShown = [&](ui::QtDialogView& view) {
        auto* button = qt_test::Widget<QPushButton>(view, c.ftp ? P::kFtpTest : P::kMailTest);
        ASSERT_NE(button, nullptr);
        port_.autoCloseMessageBoxes = true;
        port_.onMessageBoxShown = [&](QMessageBox& box) {
            shown = true;
            QTest::qWait(QGuiApplication::platformName() == "xcb" ? 400 : 0);
            EXPECT_TRUE(Picture(view, box).save(qt_test::ScreenshotPath(c.name)));
        };
        button->click();
        // The check runs off the UI thread: the page is live meanwhile.
        EXPECT_EQ(button->text().startsWith(QString::fromUtf8(c.language == 0 ? "取消" : "Cancel")), !shown);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 10000));
        EXPECT_EQ(button->text(), QString::fromUtf8(Tr(txt::kNetTest, c.language)));
        view.close();
    };
    runner_.runModal(d);
    ASSERT_EQ(port_.shownMessages.size(), 1u);
    EXPECT_EQ(port_.shownMessages[0].text.rfind(Tr(*c.result, c.language), 0), 0u)
        << port_.shownMessages[0].text;
    EXPECT_EQ(port_.shownMessages[0].caption, Tr(*c.caption, c.language));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestButtonsOnQt,
    testing::Values(
        ButtonCase{false, true, 1, "test_mail_ok_en", &txt::kNetMailSuccess, &txt::kNotice},
        ButtonCase{false, false, 1, "test_mail_refused_en", &txt::kNetMailLoginRefused, &txt::kWarning},
        ButtonCase{true, true, 1, "test_ftp_ok_en", &txt::kNetFtpSuccess, &txt::kNotice},
        ButtonCase{true, false, 1, "test_ftp_refused_en", &txt::kNetFtpLoginRefused, &txt::kWarning},
        ButtonCase{false, true, 0, "test_mail_ok_zh", &txt::kNetMailSuccess, &txt::kNotice},
        ButtonCase{false, false, 0, "test_mail_refused_zh", &txt::kNetMailLoginRefused, &txt::kWarning},
        ButtonCase{true, true, 0, "test_ftp_ok_zh", &txt::kNetFtpSuccess, &txt::kNotice},
        ButtonCase{true, false, 0, "test_ftp_refused_zh", &txt::kNetFtpLoginRefused, &txt::kWarning}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace

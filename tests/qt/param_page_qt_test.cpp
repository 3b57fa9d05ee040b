// The Parameter page on the real Qt renderer (offscreen): picking a channel
// through the widget reaches the model and the widgets follow it; the page
// fits a 1366 x 768 screen in both languages. Screenshots go to
// <build>/screenshots/param_{en,zh}.png.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "base/diag.h"
#include "cfg_bin/send_settings.h"
#include "support/ui_globals.h"
#include "text/language.h"
#include "frontends/qt/qt_dialog_runner.h"
#include "qt/qt_test_support.h"
#include "frontends/qt/qt_dialog_view.h"
#include "qt/scripted_qt_port.h"
#include "pages/param_page.h"
#include "ui/interface_language.h"
#include "pages/four_g_state.h"

namespace {

using P = ParamPage;

using qt_test::ScreenshotPath;
using qt_test::Widget;

// One language's expected captions. The screenshot name also names the test instance and its image
// file.
struct LanguageCase {
    int language;
    const char* screenshot;
    const char* title;
    const char* ftp;
    const char* ftpGroup;
    const char* portLabel;
};

// gtest prints a parameter with this, so a failure names "param_en" or "param_zh" instead of
// dumping the struct's bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.screenshot; }

class ParamPageOnQt : public testing_support::UiGlobalsTest, public testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        runner_.options.scrollWhenTooLarge = false;  // measure the real size
    }

    DiagCapture quiet_;
    test_port::ScriptedQtPort port_;
    ui::QtDialogRunner runner_;
};

TEST_P(ParamPageOnQt, PickingFtpThroughTheWidget) {
    const LanguageCase& c = GetParam();
    g_iLanguage = c.language;
    ParamPage page(port_);
    page.open();
    // Shows that onShown actually ran; otherwise none of the checks inside it could fail.
    bool ran = false;
    runner_.onShown = [&](ui::QtDialogView& view) {
        ran = true;
        EXPECT_EQ(view.windowTitle(), QString::fromUtf8(c.title));
        auto* channel = Widget<QComboBox>(view, P::kChannel);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->count(), 4);
        // Before the pick the FTP port is disabled; choosing FTP enables it.
        EXPECT_FALSE(Widget<QLineEdit>(view, P::kFtpPort)->isEnabled());

        const int index = channel->findText(QString::fromUtf8(c.ftp));
        // FTP is the third of the four entries in both languages, so index 2 is expected for each
        // case.
        ASSERT_EQ(index, 2);
        channel->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the pick is signalled by hand as a user's
        // choice would be.
        emit channel->activated(index);

        // The model took the pick; the widgets show the model.
        EXPECT_EQ(view.model().selection(P::kChannel), 2);
        // The same pick must show in the model, in the page's position and in the global send
        // settings.
        EXPECT_EQ(page.channelPosition(), 2);
        EXPECT_EQ(g_sSendSet.bySendBy, kSendFtp);
        auto* port = Widget<QLineEdit>(view, P::kFtpPort);
        EXPECT_TRUE(port->isEnabled());
        // Choosing FTP fills the port with "21" and leaves it unmasked with room for 8 characters,
        // while the password and the APN stay masked.
        EXPECT_EQ(port->text(), "21");
        EXPECT_EQ(port->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(port->maxLength(), 8);
        auto* password = Widget<QLineEdit>(view, P::kFtpPassword);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        auto* dir = Widget<QLineEdit>(view, P::kDir);
        // The folder reads "/" and stays disabled even with FTP chosen.
        EXPECT_EQ(dir->text(), "/");
        EXPECT_FALSE(dir->isEnabled());
        EXPECT_EQ(Widget<QComboBox>(view, P::kCountry)->currentIndex(), view.model().selection(P::kCountry));
        EXPECT_EQ(Widget<QGroupBox>(view, P::kFtpGroup)->title(), QString::fromUtf8(c.ftpGroup));
        EXPECT_TRUE(Widget<QLineEdit>(view, P::kApn)->echoMode() == QLineEdit::Password);
        // These two controls exist in the model but are hidden on this page.
        EXPECT_FALSE(view.widgetFor(P::kLanguage)->isVisible());
        EXPECT_FALSE(view.widgetFor(P::kFactorySwitch)->isVisible());
        // Fields are named by their labels for screen readers.
        EXPECT_EQ(port->accessibleName(), QString::fromUtf8(c.portLabel));

        EXPECT_TRUE(view.saveScreenshot(ScreenshotPath(c.screenshot)));
        qt_test::ExpectFits(view, c.screenshot);
        // Closing the window ends the dialog. The page reports kClosed, and the send-settings copy
        // also holds FTP afterwards.
        view.close();
    };
    runner_.runModal(page.dialog());
    EXPECT_TRUE(ran);
    EXPECT_TRUE(page.dialog().ended());
    EXPECT_EQ(page.dialog().result(), P::kClosed);
    EXPECT_EQ(g_sSendSetCopy.bySendBy, kSendFtp);
}

// Test names come from the screenshot names, so the two instances are named param_en and param_zh.
INSTANTIATE_TEST_SUITE_P(
    Languages, ParamPageOnQt,
    testing::Values(LanguageCase{1, "param_en", "4G Parameter Settings", "FTP", "FTP Settings", "Port"},
                    LanguageCase{0, "param_zh", "4G参数设置", "FTP", "FTP设置", "端口"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.screenshot); });

}  // namespace

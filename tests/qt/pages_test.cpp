// The Main window and the Camera setup page on the real Qt renderer
// (offscreen): acting through the widgets reaches the model and the files,
// and both windows fit a 1366 x 768 screen in both languages. Screenshots
// go to <build>/screenshots/.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "camera/menu_record.h"
#include "pages/camera_page.h"
#include "qt/qt_test_support.h"
#include "settings/diag.h"
#include "settings/file_fakes.h"
#include "settings/save_dir.h"
#include "shell/main_window.h"
#include "shell/navigation.h"
#include "support/ui_globals.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "ui/qt/qt_dialog_runner.h"
#include "ui/qt/qt_dialog_view.h"
#include "ui/qt/qt_port.h"

namespace {

using P = CameraPage;
using W = MainWindow;

using qt_test::screenshotPath;
using qt_test::widget;
using qt_test::expectFits;

// What a user does with the mouse and keyboard, as the widgets report it.
void pick(ui::QtDialogView& view, int id, const QString& entry) {
    auto* combo = widget<QComboBox>(view, id);
    const int index = combo->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void typeInto(ui::QtDialogView& view, int id, const QString& text) {
    auto* edit = widget<QLineEdit>(view, id);
    edit->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

void leave(ui::QtDialogView& view, int id) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(view.widgetFor(id), &out);
}

void click(ui::QtDialogView& view, int id) { widget<QPushButton>(view, id)->click(); }

void closeWindow(ui::QtDialogView& view) { view.close(); }


class PagesOnQt : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        // The first Main window follows the user's language: make it English.
        if (const char* old = std::getenv("LC_ALL")) oldLcAll_ = old;
        setenv("LC_ALL", "C", 1);
        port_.autoCloseMessageBoxes = true;
        // Measure the real size; never scroll on the small offscreen screen.
        runner_.options.scrollWhenTooLarge = false;
        runner_.onShown = [this](ui::QtDialogView& view) {
            ASSERT_FALSE(scripts_.empty()) << "no script for " << view.windowTitle().toStdString();
            auto script = std::move(scripts_.front());
            scripts_.pop_front();
            script(view);
        };
    }
    void TearDown() override {
        if (oldLcAll_) {
            setenv("LC_ALL", oldLcAll_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

    void run() {
        // The first start takes the working directory: start in the test's.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir_.path().string()));
        RunApplication(port_, runner_);
        QDir::setCurrent(previous);
        EXPECT_TRUE(scripts_.empty()) << "the program ended before every script ran";
    }

    DiagCapture quiet_;
    file_fakes::ScopedTimeZone zone_{"UTC"};
    std::optional<std::string> oldLcAll_;
    ui::QtPort port_;
    ui::QtDialogRunner runner_;
    std::deque<std::function<void(ui::QtDialogView&)>> scripts_;
};

TEST_F(PagesOnQt, MainWindowAndCameraPageThroughTheWidgets) {
    scripts_ = {
        [](ui::QtDialogView& view) {
            EXPECT_EQ(view.windowTitle(), "Setup");
            EXPECT_EQ(widget<QPushButton>(view, W::kCameraButton)->text(), "Camera Setup");
            EXPECT_TRUE(widget<QPushButton>(view, W::kCameraButton)->isDefault());
            EXPECT_NE(view.widgetFor(W::kLogo), nullptr);
            EXPECT_TRUE(view.saveScreenshot(screenshotPath("main_en")));
            expectFits(view, "Main window, English");

            pick(view, W::kModelList, "FEN-3300MC");
            EXPECT_EQ(g_iCameraModel, 2);
            EXPECT_FALSE(widget<QPushButton>(view, W::kFourGButton)->isEnabled());
            pick(view, W::kModelList, "FEN-3300-4G");
            EXPECT_TRUE(widget<QPushButton>(view, W::kFourGButton)->isEnabled());

            pick(view, W::kLanguageList, "中文");
            EXPECT_EQ(g_iLanguage, 0);
            EXPECT_EQ(view.windowTitle(), "设置");
            EXPECT_EQ(widget<QPushButton>(view, W::kCameraButton)->text(), "相机设置");
            EXPECT_EQ(widget<QComboBox>(view, W::kLanguageList)->currentText(), "中文");
            EXPECT_TRUE(view.saveScreenshot(screenshotPath("main_zh")));
            expectFits(view, "Main window, Chinese");
            click(view, W::kCameraButton);
        },
        [](ui::QtDialogView& view) {
            EXPECT_EQ(view.windowTitle(), "相机设置");
            EXPECT_EQ(widget<QLabel>(view, P::kTimeZoneLabel)->text(), "时区");
            EXPECT_EQ(widget<QLabel>(view, P::kTimeZoneLabel)->palette().color(QPalette::WindowText),
                      QColor(34, 96, 217));
            EXPECT_TRUE(view.saveScreenshot(screenshotPath("camera_zh")));
            expectFits(view, "Camera setup page, Chinese");
            closeWindow(view);
        },
        [](ui::QtDialogView& view) {
            EXPECT_EQ(view.windowTitle(), "设置");
            pick(view, W::kLanguageList, "English");
            click(view, W::kCameraButton);
        },
        [this](ui::QtDialogView& view) {
            EXPECT_EQ(view.windowTitle(), "Camera Setup");
            EXPECT_TRUE(view.saveScreenshot(screenshotPath("camera_en")));
            expectFits(view, "Camera setup page, English");
            // Every control is named by the caption the user sees.
            EXPECT_EQ(view.widgetFor(P::kVideoLength)->accessibleName(), "Video Length");
            EXPECT_EQ(view.widgetFor(P::kTimeZone)->accessibleName(), "Time Zone");
            EXPECT_EQ(view.widgetFor(P::kTimer1StartHour)->accessibleName(), "Timer1 start hour");
            EXPECT_EQ(view.widgetFor(P::kTimer1StartMin)->accessibleName(), "Timer1 start minute");
            EXPECT_EQ(view.widgetFor(P::kYear)->accessibleName(), "Year");

            pick(view, P::kMode, "Video");
            EXPECT_EQ(view.model().selection(P::kMode), 1);
            pick(view, P::kIntervalUnit, "Sec");
            EXPECT_EQ(widget<QComboBox>(view, P::kIntervalNumber)->currentText(), "1");
            EXPECT_EQ(widget<QComboBox>(view, P::kIntervalNumber)->count(), 60);

            pick(view, P::kClockMode, "Input");
            auto* month = widget<QLineEdit>(view, P::kMonth);
            EXPECT_TRUE(month->isEnabled());
            typeInto(view, P::kMonth, "1x3");
            EXPECT_EQ(month->text(), "13");  // the letter went at once
            leave(view, P::kMonth);
            EXPECT_EQ(month->text(), "12");
            EXPECT_EQ(view.model().text(P::kMonth), "12");
            typeInto(view, P::kYear, "2030");
            leave(view, P::kYear);

            click(view, P::kGenerate);
            ASSERT_EQ(port_.shownMessages.size(), 1u);
            EXPECT_EQ(port_.shownMessages[0].text, Tr(txt::kGenerateSuccess, 1));
            EXPECT_EQ(port_.shownMessages[0].caption, Tr(txt::kNotice, 1));
            EXPECT_TRUE(std::filesystem::exists(dir_.path() / "menu.dat"));
            EXPECT_EQ(g_sMenu.CapMode, 1);
            EXPECT_EQ(g_sMenu.ClockYear, 2030);
            EXPECT_EQ(g_sMenu.ClockMonth, 12);
            closeWindow(view);
        },
        [](ui::QtDialogView& view) {
            EXPECT_EQ(view.windowTitle(), "Setup");
            closeWindow(view);
        },
    };
    run();
    EXPECT_FALSE(port_.clockTimerRunning());
}

}  // namespace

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

#include "menu_dat/menu_record.h"
#include "pages/camera_page.h"
#include "pages/param_page.h"
#include "pages/send_page.h"
#include "qt/qt_test_support.h"
#include "base/diag.h"
#include "base/file_fakes.h"
#include "base/save_dir.h"
#include "shell/main_window.h"
#include "shell/navigation.h"
#include "support/ui_globals.h"
#include "system/system.h"
#include "text/common_texts.h"
#include "text/generate_texts.h"
#include "text/language.h"
#include "frontends/qt/qt_dialog_runner.h"
#include "frontends/qt/qt_dialog_view.h"
#include "qt/scripted_qt_port.h"
#include "ui/interface_language.h"
#include "pages/camera_state.h"

namespace {

using P = CameraPage;
using W = MainWindow;

using qt_test::ScreenshotPath;
using qt_test::Widget;
using qt_test::ExpectFits;

// What a user does with the mouse and keyboard, as the widgets report it.
void Pick(ui::QtDialogView& view, int id, const QString& entry) {
    // setCurrentIndex alone emits currentIndexChanged but not activated, which Qt sends only for a
    // user's choice, so the helper emits it by hand to stand for the pick. An entry that is not in
    // the list fails the test here instead of selecting index -1.
    auto* combo = Widget<QComboBox>(view, id);
    const int index = combo->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void TypeInto(ui::QtDialogView& view, int id, const QString& text) {
    auto* edit = Widget<QLineEdit>(view, id);
    // Select all first so the first typed key replaces the whole field. Each character then goes
    // in as its own key press with key code 0 and the character as its text, so filtering sees one
    // keystroke at a time.
    edit->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

void ClearField(ui::QtDialogView& view, int id) {
    auto* edit = Widget<QLineEdit>(view, id);
    // Select all, then one Backspace, empties the field through a user's key path, so the model
    // sees an edit.
    edit->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
}

void Leave(ui::QtDialogView& view, int id) {
    // Sends the focus-out straight to the control without moving focus anywhere. Tab as the reason
    // counts as leaving, whereas a popup reason does not.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(view.widgetFor(id), &out);
}

void Click(ui::QtDialogView& view, int id) { Widget<QPushButton>(view, id)->click(); }

// Goes through the window's close event, which the page handles like its close box, returning to
// the Main window or ending the run.
void CloseWindow(ui::QtDialogView& view) { view.close(); }

// Esc where the keyboard is: the focused control, or the dialog itself.
void PressEscape(ui::QtDialogView& view) {
    // With no focused child, Esc goes to the dialog itself, so it still reaches the view.
    QWidget* target = view.focusWidget() != nullptr ? view.focusWidget() : &view;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}


class PagesOnQt : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        // The first Main window follows the user's language: make it English.
        if (const char* old = std::getenv("LC_ALL")) oldLcAll_ = old;
        setenv("LC_ALL", "C", 1);
        // Generate shows a message box in the middle of a script, so this is set before any window
        // opens.
        port_.autoCloseMessageBoxes = true;
        // Measure the real size; never scroll on the small offscreen screen.
        runner_.options.scrollWhenTooLarge = false;
        // Every window the application shows takes the next script from the front, so the list
        // must follow the exact order in which windows appear. A window beyond the last script
        // fails here.
        runner_.onShown = [this](ui::QtDialogView& view) {
            ASSERT_FALSE(scripts_.empty()) << "no script for " << view.windowTitle().toStdString();
            auto script = std::move(scripts_.front());
            scripts_.pop_front();
            script(view);
        };
    }
    void TearDown() override {
        if (oldLcAll_) {
            // Restores the value saved in SetUp, or removes the variable if it was not set, so
            // later tests see the locale they started with.
            setenv("LC_ALL", oldLcAll_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

    void run() {
        // The first start takes the working directory: start in the test's.
        const QString previous = QDir::currentPath();
        // Generated files such as menu.dat and CFG.BIN land in the working directory, so the tests
        // look for them under the test's folder.
        QDir::setCurrent(QString::fromStdString(dir_.path().string()));
        // Returns only when the last window has closed, which is after the final script has closed
        // the Main window.
        RunApplication(port_, system_, runner_);
        QDir::setCurrent(previous);
        // Leftover scripts mean fewer windows appeared than the test expected.
        EXPECT_TRUE(scripts_.empty()) << "the program ended before every script ran";
    }

    DiagCapture quiet_;
    file_fakes::ScopedTimeZone zone_{"UTC"};
    std::optional<std::string> oldLcAll_;
    test_port::ScriptedQtPort port_;
    sys::HostSystem system_;
    ui::QtDialogRunner runner_;
    std::deque<std::function<void(ui::QtDialogView&)>> scripts_;
};

TEST_F(PagesOnQt, MainWindowAndCameraPageThroughTheWidgets) {
    // Windows in order: Main (English), Camera setup (Chinese), Main, Camera setup (English),
    // Main. Five scripts for five windows.
    scripts_ = {
        [](ui::QtDialogView& view) {
            EXPECT_EQ(view.windowTitle(), "Setup");
            EXPECT_EQ(Widget<QPushButton>(view, W::kCameraButton)->text(), "Camera Setup");
            EXPECT_TRUE(Widget<QPushButton>(view, W::kCameraButton)->isDefault());
            EXPECT_NE(view.widgetFor(W::kLogo), nullptr);
            EXPECT_TRUE(view.saveScreenshot(ScreenshotPath("main_en")));
            ExpectFits(view, "Main window, English");

            // Picking FEN-3300MC sets model 2 and disables the 4G button; picking FEN-3300-4G
            // enables it again.
            Pick(view, W::kModelList, "FEN-3300MC");
            EXPECT_EQ(g_iCameraModel, 2);
            EXPECT_FALSE(Widget<QPushButton>(view, W::kFourGButton)->isEnabled());
            Pick(view, W::kModelList, "FEN-3300-4G");
            EXPECT_TRUE(Widget<QPushButton>(view, W::kFourGButton)->isEnabled());

            // Chinese is language 0. The open window relabels itself at once, without being
            // reopened.
            Pick(view, W::kLanguageList, "中文");
            EXPECT_EQ(g_iLanguage, 0);
            EXPECT_EQ(view.windowTitle(), "设置");
            EXPECT_EQ(Widget<QPushButton>(view, W::kCameraButton)->text(), "相机设置");
            EXPECT_EQ(Widget<QComboBox>(view, W::kLanguageList)->currentText(), "中文");
            EXPECT_TRUE(view.saveScreenshot(ScreenshotPath("main_zh")));
            ExpectFits(view, "Main window, Chinese");
            Click(view, W::kCameraButton);
        },
        [](ui::QtDialogView& view) {
            EXPECT_EQ(view.windowTitle(), "相机设置");
            EXPECT_EQ(Widget<QLabel>(view, P::kTimeZoneLabel)->text(), "时区");
            EXPECT_EQ(Widget<QLabel>(view, P::kTimeZoneLabel)->palette().color(QPalette::WindowText),
                      QColor(34, 96, 217));
            EXPECT_TRUE(view.saveScreenshot(ScreenshotPath("camera_zh")));
            ExpectFits(view, "Camera setup page, Chinese");
            CloseWindow(view);
        },
        [](ui::QtDialogView& view) {
            // Back on the Main window, it is still in Chinese from the earlier pick.
            EXPECT_EQ(view.windowTitle(), "设置");
            Pick(view, W::kLanguageList, "English");
            Click(view, W::kCameraButton);
        },
        [this](ui::QtDialogView& view) {
            EXPECT_EQ(view.windowTitle(), "Camera Setup");
            EXPECT_TRUE(view.saveScreenshot(ScreenshotPath("camera_en")));
            ExpectFits(view, "Camera setup page, English");
            // Every control is named by the caption the user sees.
            EXPECT_EQ(view.widgetFor(P::kVideoLength)->accessibleName(), "Video Length");
            EXPECT_EQ(view.widgetFor(P::kTimeZone)->accessibleName(), "Time Zone");
            EXPECT_EQ(view.widgetFor(P::kTimer1StartHour)->accessibleName(), "Timer1 start hour");
            EXPECT_EQ(view.widgetFor(P::kTimer1StartMin)->accessibleName(), "Timer1 start minute");
            EXPECT_EQ(view.widgetFor(P::kYear)->accessibleName(), "Year");

            Pick(view, P::kMode, "Video");
            EXPECT_EQ(view.model().selection(P::kMode), 1);
            Pick(view, P::kIntervalUnit, "Sec");
            EXPECT_EQ(Widget<QComboBox>(view, P::kIntervalNumber)->currentText(), "1");
            EXPECT_EQ(Widget<QComboBox>(view, P::kIntervalNumber)->count(), 60);

            Pick(view, P::kClockMode, "Input");
            auto* month = Widget<QLineEdit>(view, P::kMonth);
            EXPECT_TRUE(month->isEnabled());
            // Worked example: "1x3" loses the letter as it is typed, giving "13". Leaving the
            // field clamps 13 to 12 in both the widget and the model.
            TypeInto(view, P::kMonth, "1x3");
            EXPECT_EQ(month->text(), "13");  // the letter went at once
            Leave(view, P::kMonth);
            EXPECT_EQ(month->text(), "12");
            EXPECT_EQ(view.model().text(P::kMonth), "12");
            TypeInto(view, P::kYear, "2030");
            Leave(view, P::kYear);

            // Generate writes menu.dat into the test's folder and fills g_sMenu: Video is mode 1,
            // year 2030, month 12 as clamped.
            Click(view, P::kGenerate);
            ASSERT_EQ(port_.shownMessages.size(), 1u);
            EXPECT_EQ(port_.shownMessages[0].text, Tr(txt::kGenerateSuccess, 1));
            EXPECT_EQ(port_.shownMessages[0].caption, Tr(txt::kNotice, 1));
            EXPECT_TRUE(std::filesystem::exists(dir_.path() / "menu.dat"));
            EXPECT_EQ(g_sMenu.CapMode, 1);
            EXPECT_EQ(g_sMenu.ClockYear, 2030);
            EXPECT_EQ(g_sMenu.ClockMonth, 12);
            CloseWindow(view);
        },
        [](ui::QtDialogView& view) {
            EXPECT_EQ(view.windowTitle(), "Setup");
            CloseWindow(view);
        },
    };
    run();
    // The run leaves no clock timer behind.
    EXPECT_FALSE(port_.clockTimerRunning());
}

// A port the user cleared is no port: Generate asks for it and writes
// nothing, instead of writing the port the field held before.
TEST_F(PagesOnQt, AClearedFtpPortIsRefusedAndNothingIsWritten) {
    // Windows in order: Main, 4G parameters, the send page reached with Next, Main again.
    scripts_ = {
        [](ui::QtDialogView& view) {
            Pick(view, W::kModelList, "FEN-3300-4G");
            Click(view, W::kFourGButton);
        },
        [](ui::QtDialogView& view) {
            Pick(view, ParamPage::kChannel, "FTP");
            TypeInto(view, ParamPage::kFtpServer, "ftp.example.cn");
            TypeInto(view, ParamPage::kFtpPort, "2121");
            TypeInto(view, ParamPage::kFtpUser, "ranger");
            TypeInto(view, ParamPage::kFtpPassword, "pine-42");
            // The port field held "2121" before being cleared, and the empty model text shows the
            // clear reached the model.
            ClearField(view, ParamPage::kFtpPort);
            EXPECT_EQ(view.model().text(ParamPage::kFtpPort), "");
            Click(view, ParamPage::kNext);
        },
        [this](ui::QtDialogView& view) {
            Click(view, SendPage::kGenerate);
            ASSERT_EQ(port_.shownMessages.size(), 1u);
            // The only message asks for the FTP port, and no CFG.BIN exists afterwards.
            EXPECT_EQ(port_.shownMessages[0].text, Tr(txt::kGenFtpPort, 1));
            EXPECT_FALSE(std::filesystem::exists(dir_.path() / "CFG.BIN"));
            CloseWindow(view);
        },
        [](ui::QtDialogView& view) { CloseWindow(view); },
    };
    run();
}

// Esc on every page does what its close box does: back to the Main window,
// whose own Esc ends the run like its close box.
TEST_F(PagesOnQt, EscapeLeavesEveryPage) {
    // Builds a script that checks the title, so a wrong window fails by name, then presses Esc.
    const auto escapeFrom = [](const char* title) {
        return [title](ui::QtDialogView& view) {
            EXPECT_EQ(view.windowTitle(), title);
            PressEscape(view);
        };
    };
    // Main, Camera setup, Main, 4G parameters, Main. The last Esc, on the Main window, ends the
    // run, so exactly five scripts are used.
    scripts_ = {
        [](ui::QtDialogView& view) { Click(view, W::kCameraButton); },
        escapeFrom("Camera Setup"),
        [](ui::QtDialogView& view) { Click(view, W::kFourGButton); },
        escapeFrom("4G Parameter Settings"),
        escapeFrom("Setup"),
    };
    run();
    EXPECT_FALSE(port_.clockTimerRunning());
}

}  // namespace

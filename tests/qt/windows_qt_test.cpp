// The windows on the Qt renderer: they open wholly inside a small screen
// (every page in both languages, message boxes over their page); Qt's own
// texts (message box buttons, the folder chooser) follow the interface
// language; every widget carries the screen-reader name of its control.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <memory>
#include <string>

#include "base/diag.h"
#include "shell/main_window.h"
#include "support/every_page.h"
#include "support/ui_globals.h"
#include "system/system.h"
#include "text/language.h"
#include "frontends/qt/qt_dialog_view.h"
#include "qt/scripted_qt_port.h"
#include "frontends/qt/qt_translations.h"
#include "frontends/qt/window_placement.h"
#include "ui/interface_language.h"

namespace {

// Gives "x,y WxH" for failure messages and traces, e.g. QRect(0, 24, 1366, 744) becomes "0,24
// 1366x744".
std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The members are built in declaration order (quiet_, then port_, then system_), and tests set
// port_'s hooks and auto-close flag to drive Qt's own boxes and choosers without a user.
class WindowsOnQt : public testing_support::UiGlobalsTest {
protected:
    // Tests set g_iLanguage to 0 inside their loops, so it is put back to 1 here, and a test that
    // fails midway cannot carry Chinese into the next one.
    void TearDown() override { g_iLanguage = 1; }

    // The Main window on screen in English, past its first start.
    std::unique_ptr<ui::QtDialogView> showMainWindow(MainWindow& window) {
        g_bFirstStart = false;
        g_iLanguage = 1;
        window.open();
        // The view is made from the dialog only after open(). It is handed back so the caller
        // keeps it shown while it works on the widgets.
        auto view = std::make_unique<ui::QtDialogView>(window.dialog());
        view->show();
        return view;
    }

    DiagCapture quiet_;
    test_port::ScriptedQtPort port_;
    sys::HostSystem system_;
};

// The window frame as the window manager will draw it around the view.
QRect FrameOf(const ui::QtDialogView& view) { return view.geometry().marginsAdded(ui::FrameMarginsOf(view)); }

// Runs two work areas times two languages times every page, which makes four passes over each
// page.
TEST_F(WindowsOnQt, EveryPageOpensInsideASmallScreenInBothLanguages) {
    // 1366 x 768 below a top panel, and 1280 x 720 above a task bar.
    const QRect areas[] = {QRect(0, 24, 1366, 744), QRect(0, 0, 1280, 680)};
    // The first area starts at y = 24, so a frame placed at y = 0 would fail containment. The
    // second is shorter than its screen, so a frame reaching the bottom 40 pixels would fail.
    for (const QRect& area : areas) {
        for (int language : {0, 1}) {
            g_iLanguage = language;
            testing_support::ForEveryPage(port_, system_, [&](const char* name, ui::Dialog& dialog) {
                SCOPED_TRACE(std::string(name) + (language == 0 ? ", Chinese" : ", English") + ", area " +
                             Describe(area));
                // Replacing a window in the top-right corner: centring on it
                // would put the page partly off the screen.
                ui::QtDialogView::Options options;
                options.availableArea = area;
                ui::QtDialogView view(dialog, options);
                // For the first area, right() is 1365, so the replaced rectangle is 1165,24
                // 200x150, with its centre at 1265,98. Any page wider than about 200 pixels
                // centred there would cross the right edge, so containment holds only if placement
                // pulls the page back inside.
                view.placeOver(QRect(area.right() - 200, area.top(), 200, 150));
                view.show();
                // The frame margins are added so the decoration the window manager draws must also
                // fit, not just the client area.
                const QRect frame = FrameOf(view);
                EXPECT_TRUE(area.contains(frame)) << Describe(frame);
                // Hidden before the lambda returns, so only one page is on screen at a time.
                view.hide();
            });
        }
    }
}

TEST_F(WindowsOnQt, PageOpensCentredOnTheWindowItReplaces) {
    ui::Dialog dialog;
    dialog.add(1, ui::ControlKind::Button, ui::Place{}, "OK");
    ui::QtDialogView::Options options;
    options.availableArea = QRect(0, 24, 1366, 744);
    ui::QtDialogView view(dialog, options);
    // Its centre in Qt is ((400 + 899) / 2, (200 + 599) / 2) = (649, 399). The tolerance of 1
    // allows for integer halving of an odd or even frame size.
    const QRect replaced(400, 200, 500, 400);
    view.placeOver(replaced);
    view.show();
    const QRect frame = FrameOf(view);
    EXPECT_LE(std::abs(frame.center().x() - replaced.center().x()), 1) << Describe(frame);
    EXPECT_LE(std::abs(frame.center().y() - replaced.center().y()), 1) << Describe(frame);
}

TEST_F(WindowsOnQt, MessageBoxOpensInsideTheScreenOverAPageAtItsEdge) {
    ui::Dialog dialog;
    dialog.add(1, ui::ControlKind::Button, ui::Place{}, "OK");
    // No options here, so the area checked is the real screen's available geometry and not a
    // chosen one.
    ui::QtDialogView view(dialog);
    view.show();
    const QRect area = view.screen()->availableGeometry();
    // This puts the view's centre on the area's bottom-right corner. A box centred on the view
    // would reach past both edges unless it is moved inside.
    view.move(area.right() - view.width() / 2, area.bottom() - view.height() / 2);  // half off the screen
    QRect boxFrame;
    // Auto-close lets messageBox return on its own. The hook records the frame while the box is
    // actually shown.
    port_.autoCloseMessageBoxes = true;
    port_.onMessageBoxShown = [&](QMessageBox& box) { boxFrame = box.geometry().marginsAdded(ui::FrameMarginsOf(box)); };
    port_.messageBox(dialog, "A long enough line of text for a box of some width", "Warning", ui::Icon::Warning);
    // An invalid frame means the hook never ran, and then the containment check would prove
    // nothing.
    ASSERT_TRUE(boxFrame.isValid());
    EXPECT_TRUE(area.contains(boxFrame)) << Describe(boxFrame) << " in " << Describe(area);
}

TEST_F(WindowsOnQt, QtTextsFollowTheLanguageChosenOnTheMainWindow) {
    ASSERT_TRUE(ui::UseQtTranslations(0)) << "Qt's Chinese translations are missing in "
                                          << ui::QtTranslationsFolder().toStdString();
    ui::UseQtTranslations(1);
    MainWindow window(port_, system_);
    const auto view = showMainWindow(window);
    auto okButton = [&] {
        QString text;
        port_.autoCloseMessageBoxes = true;
        port_.onMessageBoxShown = [&](QMessageBox& box) { text = box.button(QMessageBox::Ok)->text(); };
        port_.messageBox(window.dialog(), "text", "caption", ui::Icon::Information);
        return text.toStdString();
    };
    auto chooserCancel = [&] {
        QString text;
        port_.onFolderChooserShown = [&](QFileDialog& chooser) {
            text = chooser.labelText(QFileDialog::Reject);
            chooser.reject();
        };
        // Rejecting inside the hook is what makes chooseFolder return no folder.
        EXPECT_EQ(port_.chooseFolder(window.dialog(), "."), std::nullopt);
        return text.toStdString();
    };
    EXPECT_EQ(okButton(), "OK");
    EXPECT_EQ(chooserCancel(), "Cancel");

    window.dialog().pick(MainWindow::kLanguageList, 0);  // 中文
    // Asking QCoreApplication directly shows that the translators are installed application-wide,
    // not just in the two widgets checked next.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "取消");
    EXPECT_EQ(okButton(), "确定");
    EXPECT_EQ(chooserCancel(), "取消");

    window.dialog().pick(MainWindow::kLanguageList, 1);  // English
    // Switching back must remove the Chinese translation, and not just add English on top of it.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
    EXPECT_EQ(okButton(), "OK");
}

TEST_F(WindowsOnQt, EveryWidgetIsNamedAsItsControlInBothLanguages) {
    for (int language : {0, 1}) {
        g_iLanguage = language;
        testing_support::ForEveryPage(port_, system_, [&](const char* page, ui::Dialog& dialog) {
            SCOPED_TRACE(std::string(page) + (language == 0 ? ", Chinese" : ", English"));
            ui::QtDialogView view(dialog);
            for (const ui::Control& control : dialog.controls()) {
                // simplified() folds line breaks and runs of spaces, so a label written over two
                // lines is compared as one spoken line.
                const QString expected = ui::ToQt(ui::SpokenName(dialog, control)).simplified();
                EXPECT_EQ(view.widgetFor(control.id)->accessibleName(), expected) << "control " << control.id;
                // An empty expected name is only a failure for edits and lists. Other kinds pass
                // as long as the widget matches whatever name the control has.
                if (control.kind == ui::ControlKind::Edit || control.kind == ui::ControlKind::List) {
                    EXPECT_FALSE(expected.isEmpty()) << "control " << control.id;
                }
            }
        });
    }
}

TEST_F(WindowsOnQt, NamesFollowTheLanguageChosenOnTheMainWindow) {
    MainWindow window(port_, system_);
    const auto shown = showMainWindow(window);
    ui::QtDialogView& view = *shown;
    EXPECT_EQ(view.widgetFor(MainWindow::kLanguageList)->accessibleName(), "Interface Language");
    auto* list = qobject_cast<QComboBox*>(view.widgetFor(MainWindow::kLanguageList));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, which Qt keeps for user choices. The signal
    // is emitted here by hand so the same handler a user's pick reaches is run.
    emit list->activated(0);  // 中文
    EXPECT_EQ(view.widgetFor(MainWindow::kLanguageList)->accessibleName(), "界面语言");
    EXPECT_EQ(view.widgetFor(MainWindow::kModelList)->accessibleName(), "相机型号");
    EXPECT_EQ(view.widgetFor(MainWindow::kFourGButton)->accessibleName(), "4G设置");
}

}  // namespace

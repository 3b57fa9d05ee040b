/*
 * Drives a sample page, built from the dialog model, through the Qt view on the offscreen platform
 * and checks that model and widgets stay in step in both directions. Widgets are built one per
 * control, user input passes through the model's filters and limits, and program-side changes
 * appear after a refresh. RendererTest builds the port, then the page, then a shown view in SetUp,
 * and destroys the view before the page in TearDown. Tests outside the fixture build their own
 * dialogs. The scripted port stands in for message boxes, questions, the clock timer, background
 * work and the folder chooser, and records what was shown so the tests can check it.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <memory>
#include <string>
#include <thread>

#include "qt/qt_test_support.h"
#include "support/sample_page.h"
#include "support/ui_globals.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "ui/dialog.h"
#include "ui/filtered_input.h"
#include "frontends/qt/pictures.h"
#include "frontends/qt/qt_dialog_runner.h"
#include "frontends/qt/qt_dialog_view.h"
#include "qt/scripted_qt_port.h"
#include "ui/interface_language.h"

namespace {

using ui::ControlKind;
using ui::EventKind;

using namespace sample_page;

// A click on the box itself (the widget may be wider than its caption).
void ClickCheck(QWidget* check) {
    // ASSERT in a void helper returns from the helper only, so a missing check box ends this click
    // but not the calling test.
    ASSERT_NE(check, nullptr);
    // x = 6 aims at the indicator near the left edge and y at the vertical middle, so the click
    // lands on the box even when the widget is much wider than its caption.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
}

class RendererTest : public testing_support::UiGlobalsTest {
protected:
    // The order matters: the port exists before the page that takes it, and the view is built on
    // the page's dialog and shown so that focus, visibility and painting behave as they would on
    // screen.
    void SetUp() override {
        UiGlobalsTest::SetUp();
        port_.autoCloseMessageBoxes = true;
        page_ = std::make_unique<SamplePage>(port_);
        view_ = std::make_unique<ui::QtDialogView>(page_->dialog);
        view_->show();
    }
    // The view is destroyed before the page whose dialog it was built on, so it never outlives
    // that dialog.
    void TearDown() override {
        view_.reset();
        page_.reset();
    }
    template <typename W>
    W* widget(int id) {
        return qt_test::Widget<W>(*view_, id);
    }
    void expectWidgetsMatchModel() { qt_test::ExpectWidgetsMatchModel(*view_); }

    test_port::ScriptedQtPort port_;
    std::unique_ptr<SamplePage> page_;
    std::unique_ptr<ui::QtDialogView> view_;
};

// Worked example: "a", one character stored as two UTF-16 units, then "b". Character 2 ("b") sits
// at Qt position 3, Qt position 3 has 2 characters before it, and character 9, past the end, comes
// back as the length 4.
TEST(QtTextTest, CaretPositionsCountCharactersNotUtf16Units) {
    const QString text = QString::fromUtf8("a\xF0\x9F\x93\xB7" "b");  // a, camera emoji (2 units), b
    EXPECT_EQ(ui::QtPositionOf(text, 2), 3);
    EXPECT_EQ(ui::CharactersBefore(text, 3), 2);
    EXPECT_EQ(ui::QtPositionOf(text, 9), 4);
    EXPECT_EQ(ui::FromQt(ui::ToQt("中文")), "中文");
}

TEST_F(RendererTest, BuildsOneWidgetPerControlFromTheModel) {
    EXPECT_EQ(view_->windowTitle(), "Sample");
    EXPECT_FALSE(view_->windowIcon().isNull());
    auto* group = widget<QGroupBox>(kGroup);
    auto* phone = widget<QLineEdit>(kPhone);
    auto* secret = widget<QLineEdit>(kSecret);
    auto* list = widget<QComboBox>(kList);
    ASSERT_TRUE(group && phone && secret && list);
    EXPECT_EQ(group->title(), "Account");
    // Nesting follows the model: the phone field is placed inside the Account group, and the list
    // is not.
    EXPECT_TRUE(group->isAncestorOf(phone));
    EXPECT_FALSE(group->isAncestorOf(list));
    EXPECT_EQ(phone->maxLength(), 8);
    EXPECT_EQ(phone->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(list->itemText(2), "Large");
    EXPECT_EQ(widget<QPushButton>(kApply)->isDefault(), true);
    EXPECT_EQ(widget<QPushButton>(kClose)->isDefault(), false);
    EXPECT_EQ(widget<QLabel>(kZone)->palette().color(QPalette::WindowText), QColor(34, 96, 217));
    EXPECT_NE(widget<QLabel>(kSecretLabel)->palette().color(QPalette::WindowText), QColor(34, 96, 217));
    // Widgets carry "ctl" plus a number as their object name. The tab-order test relies on that
    // prefix, and here the phone field is found as "ctl12".
    EXPECT_EQ(view_->findChild<QWidget*>("ctl12"), phone);
    expectWidgetsMatchModel();
}

TEST_F(RendererTest, ControlsAreNamedByTheirCaptionsAndTabRowByRow) {
    EXPECT_EQ(widget<QLabel>(kPhoneLabel)->buddy(), view_->widgetFor(kPhone));
    EXPECT_EQ(view_->widgetFor(kPhone)->accessibleName(), "Phone");
    EXPECT_EQ(view_->widgetFor(kSecret)->accessibleName(), "Password");
    EXPECT_EQ(view_->widgetFor(kList)->accessibleName(), "Size");
    EXPECT_EQ(view_->widgetFor(kApply)->accessibleName(), "Apply");
    EXPECT_EQ(view_->widgetFor(kGroup)->accessibleName(), "Account");

    // The expected Tab order, row by row. Labels and the group box do not appear because Tab does
    // not stop at them.
    const int order[] = {kPhone, kSecret, kList, kCheck, kApply, kClose};
    QWidget* at = view_->widgetFor(order[0]);
    for (int i = 1; i < static_cast<int>(std::size(order)); ++i) {
        QWidget* next = at->nextInFocusChain();
        // Skip what Tab does not stop at (labels, group boxes, a combo box's parts).
        while (next != nullptr && (!(next->focusPolicy() & Qt::TabFocus) || !next->objectName().startsWith("ctl"))) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next, view_->widgetFor(order[i])) << "after control " << order[i - 1];
        at = next;
        // Stops the walk at the end of the focus chain so a missing widget reports one failure
        // instead of dereferencing null.
        if (at == nullptr) break;
    }
}

TEST_F(RendererTest, TypingIsFilteredThroughTheModel) {
    QLineEdit* phone = widget<QLineEdit>(kPhone);
    ASSERT_NE(phone, nullptr);
    phone->setFocus();
    // The filter drops the letter as it is typed: "12a3" leaves "123" in the model, and the widget
    // shows the same.
    QTest::keyClicks(phone, "12a3");
    EXPECT_EQ(page_->dialog.text(kPhone), "123");
    expectWidgetsMatchModel();

    // A letter typed in the middle goes; the caret stays where it stood.
    phone->setCursorPosition(1);
    QTest::keyClicks(phone, "x");
    EXPECT_EQ(page_->dialog.text(kPhone), "123");
    EXPECT_EQ(page_->dialog.caret(kPhone), 1);
    expectWidgetsMatchModel();

    // The typing limit holds in the widget and the model.
    phone->end(false);
    // The limit is 8 characters: "123" plus "+4567" fills it, so "890" is refused in both the
    // widget and the model.
    QTest::keyClicks(phone, "+4567890");
    EXPECT_EQ(page_->dialog.text(kPhone), "123+4567");
    expectWidgetsMatchModel();

    QTest::keyClick(phone, Qt::Key_Backspace);
    EXPECT_EQ(page_->dialog.text(kPhone), "123+456");
    expectWidgetsMatchModel();
}

// A text set by the program is not cut to the limit. At 10 characters it is already past the limit
// of 8, so a further typed "1" is refused and the text stays unchanged.
TEST_F(RendererTest, ProgramTextLongerThanTheLimitIsShownWhole) {
    page_->dialog.setText(kPhone, "1234567890");
    view_->refresh();
    EXPECT_EQ(widget<QLineEdit>(kPhone)->text(), "1234567890");
    QTest::keyClicks(widget<QLineEdit>(kPhone), "1");
    EXPECT_EQ(page_->dialog.text(kPhone), "1234567890");
}

TEST_F(RendererTest, PickClickAndLeaveReachTheModel) {
    auto* list = widget<QComboBox>(kList);
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(2);
    emit list->activated(2);
    EXPECT_EQ(page_->dialog.selection(kList), 2);
    // The page reacts to the pick by rewriting the zone label, and the view shows it without an
    // explicit refresh.
    EXPECT_EQ(widget<QLabel>(kZone)->text(), "Picked Large");

    ClickCheck(widget<QCheckBox>(kCheck));
    EXPECT_TRUE(page_->dialog.checked(kCheck));
    // Checking the box disables the phone field and unchecking enables it again. The second click
    // shows that the toggle goes both ways.
    EXPECT_FALSE(view_->widgetFor(kPhone)->isEnabled());
    expectWidgetsMatchModel();
    ClickCheck(widget<QCheckBox>(kCheck));
    EXPECT_TRUE(view_->widgetFor(kPhone)->isEnabled());

    // A focus-out for Tab counts as leaving the field, and the page counts one leave.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(view_->widgetFor(kPhone), &focusOut);
    EXPECT_EQ(page_->leaves, 1);
    QFocusEvent menuOpened(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(view_->widgetFor(kPhone), &menuOpened);
    EXPECT_EQ(page_->leaves, 1) << "a context menu does not leave the field";
}

// The page refills a list when it is about to open, however it is opened,
// and the popup shows the new entries.
TEST_F(RendererTest, OpeningAListLetsThePageRefillItFirst) {
    auto* list = widget<QComboBox>(kList);
    ASSERT_NE(list, nullptr);
    // With refill on, each opening rebuilds the list with a single numbered entry. "Fresh 1" after
    // showPopup and "Fresh 2" after F4 prove that both ways of opening reach the page, in that
    // order.
    page_->refillOnDropDown = true;
    list->showPopup();
    EXPECT_EQ(page_->dropDowns, 1);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), "Fresh 1");
    EXPECT_TRUE(list->view()->isVisible());
    list->hidePopup();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F4);
    EXPECT_EQ(page_->dropDowns, 2);
    EXPECT_EQ(list->itemText(0), "Fresh 2");
    list->hidePopup();
    expectWidgetsMatchModel();
}

// A Yes/No question: owned by the dialog, warning icon, No as the default,
// the buttons in the interface language, the answer as the user gave it.
TEST_F(RendererTest, QuestionsAnswerYesOrNoInTheInterfaceLanguage) {
    // Four runs: each answer in each language, so the default button and the captions are checked
    // independently of the answer.
    for (const bool yes : {true, false}) {
        for (const int language : {0, 1}) {
            g_iLanguage = language;
            QStringList buttons;
            QString defaultButton;
            port_.onMessageBoxShown = [&](QMessageBox& box) {
                EXPECT_EQ(box.icon(), QMessageBox::Warning);
                EXPECT_EQ(box.text(), "Sure?\nReally?");
                // Without the keyboard mnemonics the window system may add.
                const auto caption = [](QString text) {
                    // Worked example: "Yes(&Y)" loses "(&Y)" and "&No" loses "&", leaving the
                    // plain captions to compare across platforms.
                    return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(QLatin1Char('&'));
                };
                for (QAbstractButton* button : box.buttons()) buttons << caption(button->text());
                defaultButton = caption(box.defaultButton()->text());
            };
            port_.questionAnswer = [&](const std::string& text) {
                // The page passes CRLF line breaks; the box itself shows a single LF, as the check
                // on the shown text above expects.
                EXPECT_EQ(text, "Sure?\r\nReally?");
                return yes;
            };
            EXPECT_EQ(port_.askYesNo(page_->dialog, "Sure?\r\nReally?", "Warning"), yes);
            // Sorted because the button order in a message box varies by platform; only the set of
            // captions is compared.
            buttons.sort();
            EXPECT_EQ(buttons, language == 0 ? QStringList({"否", "是"}) : QStringList({"No", "Yes"}));
            EXPECT_EQ(defaultButton, language == 0 ? "否" : "No");
            EXPECT_EQ(port_.shownQuestions.back().owner, view_.get());
        }
    }
    // Without an answer given, an automated run answers Yes.
    port_.questionAnswer = nullptr;
    port_.onMessageBoxShown = nullptr;
    // After all four asks, with both hooks cleared, the same call must still return Yes.
    EXPECT_TRUE(port_.askYesNo(page_->dialog, "Sure?", "Warning"));
}

TEST_F(RendererTest, MessageBoxesAreOwnedByTheDialog) {
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    // The hook runs while the box is up, so it can see the box visible, its title and its icon
    // before it is closed automatically.
    port_.onMessageBoxShown = [&](QMessageBox& box) {
        shownText = box.text();
        shownIcon = box.icon();
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.windowTitle(), "Notice");
    };
    QTest::mouseClick(widget<QPushButton>(kApply), Qt::LeftButton);
    ASSERT_EQ(port_.shownMessages.size(), 1u);
    EXPECT_EQ(port_.shownMessages[0].owner, view_.get());
    EXPECT_EQ(port_.shownMessages[0].caption, "Notice");
    // The displayed text has LF where the recorded message keeps the page's CRLF, as the Enter
    // test shows.
    EXPECT_EQ(shownText, "Applied\nfine");
    EXPECT_EQ(shownIcon, QMessageBox::Information);
}

TEST_F(RendererTest, ClampWarningShowsAWarningBox) {
    // Clamps on every change of the phone field. Typing "200" key by key gives "2" and "20", both
    // within 0..180, then "200", which becomes "180" with one warning. That is why exactly one
    // message is recorded.
    page_->dialog.onEvent = [this](const ui::Event& e) {
        if (e.kind != EventKind::Changed || e.id != kPhone) return;
        ui::ClampNumber(page_->dialog, port_, kPhone, 0, 180, ui::AboveMaximum::Warn);
    };
    QTest::keyClicks(widget<QLineEdit>(kPhone), "200");
    EXPECT_EQ(page_->dialog.text(kPhone), "180");
    ASSERT_EQ(port_.shownMessages.size(), 1u);
    EXPECT_EQ(port_.shownMessages[0].icon, ui::Icon::Warning);
    EXPECT_EQ(port_.shownMessages[0].text, Tr(txt::kInputOutOfRange, 1));
    expectWidgetsMatchModel();
}

TEST_F(RendererTest, EnterInAFieldPressesTheDefaultButton) {
    // Enter in a line edit presses the default button, Apply, which shows its message.
    QTest::keyClick(widget<QLineEdit>(kPhone), Qt::Key_Return);
    ASSERT_EQ(port_.shownMessages.size(), 1u) << "Apply shows a message";
    EXPECT_EQ(port_.shownMessages[0].text, "Applied\r\nfine");
}

// Program-side changes are not shown until refresh. select(-1) leaves the list with no current
// entry, and the widget must match that.
TEST_F(RendererTest, StateSetByTheProgramShowsAfterARefresh) {
    page_->dialog.setVisible(kSecret, false);
    page_->dialog.setVisible(kSecretLabel, false);
    page_->dialog.setEnabled(kList, false);
    page_->dialog.setMasked(kPhone, true);
    page_->dialog.setLimit(kPhone, 3);
    page_->dialog.setChecked(kCheck, true);
    page_->dialog.select(kList, -1);
    view_->refresh();
    expectWidgetsMatchModel();
    EXPECT_EQ(widget<QLineEdit>(kPhone)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(widget<QLineEdit>(kPhone)->maxLength(), 3);
    // Unhiding and unmasking go through the same refresh path, so a property can be turned back as
    // well as off.
    page_->dialog.setVisible(kSecret, true);
    page_->dialog.setMasked(kPhone, false);
    view_->refresh();
    expectWidgetsMatchModel();
    EXPECT_EQ(widget<QLineEdit>(kPhone)->echoMode(), QLineEdit::Normal);
}

// With 80 label rows the default view wraps its content in a scroll area and keeps its height
// within the screen's available area.
TEST(QtViewTest, ScrollsOnlyWhenTheDialogDoesNotFitTheScreen) {
    ui::Dialog tall;
    for (int row = 0; row < 80; ++row) tall.add(row + 1, ControlKind::Label, {0, row, 0}, "Row " + std::to_string(row));
    {
        ui::QtDialogView view(tall);
        EXPECT_NE(view.findChild<QScrollArea*>(), nullptr);
        const QSize room = view.screen()->availableGeometry().size();
        EXPECT_LE(view.height(), room.height());
    }
    ui::QtDialogView::Options unlimited;
    unlimited.scrollWhenTooLarge = false;
    ui::QtDialogView view(tall, unlimited);
    // With scrolling turned off the same tall dialog gets no scroll area. A one-row dialog never
    // gets one, even with the default options.
    EXPECT_EQ(view.findChild<QScrollArea*>(), nullptr);
    ui::Dialog small;
    small.add(1, ControlKind::Label, {}, "One row");
    ui::QtDialogView smallView(small);
    EXPECT_EQ(smallView.findChild<QScrollArea*>(), nullptr);
}

// Guards against a page whose groups hold each other: Qt would parent two
// widgets to each other.
TEST(QtViewTest, GroupsInACircleGoToTheDialogItself) {
    // A and B name each other and Self names itself. The view must still give every widget a
    // parent chain that ends at the dialog: A and B share one parent, Self is not placed inside
    // itself, and the label ends up under the view.
    ui::Dialog circle;
    circle.add(1, ControlKind::Group, {2, 0, 0}, "A");
    circle.add(2, ControlKind::Group, {1, 0, 0}, "B");
    circle.add(3, ControlKind::Group, {3, 1, 0}, "Self");
    circle.add(4, ControlKind::Label, {1, 0, 0}, "In A");
    ui::QtDialogView view(circle);
    EXPECT_EQ(view.widgetFor(1)->parentWidget(), view.widgetFor(2)->parentWidget());
    EXPECT_FALSE(view.widgetFor(3)->isAncestorOf(view.widgetFor(3)->parentWidget()));
    EXPECT_TRUE(view.isAncestorOf(view.widgetFor(4)));
}

TEST_F(RendererTest, WindowCloseAsksThePageFirst) {
    // The first close only asks the page, which counts it and leaves the dialog open. The second
    // close is ended by the page with result 7.
    view_->close();
    EXPECT_EQ(page_->closes, 1);
    EXPECT_TRUE(view_->isVisible()) << "the page did not end the dialog";
    view_->close();
    EXPECT_TRUE(page_->dialog.ended());
    EXPECT_FALSE(view_->isVisible());
    EXPECT_EQ(view_->result(), 7);
}

TEST_F(RendererTest, ClockTicksRefreshTheWidgetsAndStopWithTheDialog) {
    int ticks = 0;
    // Each tick writes the running tick count into the phone field, so after two ticks the widget
    // shows "2". This also shows that ticks refresh the widgets.
    port_.startClockTimer(page_->dialog, [&] { page_->dialog.setText(kPhone, std::to_string(++ticks)); });
    EXPECT_TRUE(port_.clockTimerRunning());
    port_.tickClockTimer();
    port_.tickClockTimer();
    EXPECT_EQ(widget<QLineEdit>(kPhone)->text(), "2");
    view_.reset();
    // Destroying the view stops the timer, and a later tick runs nothing: the count stays 2.
    EXPECT_FALSE(port_.clockTimerRunning()) << "the callback must not outlive the page";
    port_.tickClockTimer();
    EXPECT_EQ(ticks, 2);
}

// The work runs on another thread while the UI thread keeps running; the
// completion comes back on the UI thread and the widgets show what it set.
TEST_F(RendererTest, BackgroundWorkCompletesOnTheUiThread) {
    const std::thread::id uiThread = std::this_thread::get_id();
    std::thread::id workThread;
    bool done = false;
    port_.runInBackground(
        page_->dialog, [&] { workThread = std::this_thread::get_id(); },
        [&] {
            EXPECT_EQ(std::this_thread::get_id(), uiThread);
            page_->dialog.setText(kPhone, "12345");  // digits: the field filters
            done = true;
        });
    // The completion is queued for the UI thread, so it cannot have run before control returns to
    // the event loop.
    EXPECT_FALSE(done) << "the completion waits for the event loop";
    // Polls for at most 500 × 10 ms = 5 s while the event loop runs, which is where the completion
    // is delivered.
    for (int i = 0; i < 500 && !done; ++i) QTest::qWait(10);
    ASSERT_TRUE(done);
    EXPECT_NE(workThread, uiThread);
    EXPECT_EQ(widget<QLineEdit>(kPhone)->text(), "12345");
}

// A port that goes away drops the completions still queued.
TEST(QtPortTest, CompletionsDieWithThePort) {
    ui::Dialog dialog;
    bool done = false;
    {
        // The port is destroyed at the end of this block, before any event loop has run, with its
        // completion still queued.
        test_port::ScriptedQtPort port;
        port.runInBackground(dialog, [] {}, [&] { done = true; });
    }
    // Gives the event loop a chance to deliver anything left, so "not done" shows the completion
    // was dropped rather than not yet due.
    QTest::qWait(20);
    EXPECT_FALSE(done);
}

TEST_F(RendererTest, FolderChooserAnswersInPlaceOfTheDialog) {
    // The hook answers in place of a real folder dialog and receives the starting folder, so
    // "/media" comes back as "/media/card".
    port_.folderChooser = [](const std::string& start) -> std::optional<std::string> { return start + "/card"; };
    EXPECT_EQ(port_.chooseFolder(page_->dialog, "/media"), std::optional<std::string>("/media/card"));
}

TEST_F(RendererTest, LogoIsPaintedAtItsPlaceWithItsRightColumnsHidden) {
    const QImage logo = ui::LogoPicture(1);
    // The logo picture is 360 × 52 at 24 bits per pixel, drawn with its region origin at (24, 10)
    // in the dialog.
    EXPECT_EQ(logo.size(), QSize(360, 52));
    EXPECT_EQ(logo.depth(), 24);
    auto* picture = static_cast<ui::PictureWidget*>(view_->widgetFor(kLogo));
    ASSERT_NE(picture, nullptr);
    const QImage shot = view_->grab().toImage();
    const QPoint origin = picture->mapTo(view_.get(), picture->regionOrigin());
    EXPECT_EQ(origin, QPoint(24, 10));
    // Sampled points inside columns 0..339 must match the picture pixel for pixel in the grabbed
    // dialog.
    for (const QPoint at : {QPoint(30, 20), QPoint(100, 15), QPoint(339, 40)}) {
        EXPECT_EQ(shot.pixelColor(origin + at), logo.pixelColor(at)) << at.x() << "," << at.y();
    }
    // Columns 340..359 of the picture are not drawn: the dialog face shows.
    EXPECT_EQ(shot.pixelColor(origin + QPoint(345, 20)), view_->palette().color(QPalette::Window));
}

TEST_F(RendererTest, LanguageSwitchRefreshesCaptions) {
    // Captions are changed in the model and shown by one refresh. The phone field's accessible
    // name follows its label's new text.
    page_->dialog.setTitle("设置");
    page_->dialog.setText(kGroup, "帐号");
    page_->dialog.setText(kPhoneLabel, "电话");
    page_->dialog.setEntries(kList, {"小", "中"});
    page_->dialog.select(kList, 0);
    view_->refresh();
    EXPECT_EQ(view_->windowTitle(), "设置");
    EXPECT_EQ(widget<QGroupBox>(kGroup)->title(), "帐号");
    EXPECT_EQ(view_->widgetFor(kPhone)->accessibleName(), "电话");
    // An accessible name set explicitly replaces the one taken from the caption, and it too needs
    // a refresh to show.
    page_->dialog.setAccessibleName(kList, "图片大小");
    view_->refresh();
    EXPECT_EQ(view_->widgetFor(kList)->accessibleName(), "图片大小");
    expectWidgetsMatchModel();
}

TEST(QtRunnerTest, RunsADialogUntilThePageEndsIt) {
    // Resets the globals by hand because this test does not use the fixture that does so.
    testing_support::ResetUiGlobals();
    test_port::ScriptedQtPort port;
    port.autoCloseMessageBoxes = true;
    SamplePage page(port);
    ui::QtDialogRunner runner;
    int shown = 0;
    runner.onShown = [&](ui::QtDialogView& view) {
        ++shown;
        EXPECT_EQ(runner.current(), &view);
        EXPECT_TRUE(view.isVisible());
        // The space in "+49 171" is filtered, so the model ends with "+49171".
        QTest::keyClicks(runner.widgetFor(kPhone), "+49 171");
        ClickCheck(runner.widgetFor(kCheck));
        EXPECT_TRUE(view.saveScreenshot(qt_test::ScreenshotPath("renderer_sample")));
        QTest::mouseClick(static_cast<QPushButton*>(runner.widgetFor(kClose)), Qt::LeftButton);
        // If Close did not end the dialog, the test ends it itself so runModal returns and the
        // test fails instead of hanging.
        if (!page.dialog.ended()) {
            ADD_FAILURE() << "Close did not end the dialog";
            page.dialog.end(-1);
            view.refresh();
        }
    };
    runner.runModal(page.dialog);
    EXPECT_EQ(shown, 1);
    // Close ends the dialog with result 5. Afterwards the runner has no current view, and the view
    // has cleared the hook it had installed on the dialog.
    EXPECT_EQ(page.dialog.result(), 5);
    EXPECT_EQ(page.dialog.text(kPhone), "+49171");
    EXPECT_TRUE(page.dialog.checked(kCheck));
    EXPECT_EQ(runner.current(), nullptr);
    EXPECT_FALSE(page.dialog.onAfterEvent) << "the view unhooks itself";
}

}  // namespace

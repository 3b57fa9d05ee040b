// The Send page on the real Qt renderer (offscreen), on top of a hidden
// Parameter page: typing through the widgets reaches the model and the
// record, the widgets show what the model holds, the page fits a 1366 x 768
// screen in both languages. Screenshots go to <build>/screenshots/.
#include "pages/send_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "generation/generate_support.h"
#include "pages/four_g_state.h"
#include "pages/param_page.h"
#include "qt/qt_test_support.h"
#include "base/diag.h"
#include "base/save_dir.h"
#include "cfg_bin/send_settings.h"
#include "support/ui_globals.h"
#include "system/system.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "frontends/qt/qt_dialog_view.h"
#include "qt/scripted_qt_port.h"
#include "ui/interface_language.h"
#include "pages/save_path.h"

namespace {

using P = SendPage;

using qt_test::ScreenshotPath;

// Drives a real SendPage through a QtDialogView, with a ParamPage behind it; record_ is the record
// both pages start from, and the three pages are built only by open().
class SendPageOnQt : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        // Boxes close by themselves, so a warning raised while typing cannot stall the test on a
        // modal loop; the text and caption of every box are still kept in shownMessages, which the
        // tests count.
        port_.autoCloseMessageBoxes = true;
        // Starts from a valid record, then sets the fields the tests read back: an interval of 6
        // shows as "06 Hours" and a longitude degree of 116 as "116".
        generate_test::FillValidRecord(record_);
        record_.bySendBy = kSendEmail;
        record_.byRemoteInterval = 6;
        std::strcpy(record_.szRecp[2], "ranger@example.com");
        // The length of the address copied just above (18 characters); keep the two in step if the
        // address changes.
        record_.uwRecpLen[2] = 18;
        std::strcpy(record_.szRemotePhoneNum, "+8613812345678");
        std::strcpy(record_.szRemoteEmail, "remote@example.com");
        record_.sLongitude = GeoCoord{0, 116, 23, 29};
        record_.sLatitude = GeoCoord{0, 39, 54, 26};
    }
    // The view is built on the page's dialog and the page on the Parameter page, so they are
    // released in that order and none outlives what it refers to.
    void TearDown() override {
        view_.reset();
        page_.reset();
        param_.reset();
    }

    // The Parameter page shows the record and hands it over; the Send page
    // opens on screen.
    void open() {
        g_bParamFirstOpen = false;
        // The copy is filled before the Parameter page opens, and both globals again after it
        // opens, so the Send page starts from record_ whatever the Parameter page's open wrote
        // there.
        g_sSendSetCopy = record_;
        param_ = std::make_unique<ParamPage>(port_);
        param_->open();
        g_sSendSet = record_;
        g_sSendSetCopy = record_;
        page_ = std::make_unique<SendPage>(port_, system_, *param_);
        page_->open();
        ui::QtDialogView::Options options;
        options.scrollWhenTooLarge = false;  // measure the real size
        view_ = std::make_unique<ui::QtDialogView>(page_->dialog(), options);
        view_->show();
    }

    template <typename W>
    W* widget(int id) {
        return qt_test::Widget<W>(*view_, id);
    }

    // Selects the field's text and types over it, key by key.
    void typeInto(int id, const QString& text) {
        // ASSERT_NE leaves only this helper, not the test; the caller goes on after a missing
        // field.
        QLineEdit* edit = widget<QLineEdit>(id);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // Selecting first makes the typed text replace the field rather than add to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    void expectWidgetsMatchModel() { qt_test::ExpectWidgetsMatchModel(*view_); }

    void expectFits(const char* what) { qt_test::ExpectFits(*view_, what); }

    DiagCapture quiet_;
    test_port::ScriptedQtPort port_;
    sys::HostSystem system_;
    SendSet record_{};
    std::unique_ptr<ParamPage> param_;
    std::unique_ptr<SendPage> page_;
    std::unique_ptr<ui::QtDialogView> view_;
};

TEST_F(SendPageOnQt, CoordinatesTypedThroughTheWidgets) {
    open();
    EXPECT_EQ(view_->windowTitle(), "4G Send Settings");
    EXPECT_EQ(widget<QLineEdit>(P::kLongitudeDeg)->text(), "116");
    EXPECT_EQ(widget<QComboBox>(P::kRemoteInterval)->currentText(), "06 Hours");
    expectWidgetsMatchModel();
    EXPECT_TRUE(view_->saveScreenshot(ScreenshotPath("send_en")));
    expectFits("Send page, English");

    // Fields are named by their captions; the hints are greyed.
    EXPECT_EQ(view_->widgetFor(P::kLongitudeDeg)->accessibleName(), "Longitude degree");
    EXPECT_EQ(view_->widgetFor(P::kRemotePhone)->accessibleName(), "Remote Phone Number");
    EXPECT_EQ(view_->widgetFor(P::kRemoteInterval)->accessibleName(), "Remote Interval");
    EXPECT_EQ(view_->widgetFor(P::kPath)->accessibleName(), "Save Path");
    EXPECT_FALSE(widget<QLabel>(P::kRemoteEmailHint)->isEnabled());

    // A second of 10 leaves 179 as the largest longitude degree.
    typeInto(P::kLongitudeSec, "10");
    typeInto(P::kLongitudeDeg, "180");
    EXPECT_EQ(widget<QLineEdit>(P::kLongitudeDeg)->text(), "179");
    EXPECT_EQ(page_->dialog().text(P::kLongitudeDeg), "179");
    // Only the degree raised a warning; the second of 10 was taken as typed.
    ASSERT_EQ(port_.shownMessages.size(), 1u);
    EXPECT_EQ(port_.shownMessages[0].text, Tr(txt::kInputOutOfRange, 1));
    EXPECT_EQ(port_.shownMessages[0].caption, Tr(txt::kWarning, 1));

    // The x is refused without a box: the count only reaches 2 after Generate.
    typeInto(P::kLatitudeMin, "7x");
    EXPECT_EQ(widget<QLineEdit>(P::kLatitudeMin)->text(), "7");
    expectWidgetsMatchModel();

    // Generate shows a notice, writes CFG.BIN into g_strSaveDir and leaves the typed values in
    // g_sSendSet: degree 179, second 10, latitude minute 7.
    QTest::mouseClick(widget<QPushButton>(P::kGenerate), Qt::LeftButton);
    ASSERT_EQ(port_.shownMessages.size(), 2u);
    EXPECT_EQ(port_.shownMessages[1].text, Tr(txt::kGenerateSuccess, 1));
    EXPECT_EQ(port_.shownMessages[1].caption, Tr(txt::kNotice, 1));
    EXPECT_EQ(g_sSendSet.sLongitude.byDeg, 179);
    EXPECT_EQ(g_sSendSet.sLongitude.bySec, 10);
    EXPECT_EQ(g_sSendSet.sLatitude.byMin, 7);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(g_strSaveDir) / "CFG.BIN"));

    // Leaving by Previous Page ends the dialog with kPreviousPage, and the edited record reaches
    // g_sSendSetCopy as well.
    QTest::mouseClick(widget<QPushButton>(P::kPreviousPageButton), Qt::LeftButton);
    EXPECT_TRUE(page_->dialog().ended());
    EXPECT_EQ(page_->dialog().result(), SendPage::kPreviousPage);
    EXPECT_EQ(g_sSendSetCopy.sLongitude.byDeg, 179);
}

// Regression: QDialog made the first button ("Browse") the default when
// shown, so Enter in a field opened the folder chooser. Escape leaves the
// page as its close box does.
TEST_F(SendPageOnQt, EnterDoesNothingEscapeClosesThePage) {
    open();
    int chooserOpened = 0;
    // Counts any opening of the folder chooser; returning nullopt stands for the user cancelling
    // it.
    port_.folderChooser = [&](const std::string&) -> std::optional<std::string> {
        ++chooserOpened;
        return std::nullopt;
    };
    for (int id : {P::kBrowse, P::kPreviousPageButton, P::kGenerate})
        EXPECT_FALSE(widget<QPushButton>(id)->isDefault()) << id;
    widget<QLineEdit>(P::kEmail2)->setFocus();
    // Return in a field must neither end the page, open the chooser nor show a box.
    QTest::keyClick(widget<QLineEdit>(P::kEmail2), Qt::Key_Return);
    EXPECT_EQ(chooserOpened, 0);
    EXPECT_TRUE(port_.shownMessages.empty());
    EXPECT_FALSE(page_->dialog().ended());
    EXPECT_TRUE(view_->isVisible());
    // Escape ends the page with kClosed, with still no chooser and no box.
    QTest::keyClick(widget<QLineEdit>(P::kEmail2), Qt::Key_Escape);
    EXPECT_EQ(chooserOpened, 0);
    EXPECT_TRUE(port_.shownMessages.empty());
    EXPECT_TRUE(page_->dialog().ended());
    EXPECT_EQ(page_->dialog().result(), SendPage::kClosed);
}

// The "0" trap: clearing a coordinate writes "0" back selected, so typing
// "120" gives 120, not 0120 cut to 12.
TEST_F(SendPageOnQt, ClearedCoordinateIsReplacedByWhatIsTypedNext) {
    open();
    QLineEdit* degree = widget<QLineEdit>(P::kLongitudeDeg);
    degree->setFocus();
    degree->end(false);
    // Three backspaces from the end take "116" down to "11", "1" and then empty, at which point
    // the page writes back "0" and selects it.
    for (int i = 0; i < 3; ++i) QTest::keyClick(degree, Qt::Key_Backspace);
    EXPECT_EQ(degree->text(), "0");
    EXPECT_EQ(degree->selectedText(), "0");
    // Because the "0" is selected, the first key replaces it, so the field reads "120" and no
    // out-of-range warning is raised.
    QTest::keyClicks(degree, "120");
    EXPECT_EQ(degree->text(), "120");
    EXPECT_EQ(page_->dialog().text(P::kLongitudeDeg), "120");
    EXPECT_TRUE(port_.shownMessages.empty());
    expectWidgetsMatchModel();
}

TEST_F(SendPageOnQt, SavePathIsReadOnlyAndShowsTheWholePath) {
    // A long path with spaces checks that the field and its tooltip keep the path whole.
    g_strSaveDir = "/media/ranger/CAMERA CARD 2024/DCIM/trail-camera-north-ridge";
    open();
    QLineEdit* path = widget<QLineEdit>(P::kPath);
    EXPECT_TRUE(path->isReadOnly());
    EXPECT_TRUE(path->isEnabled());
    EXPECT_EQ(path->text().toStdString(), g_strSaveDir);
    EXPECT_EQ(path->toolTip().toStdString(), g_strSaveDir);
    // Typing x and then Backspace must leave the read-only field, and the model behind it,
    // unchanged.
    path->setFocus();
    QTest::keyClicks(path, "x");
    QTest::keyClick(path, Qt::Key_Backspace);
    EXPECT_EQ(path->text().toStdString(), g_strSaveDir);
    EXPECT_EQ(page_->dialog().text(P::kPath), g_strSaveDir);

    // Browse takes the chooser's answer into the field, its tooltip and g_strSaveDir all at once.
    port_.folderChooser = [](const std::string&) -> std::optional<std::string> { return "/media/card"; };
    QTest::mouseClick(widget<QPushButton>(P::kBrowse), Qt::LeftButton);
    EXPECT_EQ(path->text(), "/media/card");
    EXPECT_EQ(path->toolTip(), "/media/card");
    EXPECT_EQ(g_strSaveDir, "/media/card");
}

TEST_F(SendPageOnQt, FitsTheScreenInChinese) {
    // The language must be set before open(), since the page builds its texts when it opens; 0 is
    // Chinese.
    g_iLanguage = 0;
    open();
    EXPECT_EQ(view_->windowTitle(), "4G发送设置");
    EXPECT_EQ(widget<QPushButton>(P::kGenerate)->text(), "生成配置");
    EXPECT_EQ(widget<QCheckBox>(P::kCommandBox)->text(), "不使用22,60,61命令");
    expectWidgetsMatchModel();
    EXPECT_TRUE(view_->saveScreenshot(ScreenshotPath("send_zh")));
    expectFits("Send page, Chinese");
}

}  // namespace


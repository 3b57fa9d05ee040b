// The card picker and the question before writing on the real Qt renderer,
// with a FAT image mounted as the card (root, as in CI): the user opens the
// list, picks the card, generates onto it, then into a subfolder and is
// asked first. Screenshots of the open list and of the question, in both
// languages, go to <build>/screenshots/ (the whole screen on a real display).
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <filesystem>

#include "pages/camera_page.h"
#include "qt/qt_test_support.h"
#include "base/diag.h"
#include "base/file_fakes.h"
#include "base/save_dir.h"
#include "support/mounted_image.h"
#include "support/test_support.h"
#include "support/ui_globals.h"
#include "system/system.h"
#include "text/card_texts.h"
#include "text/common_texts.h"
#include "text/language.h"
#include "frontends/qt/qt_dialog_view.h"
#include "qt/scripted_qt_port.h"
#include "ui/interface_language.h"
#include "pages/camera_state.h"
#include "pages/save_path.h"

namespace {

namespace fs = std::filesystem;
using P = CameraPage;
using qt_test::ScreenshotPath;
using qt_test::Widget;

// What the user sees: the whole screen on a real display; offscreen, the
// window with the popup or message box drawn where it stands.
bool SaveScreen(QWidget* window, QWidget* over, const char* name) {
    QPixmap shot;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        QTest::qWait(500);  // the window manager maps and the server paints
        shot = window->screen()->grabWindow(0);
    } else {
        const QRect base(window->mapToGlobal(QPoint()), window->size());
        const QRect top(over->mapToGlobal(QPoint()), over->size());
        const QRect all = base.united(top);
        shot = QPixmap(all.size());
        shot.fill(Qt::darkGray);
        QPainter painter(&shot);
        painter.drawPixmap(base.topLeft() - all.topLeft(), window->grab());
        painter.drawPixmap(top.topLeft() - all.topLeft(), over->grab());
    }
    return shot.save(ScreenshotPath(name));
}

class CardPickerOnQt : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        if (!card_.mounted()) GTEST_SKIP() << card_.skipReason();
        g_iCameraModel = 1;
    }

    // The list entry that names the mounted card.
    static int entryOfCard(QComboBox* list, const fs::path& root) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->itemText(i).endsWith(QString::fromStdString(root.string()))) return i;
        }
        return -1;
    }

    DiagCapture quiet_;
    file_fakes::ScopedTimeZone zone_{"UTC"};
    testing_support::MountedImage card_{testing_support::ImageKind::Fat16Fuse, dir_.path(), "TRAILCAM"};
    test_port::ScriptedQtPort port_;
    sys::HostSystem system_;
};

TEST_F(CardPickerOnQt, PickTheCardGenerateAndGetAskedBeforeASubfolder) {
    const fs::path subfolder = card_.root() / "DCIM";
    fs::create_directory(subfolder);
    for (const int language : {1, 0}) {
        SCOPED_TRACE(language);
        const char* suffix = language == 1 ? "en" : "zh";
        g_iLanguage = language;
        g_strSaveDir = dir_.path().string();  // the PC's own disk, as after a start in the home folder
        CameraPage page(port_, system_);
        page.open();
        ui::QtDialogView view(page.dialog());
        view.show();
        QApplication::processEvents();

        // Opening the list lists the card; picking it makes its root the save path.
        auto* list = Widget<QComboBox>(view, P::kCardList);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->accessibleName(), language == 1 ? "Memory Card" : "存储卡");
        list->showPopup();
        QApplication::processEvents();
        const int entry = entryOfCard(list, card_.root());
        ASSERT_GE(entry, 0) << "the mounted FAT image is not in the list";
        // The boot sector of the served image gives the label and the FAT type.
        EXPECT_TRUE(list->itemText(entry).contains(QStringLiteral("TRAILCAM"))) << list->itemText(entry).toStdString();
        EXPECT_TRUE(list->itemText(entry).contains(QStringLiteral(", FAT16, "))) << list->itemText(entry).toStdString();
        EXPECT_TRUE(
            SaveScreen(&view, list->view()->window(), (std::string("card_picker_") + suffix).c_str()));
        list->hidePopup();
        QApplication::processEvents();
        list->setCurrentIndex(entry);
        emit list->activated(entry);
        EXPECT_EQ(g_strSaveDir, card_.root().string());
        EXPECT_EQ(Widget<QLineEdit>(view, P::kPath)->text().toStdString(), card_.root().string());

        if (language == 1) {
            // Onto the card's root: no question; the card may be removed.
            port_.autoCloseMessageBoxes = true;
            Widget<QPushButton>(view, P::kGenerate)->click();
            EXPECT_TRUE(port_.shownQuestions.empty());
            ASSERT_EQ(port_.shownMessages.size(), 1u);
            EXPECT_EQ(port_.shownMessages[0].text,
                      Tr(txt::kGenerateSuccess, 1) + std::string("\r\n") + Tr(txt::kCardSafeToRemove, 1));
            EXPECT_EQ(testing_support::ReadAll(card_.root() / "menu.dat").size(), 44u);
        }

        // Into a subfolder of the card: asked first; No writes nothing.
        port_.folderChooser = [&](const std::string&) { return subfolder.string(); };
        Widget<QPushButton>(view, P::kBrowse)->click();
        port_.shownQuestions.clear();
        port_.questionAnswer = [](const std::string&) { return false; };
        port_.onMessageBoxShown = [&](QMessageBox& box) {
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            EXPECT_TRUE(SaveScreen(&view, &box, (std::string("card_question_") + suffix).c_str()));
        };
        Widget<QPushButton>(view, P::kGenerate)->click();
        port_.onMessageBoxShown = nullptr;
        ASSERT_EQ(port_.shownQuestions.size(), 1u);
        EXPECT_EQ(port_.shownQuestions[0].text.rfind(Tr(txt::kCardNotRoot, language), 0), 0u);
        EXPECT_FALSE(fs::exists(subfolder / "menu.dat"));
        view.close();
    }
}

}  // namespace

// "Set up several cameras…" on the real Qt renderer with FAT images mounted
// one after another as cards (root, as in CI): three cameras set up in one
// run in each language, the state shown large. Screenshots of the waiting,
// ready and finished states go to <build>/screenshots/fleet_*.png.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <optional>

#include "base/diag.h"
#include "cfg_bin/cfg_bin_store.h"
#include "fleet/camera_list.h"
#include "frontends/qt/qt_dialog_view.h"
#include "frontends/qt/qt_port.h"
#include "menu_dat/menu_store.h"
#include "qt/qt_test_support.h"
#include "shell/fleet_window.h"
#include "shell/settings_files.h"
#include "support/fake_system.h"
#include "support/mounted_image.h"
#include "support/ui_globals.h"
#include "text/fleet_texts.h"
#include "text/language.h"
#include "ui/interface_language.h"
#include "volumes/card_check.h"
#include "volumes/volume_list.h"

namespace {

namespace fs = std::filesystem;
using W = FleetWindow;
using qt_test::ScreenshotPath;
using qt_test::Widget;

// The machine's card volumes, but only those mounted below the test's
// folder: a parallel test's card is never written.
class CardsUnder final : public testing_support::FakeSystem {
public:
    explicit CardsUnder(fs::path folder) : folder_(std::move(folder)) {}
    std::vector<volumes::Volume> cardVolumes() override {
        std::vector<volumes::Volume> cards = volumes::ListCardVolumes();
        const volumes::Volume under{folder_.string(), {}, 0, volumes::FileSystem::Fat, {}, {}};
        std::erase_if(cards, [&](const volumes::Volume& card) {
            return volumes::CheckCardPath(card.root, {under}).finding == volumes::CardFinding::NotOnCard;
        });
        return cards;
    }

private:
    fs::path folder_;
};

class FleetWindowOnQt : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        testing_support::HoldSettingsThatPass();
    }

    // Waits until the window's state reads text (the write runs off the UI thread).
    static bool waitForState(ui::QtDialogView& view, const std::string& text) {
        return QTest::qWaitFor([&] { return view.model().text(W::kState) == text; }, 10000);
    }

    DiagCapture quiet_;
    ui::QtPort port_;
};

TEST_F(FleetWindowOnQt, ThreeCardsOneAfterAnotherInBothLanguages) {
    for (const int language : {1, 0}) {
        SCOPED_TRACE(language);
        const std::string suffix = language == 1 ? "_en" : "_zh";
        const fs::path folder = dir_.path() / ("run" + suffix);
        fs::create_directories(folder);
        const fs::path list = folder / "cameras.csv";
        std::ofstream(list) << testing_support::kThreeCameras;
        CardsUnder system(folder);
        g_iLanguage = language;
        FleetWindow window(port_, system);
        window.open();
        window.openList(list.string());
        ui::QtDialogView view(window.dialog());
        view.show();
        QApplication::processEvents();
        EXPECT_GT(Widget<QLabel>(view, W::kState)->font().pointSizeF(), view.font().pointSizeF());
        Widget<QPushButton>(view, W::kStart)->click();
        ASSERT_TRUE(port_.clockTimerRunning());
        EXPECT_TRUE(view.saveScreenshot(ScreenshotPath(("fleet_waiting" + suffix).c_str())));

        const char* names[] = {"North ridge 1", "North ridge 2", "Creek"};
        const std::string finished = fleet::FillText(
            Tr(txt::kRunFinished, language), {"3", "3", (folder / "cameras-report.csv").string()});
        for (int i = 0; i < 3; ++i) {
            const std::string number = std::to_string(i + 1);
            testing_support::MountedImage card(testing_support::ImageKind::Fat16Fuse, folder / ("card" + number),
                                               "CARD" + number);
            if (!card.mounted()) GTEST_SKIP() << card.skipReason();
            port_.tickClockTimer();
            // The last card's ready is followed at once by the run's end.
            const std::string expected =
                i < 2 ? fleet::FillText(Tr(txt::kRunReady, language), {number, "3", names[i]}) : finished;
            ASSERT_TRUE(waitForState(view, expected)) << view.model().text(W::kState);
            EXPECT_TRUE(fs::exists(card.root() / kCfgBinName));
            EXPECT_EQ(testing_support::ReadAll(card.root() / kMenuDatName).size(), kMenuRecordSize);
            if (i == 0) {
                EXPECT_TRUE(view.saveScreenshot(ScreenshotPath(("fleet_done" + suffix).c_str())));
            }
        }
        QApplication::processEvents();
        EXPECT_FALSE(port_.clockTimerRunning());
        EXPECT_TRUE(view.saveScreenshot(ScreenshotPath(("fleet_finished" + suffix).c_str())));
        qt_test::ExpectWidgetsMatchModel(view);
        qt_test::ExpectFits(view, suffix.c_str());
    }
}

// The camera list as a table: a cell edited in place reaches the list the
// run takes; the window with its table fits the screen in both languages.
TEST_F(FleetWindowOnQt, TheTableIsEditedInPlace) {
    for (const int language : {1, 0}) {
        SCOPED_TRACE(language);
        const fs::path list = dir_.path() / "cameras.csv";
        std::ofstream(list) << testing_support::kThreeCameras;
        testing_support::FakeSystem system;
        g_iLanguage = language;
        FleetWindow window(port_, system);
        window.open();
        window.openList(list.string());
        ui::QtDialogView view(window.dialog());
        view.show();
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        auto* table = Widget<QTableWidget>(view, W::kCameras);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(ui::FromQt(table->accessibleName()), Tr(txt::kFleetCamerasLabel, language));
        EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "serial");
        EXPECT_EQ(table->rowCount(), 3);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_F2);
        auto* editor = table->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "NR22");
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(view.model().cell(W::kCameras, 1, 1), "NR22");
        EXPECT_EQ(fleet::ParseCameraList(fleet::CameraTableText(view.model().rows(W::kCameras))).rows[1].serial, "NR22");
        EXPECT_TRUE(view.saveScreenshot(ScreenshotPath(language == 1 ? "fleet_table_en" : "fleet_table_zh")));
        qt_test::ExpectFits(view, language == 1 ? "table en" : "table zh");
        window.dialog().end(0);
        view.refresh();
    }
}

}  // namespace

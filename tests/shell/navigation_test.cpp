// The order of the dialogs and the values that survive their replacement.
#include "shell/navigation.h"

#include "pages/camera_page.h"
#include "menu_dat/menu_record.h"
#include "base/diag.h"
#include "base/save_dir.h"
#include "shell/main_window.h"
#include "support/fake_port.h"
#include "support/fake_system.h"
#include "support/ui_globals.h"
#include "text/language.h"
#include "pages/param_page.h"
#include "pages/send_page.h"
#include "pages/camera_state.h"
#include "pages/save_path.h"

namespace {

using testing_support::FakeRunner;
using Script = FakeRunner::Script;

// RunApplication shows dialogs through FakeRunner, which applies one script to each dialog in
// order and records each dialog's title in runner_.titles.
class NavigationTest : public testing_support::UiGlobalsTest {
protected:
    // The first start takes the save directory from here.
    void SetUp() override {
        UiGlobalsTest::SetUp();
        // Runs after the base SetUp, pointing the first start's working directory at the fixture's
        // temporary folder.
        system_.workingDir = dir_.path().string();
    }

    void run(std::initializer_list<Script> scripts) {
        runner_.scripts.assign(scripts.begin(), scripts.end());
        RunApplication(port_, system_, runner_);
        // Scripts left over mean RunApplication returned before every dialog the test expected had
        // appeared.
        EXPECT_TRUE(runner_.scripts.empty()) << "the program ended before every script ran";
    }

    // Each helper builds a script that acts on whichever dialog the runner presents next.
    static Script click(int id) {
        return [id](ui::Dialog& d) { d.click(id); };
    }
    static Script close() {
        return [](ui::Dialog& d) { d.close(); };
    }

    DiagCapture quiet_;
    testing_support::FakePort port_;
    testing_support::FakeSystem system_;
    FakeRunner runner_;
};

TEST_F(NavigationTest, ClosingTheMainWindowEndsTheProgram) {
    run({close()});
    EXPECT_EQ(runner_.titles, (std::vector<std::string>{"Setup"}));
}

// Camera page closes back to the Main window, and a second close ends the program. Across the run
// the port's timer starts once, stops once, and is off at the end.
TEST_F(NavigationTest, CameraSetupReplacesTheMainWindowAndReturnsToIt) {
    run({click(MainWindow::kCameraButton), close(), close()});
    EXPECT_EQ(runner_.titles, (std::vector<std::string>{"Setup", "Camera Setup", "Setup"}));
    EXPECT_FALSE(port_.timerRunning());
    EXPECT_EQ(port_.timerStarts, 1);
    EXPECT_EQ(port_.timerStops, 1);
}

// Next and Previous switch between the two 4G pages. Closing the send page returns to the Main
// window, and a second 4G visit starts again at the parameter page.
TEST_F(NavigationTest, FourGSetupGoesBackAndForthBetweenItsPagesAndClosesToTheMainWindow) {
    run({click(MainWindow::kFourGButton), click(ParamPage::kNext), click(SendPage::kPreviousPageButton),
         click(ParamPage::kNext), close(), click(MainWindow::kFourGButton), close(), close()});
    EXPECT_EQ(runner_.titles,
              (std::vector<std::string>{"Setup", "4G Parameter Settings", "4G Send Settings", "4G Parameter Settings",
                                        "4G Send Settings", "Setup", "4G Parameter Settings", "Setup"}));
}

TEST_F(NavigationTest, ChoicesSurviveACameraPageVisit) {
    // Captured by reference by the second script and checked after the run ends.
    int cameraSelectionSeen = -1;
    run({
        [](ui::Dialog& d) {
            d.pick(MainWindow::kModelList, 2);
            d.pick(MainWindow::kLanguageList, 0);
            d.click(MainWindow::kCameraButton);
        },
        [&](ui::Dialog& d) {
            EXPECT_EQ(d.title(), "相机设置");
            // The video length list follows the chosen model: model 2 (FEN-3300MC) starts at "1".
            EXPECT_EQ(d.control(CameraPage::kVideoLength).entries.front(), "1");  // FEN-3300MC
            d.pick(CameraPage::kMode, 1);
            cameraSelectionSeen = d.selection(CameraPage::kMode);
            d.close();
        },
        [](ui::Dialog& d) {
            EXPECT_EQ(d.selection(MainWindow::kModelList), 2);
            EXPECT_EQ(d.selection(MainWindow::kLanguageList), 0);
            // The rebuilt Main window still disables the 4G button for model 2.
            EXPECT_FALSE(d.enabled(MainWindow::kFourGButton));
            d.pick(MainWindow::kLanguageList, 1);
            d.click(MainWindow::kCameraButton);
        },
        [](ui::Dialog& d) {
            EXPECT_EQ(d.title(), "Camera Setup");
            EXPECT_EQ(d.selection(CameraPage::kMode), 1);  // as the page was left
            d.close();
        },
        [](ui::Dialog& d) {
            EXPECT_EQ(d.title(), "Setup");
            d.close();
        },
    });
    EXPECT_EQ(cameraSelectionSeen, 1);
    // The mode picked on the camera page ends up in g_sMenu.
    EXPECT_EQ(g_sMenu.CapMode, 1);
}

TEST_F(NavigationTest, FirstStartHappensOnce) {
    system_.chinesePrc = true;
    run({
        [this](ui::Dialog& d) {
            EXPECT_EQ(d.title(), "设置");
            d.pick(MainWindow::kLanguageList, 1);
            system_.workingDir = "/not/used";
            d.click(MainWindow::kCameraButton);
        },
        close(),
        [](ui::Dialog& d) {
            EXPECT_EQ(d.title(), "Setup");
            d.close();
        },
    });
    EXPECT_EQ(g_strSaveDir, dir_.path().string());  // the working directory at start
}

}  // namespace

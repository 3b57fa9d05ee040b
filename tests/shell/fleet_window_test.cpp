// "Set up several cameras…" driven as a user would, with folders standing
// for cards: the states of a run in both languages, Skip, Back, Stop and
// going on from the report, a list or camera that is refused, and the way
// there from the Main window.
#include "shell/fleet_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/diag.h"
#include "fleet/camera_list.h"
#include "fleet/report.h"
#include "menu_dat/menu_store.h"
#include "cfg_bin/cfg_bin_store.h"
#include "shell/main_window.h"
#include "shell/navigation.h"
#include "shell/settings_files.h"
#include "support/fake_port.h"
#include "support/fake_system.h"
#include "support/ui_globals.h"
#include "text/common_texts.h"
#include "text/fleet_texts.h"
#include "text/language.h"
#include "text/profile_texts.h"
#include "ui/interface_language.h"
#include "volumes/card_check.h"

namespace {

namespace fs = std::filesystem;
using W = FleetWindow;

class FleetWindowTest : public testing_support::UiGlobalsTest {
protected:
    // The base SetUp runs first. The list is then written into dir_, so every test starts with the
    // same three cameras at list_.
    void SetUp() override {
        UiGlobalsTest::SetUp();
        testing_support::HoldSettingsThatPass();
        list_ = write("cameras.csv", testing_support::kThreeCameras);
    }

    std::string write(const std::string& name, const std::string& text) {
        const fs::path path = dir_.path() / name;
        // Binary mode keeps the text exactly as given, so line ends are not converted on any
        // platform.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Each card is a real folder under dir_. Tests tell cards apart by the serial given as the
    // last field of the Volume.
    volumes::Volume card(const std::string& name, const std::string& serial) {
        const fs::path root = dir_.path() / name;
        fs::create_directories(root);
        return volumes::Volume{root.string(), name, 0, volumes::FileSystem::Fat32, "FAT32", serial};
    }

    // The language is set before the window is made, so its texts are built in that language;
    // openList then loads the three-camera list.
    void open(int language) {
        g_iLanguage = language;
        window_ = std::make_unique<FleetWindow>(port_, system_);
        window_->open();
        window_->openList(list_);
    }
    ui::Dialog& d() { return window_->dialog(); }
    std::string state() { return d().text(W::kState); }
    std::string text(const TextPair& pair, const std::vector<std::string>& args, int language) {
        return fleet::FillText(Tr(pair, language), args);
    }
    // Puts cards in and lets a second pass.
    void insert(std::vector<volumes::Volume> cards) {
        system_.cards = std::move(cards);
        ASSERT_TRUE(port_.tick());
    }
    // The path is written out in full here, next to cameras.csv, instead of being derived from
    // list_.
    fs::path report() const { return dir_.path() / "cameras-report.csv"; }

    DiagCapture quiet_;
    testing_support::FakePort port_;
    testing_support::FakeSystem system_;
    std::unique_ptr<FleetWindow> window_;
    std::string list_;
};

// The parameter is the interface language: 0 for Chinese and 1 for English.
class FleetWindowStates : public FleetWindowTest, public testing::WithParamInterface<int> {};

// Waiting, writing, ready, failed and finished, each in the interface language.
TEST_P(FleetWindowStates, ShowsEachStateOfARun) {
    const int lang = GetParam();
    // This card is already in before Start. The detail reports it as present, and it is not
    // written.
    const volumes::Volume present = card("present", "0000-0001");
    system_.cards = {present};
    open(lang);
    EXPECT_EQ(d().title(), Tr(txt::kFleetTitle, lang));
    EXPECT_EQ(state(), Tr(txt::kFleetIdle, lang));
    EXPECT_EQ(d().count(W::kCameras), 3);
    d().click(W::kStart);
    EXPECT_EQ(state(), text(txt::kRunWaiting, {"1", "3", "North ridge 1"}, lang));
    EXPECT_EQ(d().text(W::kDetail), text(txt::kFleetReport, {report().string()}, lang) + "\n" +
                                        Tr(txt::kRunPresentCards, lang));
    EXPECT_TRUE(port_.timerRunning());
    EXPECT_FALSE(d().enabled(W::kStart));
    EXPECT_FALSE(d().enabled(W::kOpenList));

    // Holding the background write lets the test see the Writing state and the disabled Skip, Back
    // and Stop. finishBackground then completes it.
    port_.deferBackground = true;
    const volumes::Volume a = card("a", "AAAA-0001");
    insert({present, a});
    EXPECT_EQ(state(), text(txt::kRunWriting, {"1", "3", "North ridge 1", volumes::VolumeDescription(a, lang)}, lang));
    for (int id : {W::kSkip, W::kBack, W::kStop}) EXPECT_FALSE(d().enabled(id)) << id;
    EXPECT_TRUE(port_.tick());  // a look while writing takes nothing
    port_.finishBackground();
    EXPECT_EQ(state(), text(txt::kRunReady, {"1", "3", "North ridge 1"}, lang));
    EXPECT_EQ(d().text(W::kDetail), text(txt::kRunWaiting, {"2", "3", "North ridge 2"}, lang));
    EXPECT_TRUE(fs::exists(fs::path(a.root) / kCfgBinName));
    EXPECT_TRUE(fs::exists(fs::path(a.root) / kMenuDatName));
    // The current row has moved to row 1, the second camera. Back now becomes possible.
    EXPECT_EQ(d().selection(W::kCameras), 1);
    EXPECT_TRUE(d().enabled(W::kBack));

    port_.deferBackground = false;
    // Card 1 again: asked; No leaves it alone.
    port_.answers = {false};
    // Taking every card out first makes card a a new arrival when it comes back. Only then is the
    // question asked.
    insert({});
    insert({a});
    ASSERT_EQ(port_.questions.size(), 1U);
    EXPECT_EQ(port_.questions[0].text,
              text(txt::kFleetWriteAgain, {"1", "North ridge 1", "2", "North ridge 2"}, lang));
    EXPECT_EQ(state(), text(txt::kRunAlreadyWritten, {"1", "North ridge 1"}, lang));
    EXPECT_TRUE(d().enabled(W::kStop));
    // The card's folder is made and then removed, so the write fails because the folder is
    // missing, and the cause names CFG.BIN.
    volumes::Volume gone = card("gone", "DEAD-0002");
    fs::remove(gone.root);  // pulled before the write
    insert({gone});
    // The cause in the interface language too (the report keeps English).
    const std::string cause = text(txt::kFleetFileNotWritten, {"CFG.BIN", Tr(txt::kSaveFolderMissing, lang)}, lang);
    EXPECT_EQ(state(), text(txt::kRunFailed, {"2", "3", "North ridge 2", volumes::VolumeDescription(gone, lang), cause},
                            lang));
    // After the failure the run still waits for camera 2, so the next card is offered to it.
    EXPECT_EQ(d().text(W::kDetail), text(txt::kRunWaiting, {"2", "3", "North ridge 2"}, lang));

    // Put in once more, and Yes: camera 2 goes onto it.
    insert({});
    insert({a});
    ASSERT_EQ(port_.questions.size(), 2U);
    EXPECT_EQ(state(), text(txt::kRunReady, {"2", "3", "North ridge 2"}, lang));
    // A device arrival (Windows' WM_DEVICECHANGE) looks without waiting for the tick.
    ASSERT_TRUE(port_.deviceArrival);
    EXPECT_EQ(port_.deviceArrivalOwner, &d());
    system_.cards = {card("c", "CCCC-0003")};
    port_.deviceArrival();
    // Camera 3 is written during the arrival call itself, so the run is finished with 3 of 3
    // without a tick.
    EXPECT_EQ(state(), text(txt::kRunFinished, {"3", "3", report().string()}, lang));
    EXPECT_FALSE(port_.timerRunning());
    EXPECT_FALSE(port_.deviceArrival);
    const std::vector<uint8_t> bytes = testing_support::ReadAll(report());
    const auto lines = fleet::ParseReport(std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 4U);
    EXPECT_EQ((*lines)[1].result, fleet::kResultFailed);
    EXPECT_EQ((*lines)[3].camera, "Creek");
}

// The card is ready though its report line could not be saved; the window
// says so in the interface language.
TEST_P(FleetWindowStates, AReportThatCannotBeSavedIsSaid) {
    const int lang = GetParam();
    open(lang);
    d().click(W::kStart);
    // A folder sitting on the report's path makes saving the report fail with TargetIsFolder. The
    // card itself is still reported Ready.
    fs::create_directory(report());  // a folder where the report goes
    insert({card("a", "AAAA-0001")});
    EXPECT_EQ(state(), text(txt::kRunReady, {"1", "3", "North ridge 1"}, lang));
    EXPECT_EQ(d().text(W::kDetail), text(txt::kFleetReportNotSaved, {ProblemText(Result{Problem::TargetIsFolder})}, lang) +
                                        "\n" + text(txt::kRunWaiting, {"2", "3", "North ridge 2"}, lang));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FleetWindowStates, testing::Values(0, 1));

TEST_F(FleetWindowTest, SkipBackStopAndGoingOnFromTheReport) {
    open(1);
    d().click(W::kStart);
    // At camera 1 there is nothing to go back to, so Back starts disabled.
    EXPECT_FALSE(d().enabled(W::kBack));
    d().click(W::kSkip);
    EXPECT_EQ(state(), text(txt::kRunWaiting, {"2", "3", "North ridge 2"}, 1));
    d().click(W::kStop);
    // Stopping after one skip reports 0 of 3 written. The timer stops and Start comes back.
    EXPECT_EQ(state(), text(txt::kRunStopped, {"0", "3"}, 1));
    EXPECT_FALSE(port_.timerRunning());
    EXPECT_TRUE(d().enabled(W::kStart));

    // Start again: the report says camera 1 was skipped.
    d().click(W::kStart);
    EXPECT_EQ(state(), text(txt::kRunWaiting, {"2", "3", "North ridge 2"}, 1));
    // "0", "3" repeats the stopped run's count. The run goes on from camera 2 because the report
    // records camera 1 as skipped.
    EXPECT_EQ(d().text(W::kDetail), text(txt::kFleetContinued, {"0", "3", report().string()}, 1));
    d().click(W::kBack);
    EXPECT_EQ(state(), text(txt::kRunWaiting, {"1", "3", "North ridge 1"}, 1));
    insert({card("a", "AAAA-0001")});
    EXPECT_EQ(state(), text(txt::kRunReady, {"1", "3", "North ridge 1"}, 1));
    d().click(W::kSkip);
    d().click(W::kSkip);
    // Two skips pass cameras 2 and 3. Only camera 1 was written, which gives 1 of 3.
    EXPECT_EQ(state(), text(txt::kRunFinished, {"1", "3", report().string()}, 1));
}

TEST_F(FleetWindowTest, ARefusedListOrCameraStartsNothing) {
    open(1);
    const std::string bad = write("bad.csv", "name,serial\nA,AB12\nB,AB1\n");
    window_->openList(bad);
    ASSERT_EQ(port_.messages.size(), 1U);
    EXPECT_EQ(port_.messages[0].text,
              text(txt::kFleetListNotOpened, {bad, text(txt::kListAtColumn, {"3", "serial", Tr(txt::kListBadSerial, 1)}, 1)}, 1));
    EXPECT_EQ(d().text(W::kListPath), list_);  // the good list stays

    // The cloud channel without the SIM number that Creek leaves to the shared settings.
    const std::string noSim = write("nosim.json", R"({"version": 1, "sendSettings": {"bySendBy": 4,
      "sSmtpSet": {"sz3GSmtpApN": "cmnet"}, "sFenCloudSet": {"szAppKey": "a@b.c", "szAppSecret": "s"}},
      "cameraMenu": {}})");
    window_->openProfile(noSim);
    // Opening this profile gives exactly one message, yet the path is still taken as the settings
    // in use.
    ASSERT_EQ(port_.messages.size(), 1U) << port_.messages.back().text;
    EXPECT_EQ(d().text(W::kSettingsPath), noSim);
    d().click(W::kStart);
    ASSERT_EQ(port_.messages.size(), 2U);
    EXPECT_EQ(port_.messages[1].text.rfind(text(txt::kListAtLine, {"4", ""}, 1), 0), 0U) << port_.messages[1].text;
    EXPECT_FALSE(port_.timerRunning());
    EXPECT_FALSE(fs::exists(report()));
    // Use Pages drops the opened profile and goes back to the settings on the pages.
    d().click(W::kUsePages);
    EXPECT_EQ(d().text(W::kSettingsPath), Tr(txt::kFleetPagesSettings, 1));
}

TEST_F(FleetWindowTest, TheMainWindowLeadsThereAndBack) {
    testing_support::FakeRunner runner;
    // The runner plays one script per dialog it shows, in order: the main window opens the fleet
    // window, that closes, then the main window closes. This gives three titles.
    runner.scripts = {[](ui::Dialog& main) { main.click(MainWindow::kFleetButton); },
                      [](ui::Dialog& fleet) { fleet.click(W::kClose); },
                      [](ui::Dialog& main) { main.close(); }};
    system_.workingDir = dir_.path().string();
    RunApplication(port_, system_, runner);
    ASSERT_EQ(runner.titles.size(), 3U);
    EXPECT_EQ(runner.titles[1], Tr(txt::kFleetTitle, g_iLanguage));
}

}  // namespace

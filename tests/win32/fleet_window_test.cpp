// "Set up several cameras…" on the Win32 renderer, with folders standing for
// cards: the state in the large font, wrapped without clipping, in each
// state of a run and in both languages; a device arrival looks at once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/diag.h"
#include "fleet/camera_list.h"
#include "frontends/win32/win32_port.h"
#include "frontends/win32/win32_text.h"
#include "menu_dat/menu_store.h"
#include "shell/fleet_window.h"
#include "shell/settings_files.h"
#include "support/fake_system.h"
#include "support/ui_globals.h"
#include "text/fleet_texts.h"
#include "text/language.h"
#include "ui/interface_language.h"
#include "win32/scripted_win32_port.h"
#include "win32/win32_test_support.h"

namespace {

namespace fs = std::filesystem;
using W = FleetWindow;
using namespace win32_test;

class FleetWindowOnWin32 : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        testing_support::HoldSettingsThatPass();
        std::ofstream(dir_.path() / "cameras.csv") << "name,serial\nNorth ridge 1,NR01\nNorth ridge 2,NR02\n";
    }

    volumes::Volume card(const std::string& name) {
        const fs::path root = dir_.path() / name;
        fs::create_directories(root);
        return volumes::Volume{root.string(), name, 0, volumes::FileSystem::Fat32, "FAT32", name + "-0001"};
    }

    // Waits (up to ten seconds) until the state reads text: the write runs
    // off the UI thread and comes back through the message queue.
    static bool waitForState(Win32DialogView& view, const std::string& text) {
        for (int i = 0; i < 500 && view.model().text(W::kState) != text; ++i) {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return view.model().text(W::kState) == text;
    }

    DiagCapture quiet_;
    ui::Win32Port port_;
    testing_support::FakeSystem system_;
};

TEST_F(FleetWindowOnWin32, EachStateShowsLargeAndWholeInBothLanguages) {
    for (const int language : {1, 0}) {
        SCOPED_TRACE(language);
        g_iLanguage = language;
        system_.cards.clear();
        FleetWindow window(port_, system_);
        window.open();
        window.openList((dir_.path() / "cameras.csv").string());
        Win32DialogView view(window.dialog());
        view.show();
        Pump();
        Click(view, W::kStart);
        const auto fill = [&](const TextPair& text, const std::vector<std::string>& args) {
            return fleet::FillText(Tr(text, language), args);
        };
        EXPECT_EQ(Text(view.windowFor(W::kState)), fill(txt::kRunWaiting, {"1", "2", "North ridge 1"}));
        EXPECT_EQ(view.fontOf(W::kState), view.fonts().large(language == 0));
        ExpectLaidOutWithoutClipping(view, "waiting");

        const std::string prefix = language == 1 ? "en" : "zh";
        system_.cards = {card(prefix + "1")};
        port_.tickClockTimer();
        ASSERT_TRUE(waitForState(view, fill(txt::kRunReady, {"1", "2", "North ridge 1"})));
        EXPECT_EQ(Text(view.windowFor(W::kState)), view.model().text(W::kState));
        ExpectLaidOutWithoutClipping(view, "ready");

        // Windows says a device arrived: looked at without the timer.
        system_.cards = {card(prefix + "2")};
        SendMessageW(view.window(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
        const std::string finished =
            fill(txt::kRunFinished, {"2", "2", (dir_.path() / "cameras-report.csv").string()});
        ASSERT_TRUE(waitForState(view, finished));
        EXPECT_TRUE(fs::exists(dir_.path() / (prefix + "2") / kMenuDatName));
        EXPECT_FALSE(port_.clockTimerRunning());
        ExpectControlsMatchModel(view);
        ExpectLaidOutWithoutClipping(view, "finished");
        Click(view, W::kClose);
        fs::remove(dir_.path() / "cameras-report.csv");  // the next language starts afresh
    }
}

// The camera list's table: a cell edited through the in-place editor is
// what the run writes.
TEST_F(FleetWindowOnWin32, ACellEditedInPlaceGoesIntoTheRun) {
    g_iLanguage = 1;
    test_port::ScriptedWin32Port port;
    std::vector<std::string> questions;
    port.questionAnswer = [&](const std::string& text) {
        questions.push_back(text);
        return true;
    };
    FleetWindow window(port, system_);
    window.open();
    window.openList((dir_.path() / "cameras.csv").string());
    Win32DialogView view(window.dialog());
    view.show();
    Pump();
    HWND list = view.windowFor(W::kCameras);
    EXPECT_EQ(ListView_GetItemCount(list), 2);
    Focus(view, W::kCameras);
    PressKey(view, list, VK_RIGHT);  // the serial number of the first camera
    PressKey(view, list, VK_F2);
    HWND editor = view.tableFor(W::kCameras)->editor();
    ASSERT_NE(editor, nullptr);
    TypeOver(editor, L"NR09");
    PressKey(view, editor, VK_RETURN);
    EXPECT_EQ(view.model().cell(W::kCameras, 0, 1), "NR09");
    ExpectLaidOutWithoutClipping(view, "edited table");
    Click(view, W::kStart);  // saved first (the question answers Yes)
    EXPECT_EQ(questions.size(), 1U);
    ASSERT_TRUE(window.running());
    EXPECT_EQ(fleet::ReadCameraList(dir_.path() / "cameras.csv").rows.at(0).serial, "NR09");
    EXPECT_EQ(GetWindowLongW(view.windowFor(W::kCameras), GWL_STYLE) & WS_DISABLED, 0) << "read, not edited";
    PressKey(view, list, VK_F2);
    EXPECT_EQ(view.tableFor(W::kCameras)->editor(), nullptr);
    Click(view, W::kStop);
    Click(view, W::kClose);
}

}  // namespace

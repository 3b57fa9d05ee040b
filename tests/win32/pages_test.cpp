// trailcfg's own pages on the Win32 renderer, run by the navigation as
// trailcfg.exe runs them: every page in both languages lays out without
// clipping (scripts/win32-screenshots.sh shows them), and values typed and
// picked through the controls reach CFG.BIN and menu.dat. The files and
// the values entered are kept in <build>/win32_generated/ so the Linux
// build can decode them too (scripts/check-generated.py).
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "menu_dat/menu_record.h"
#include "pages/camera_page.h"
#include "pages/param_page.h"
#include "pages/send_page.h"
#include "cfg_bin/cfg_bin_store.h"
#include "base/diag.h"
#include "base/save_dir.h"
#include "cfg_bin/send_settings.h"
#include "shell/fleet_window.h"
#include "shell/main_window.h"
#include "shell/navigation.h"
#include "support/ui_globals.h"
#include "system/system.h"
#include "text/common_texts.h"
#include "text/generate_texts.h"
#include "text/language.h"
#include "frontends/win32/win32_dialog_runner.h"
#include "win32/scripted_win32_port.h"
#include "frontends/win32/win32_text.h"
#include "win32/win32_test_support.h"
#include "pages/camera_state.h"

namespace {

using namespace win32_test;
using W = MainWindow;
using C = CameraPage;
using Script = std::function<void(ui::Win32DialogView&)>;

// Under the build directory given by TRAILCFG_BINARY_DIR, outside dir_, so the generated files
// stay for the Linux-side check.
const std::filesystem::path kKeep = std::filesystem::path(TRAILCFG_BINARY_DIR) / "win32_generated";

// Drives the whole application with a queue of scripts: each dialog the runner shows takes the
// next script from the front, so the queue order must match the order in which the program opens
// dialogs.
class PagesOnWin32 : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        // Message boxes close by themselves so Generate results and errors do not hold up a
        // script; shownMessages still keeps their text and caption for the asserts.
        port_.autoCloseMessageBoxes = true;
        runner_.onShown = [this](ui::Win32DialogView& view) {
            // A dialog with no script left means the program opened more dialogs than the test
            // expected.
            ASSERT_FALSE(scripts_.empty()) << "no script for " << Text(view.window());
            Script script = std::move(scripts_.front());
            scripts_.pop_front();
            script(view);
            // A script must end its dialog; if it does not, the failure is recorded and WM_CLOSE
            // ends the dialog anyway, so the run can go on to the following scripts.
            if (!view.model().ended()) {
                ADD_FAILURE() << "the script left " << Text(view.window()) << " open";
                SendMessageW(view.window(), WM_CLOSE, 0, 0);
            }
        };
    }

    void run() {
        // The first start takes the working directory as the save directory.
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        // Scripts run inside this call, from onShown, as each dialog appears.
        RunApplication(port_, system_, runner_);
        // The previous directory comes back so later tests do not run inside dir_.
        std::filesystem::current_path(previous);
        // Scripts left over mean a dialog the test expected never appeared.
        EXPECT_TRUE(scripts_.empty()) << "the program ended before every script ran";
    }

    // The Main window: switch to a language, then press a button.
    static Script mainWindow(const char* language, int button) {
        // language is copied as a pointer, so it must outlive the run, as the string literals
        // passed here do.
        return [language, button](ui::Win32DialogView& view) {
            PickText(view, W::kLanguageList, ui::Widen(language));
            Click(view, button);
        };
    }

    // Looks at a page: laid out without clipping, then closed.
    static Script look(const char* what, const char* title, int closeWith = 0) {
        return [=](ui::Win32DialogView& view) {
            EXPECT_EQ(Text(view.window()), title);
            ExpectControlsMatchModel(view);
            ExpectLaidOutWithoutClipping(view, what);
            // A nonzero closeWith clicks that button, such as a Next that opens another page; zero
            // closes with WM_CLOSE, after which the scripts below expect the Main window again.
            if (closeWith != 0) {
                Click(view, closeWith);
            } else {
                SendMessageW(view.window(), WM_CLOSE, 0, 0);
            }
        };
    }

    // The window of several cameras: its state in the large font, then looked at.
    static Script fleetWindow(const char* what, const char* title, bool chinese) {
        return [=](ui::Win32DialogView& view) {
            // The state line uses the large font of the chosen language and the detail line does
            // not.
            EXPECT_EQ(view.fontOf(FleetWindow::kState), view.fonts().large(chinese));
            EXPECT_NE(view.fontOf(FleetWindow::kDetail), view.fonts().large(chinese));
            look(what, title, FleetWindow::kClose)(view);
        };
    }

    DiagCapture quiet_;
    test_port::ScriptedWin32Port port_;
    sys::HostSystem system_;
    ui::Win32DialogRunner runner_;
    // Consumed from the front by onShown; run() expects it to be empty at the end.
    std::deque<Script> scripts_;
};

TEST_F(PagesOnWin32, EveryPageInBothLanguagesFitsItsTexts) {
    scripts_ = {
        [](ui::Win32DialogView& view) {
            PickText(view, W::kLanguageList, L"English");
            EXPECT_EQ(Text(view.window()), "Setup");
            EXPECT_EQ(Text(view.windowFor(W::kCameraButton)), "Camera Setup");
            ExpectLaidOutWithoutClipping(view, "main_en");
            // The model picked decides the 4G button: the first one disables it and the second
            // enables it.
            PickText(view, W::kModelList, L"FEN-3300MC");
            EXPECT_FALSE(IsWindowEnabled(view.windowFor(W::kFourGButton)));
            PickText(view, W::kModelList, L"FEN-3300-4G");
            EXPECT_TRUE(IsWindowEnabled(view.windowFor(W::kFourGButton)));
            // Switching to Chinese retitles the window and its buttons in place, with no new
            // dialog.
            PickText(view, W::kLanguageList, L"中文");
            EXPECT_EQ(Text(view.window()), "设置");
            EXPECT_EQ(Text(view.windowFor(W::kCameraButton)), "相机设置");
            ExpectLaidOutWithoutClipping(view, "main_zh");
            Click(view, W::kCameraButton);
        },
        look("win32_camera_zh", "相机设置"),
        mainWindow("中文", W::kFourGButton),
        look("win32_param_zh", "4G参数设置", ParamPage::kNext),
        look("win32_send_zh", "4G发送设置"),
        mainWindow("English", W::kFourGButton),
        look("win32_param_en", "4G Parameter Settings", ParamPage::kNext),
        look("win32_send_en", "4G Send Settings"),
        mainWindow("English", W::kCameraButton),
        look("win32_camera_en", "Camera Setup"),
        mainWindow("中文", W::kFleetButton),
        fleetWindow("win32_fleet_zh", "设置多台相机", true),
        mainWindow("English", W::kFleetButton),
        fleetWindow("win32_fleet_en", "Set up several cameras", false),
        [](ui::Win32DialogView& view) {
            // After the last fleet window the Main window is shown once more and closed, which
            // ends the program.
            EXPECT_EQ(Text(view.window()), "Setup");
            SendMessageW(view.window(), WM_CLOSE, 0, 0);
        },
    };
    run();
    // With every fleet window closed, no clock timer may be left running.
    EXPECT_FALSE(port_.clockTimerRunning());
}

// A port the user cleared is no port: Generate asks for it and writes
// nothing, instead of writing the port the field held before.
TEST_F(PagesOnWin32, AClearedFtpPortIsRefusedAndNothingIsWritten) {
    scripts_ = {
        mainWindow("English", W::kFourGButton),
        [](ui::Win32DialogView& view) {
            PickText(view, ParamPage::kChannel, L"FTP");
            TypeOver(view.windowFor(ParamPage::kFtpServer), L"ftp.example.cn");
            TypeOver(view.windowFor(ParamPage::kFtpPort), L"2121");
            TypeOver(view.windowFor(ParamPage::kFtpUser), L"ranger");
            TypeOver(view.windowFor(ParamPage::kFtpPassword), L"pine-42");
            // The port is cleared after it was filled, so the model must hold empty text, not
            // 2121.
            TypeOver(view.windowFor(ParamPage::kFtpPort), L"");
            EXPECT_EQ(view.model().text(ParamPage::kFtpPort), "");
            Click(view, ParamPage::kNext);
        },
        [this](ui::Win32DialogView& view) {
            // Generate refuses: the last message is the FTP port prompt, and no CFG.BIN appears in
            // dir_, the save directory because run() starts the program there.
            Click(view, SendPage::kGenerate);
            ASSERT_FALSE(port_.shownMessages.empty());
            EXPECT_EQ(port_.shownMessages.back().text, Tr(txt::kGenFtpPort, 1));
            EXPECT_FALSE(std::filesystem::exists(dir_.path() / "CFG.BIN"));
            SendMessageW(view.window(), WM_CLOSE, 0, 0);
        },
        [](ui::Win32DialogView& view) { SendMessageW(view.window(), WM_CLOSE, 0, 0); },
    };
    // Main, parameter page and send page; closing the send page brings Main back, and the last
    // script closes it.
    run();
}

TEST_F(PagesOnWin32, ValuesEnteredThroughTheControlsReachTheFiles) {
    // A card folder with a Chinese name, chosen with "Browse".
    const std::filesystem::path card = dir_.path() / L"\u5b58\u50a8\u5361 1";  // 存储卡 1
    std::filesystem::create_directories(card);
    // Browse on either page gets this folder instead of opening a folder dialog.
    port_.folderChooser = [&](const std::string&) -> std::optional<std::string> {
        return ui::Narrow(card.wstring());
    };
    std::string apn;
    scripts_ = {
        mainWindow("English", W::kFourGButton),
        [&](ui::Win32DialogView& view) {
            PickText(view, ParamPage::kChannel, L"FTP");
            EXPECT_TRUE(IsWindowEnabled(view.windowFor(ParamPage::kFtpServer)));
            TypeOver(view.windowFor(ParamPage::kFtpServer), L"ftp.example.cn");
            // The letter is dropped as it is typed, so the field holds only digits.
            TypeOver(view.windowFor(ParamPage::kFtpPort), L"2x121");
            EXPECT_EQ(Text(view.windowFor(ParamPage::kFtpPort)), "2121") << "the letter went as typed";
            // The typing limit is the record field's size.
            const int limit = view.model().control(ParamPage::kFtpUser).limit;
            ASSERT_GT(limit, 0);
            EXPECT_EQ(SendMessageW(view.windowFor(ParamPage::kFtpUser), EM_GETLIMITTEXT, 0, 0), limit);
            // Five characters over the limit: the field keeps exactly limit of them.
            TypeOver(view.windowFor(ParamPage::kFtpUser),
                     std::wstring(static_cast<std::size_t>(limit) + 5, L'u'));
            EXPECT_EQ(view.model().text(ParamPage::kFtpUser),
                      std::string(static_cast<std::size_t>(limit), 'u'));
            TypeOver(view.windowFor(ParamPage::kFtpUser), L"ranger");
            TypeOver(view.windowFor(ParamPage::kFtpPassword), L"pine-42");
            // A nonzero password character means the field masks what is typed.
            EXPECT_NE(SendMessageW(view.windowFor(ParamPage::kFtpPassword), EM_GETPASSWORDCHAR, 0, 0), 0);
            // The APN is left at the page's default, captured here to compare with CFG.BIN and the
            // JSON.
            apn = Text(view.windowFor(ParamPage::kApn));
            Click(view, ParamPage::kNext);
        },
        [&](ui::Win32DialogView& view) {
            TypeOver(view.windowFor(SendPage::kLongitudeDeg), L"116");
            TypeOver(view.windowFor(SendPage::kLongitudeMin), L"23");
            TypeOver(view.windowFor(SendPage::kLatitudeDeg), L"39");
            TypeOver(view.windowFor(SendPage::kLatitudeSec), L"26");
            Click(view, SendPage::kBrowse);
            // Browse writes the chosen folder into the path field, and the camera page later shows
            // the same folder.
            EXPECT_EQ(Text(view.windowFor(SendPage::kPath)), ui::Narrow(card.wstring()));
            Click(view, SendPage::kGenerate);
            ASSERT_FALSE(port_.shownMessages.empty());
            EXPECT_EQ(port_.shownMessages.back().text, Tr(txt::kGenerateSuccess, 1));
            SendMessageW(view.window(), WM_CLOSE, 0, 0);
        },
        mainWindow("English", W::kCameraButton),
        [&](ui::Win32DialogView& view) {
            // Picking Video appears later as CapMode 1 in g_sMenu.
            PickText(view, C::kMode, L"Video");
            PickText(view, C::kClockMode, L"Input");
            EXPECT_TRUE(IsWindowEnabled(view.windowFor(C::kMonth)));
            TypeOver(view.windowFor(C::kMonth), L"1x3");
            EXPECT_EQ(Text(view.windowFor(C::kMonth)), "13") << "the letter went at once";
            Focus(view, C::kMonth);
            Focus(view, C::kYear);
            // Moving focus off the month clamps the typed 13 to 12.
            EXPECT_EQ(Text(view.windowFor(C::kMonth)), "12") << "leaving the field clamps it";
            TypeOver(view.windowFor(C::kYear), L"2030");
            Focus(view, C::kMonth);
            EXPECT_EQ(Text(view.windowFor(C::kPath)), ui::Narrow(card.wstring()))
                << "the save directory is shared";
            // Generate writes menu.dat into the shared card folder and reports success under the
            // Notice caption.
            Click(view, C::kGenerate);
            ASSERT_FALSE(port_.shownMessages.empty());
            EXPECT_EQ(port_.shownMessages.back().text, Tr(txt::kGenerateSuccess, 1));
            EXPECT_EQ(port_.shownMessages.back().caption, Tr(txt::kNotice, 1));
            SendMessageW(view.window(), WM_CLOSE, 0, 0);
        },
        [](ui::Win32DialogView& view) { SendMessageW(view.window(), WM_CLOSE, 0, 0); },
    };
    run();

    // What the files hold, decoded by the stores.
    const auto cfg = testing_support::ReadAll(card / "CFG.BIN");
    // CFG.BIN holds exactly one SendSet record, copied into a buffer of kSendSetSize for decoding.
    ASSERT_EQ(cfg.size(), sizeof(SendSet));
    uint8_t image[kSendSetSize];
    std::copy(cfg.begin(), cfg.end(), image);
    SendSet record{};
    DecodeCfgImage(image, record);
    // Only the low seven bits are compared, so the top bit of bySendBy does not affect the check.
    EXPECT_EQ(record.bySendBy & 0x7F, kSendFtp);
    EXPECT_STREQ(record.sFtpSet.szServer, "ftp.example.cn");
    EXPECT_EQ(record.sFtpSet.iPort, 2121);
    EXPECT_STREQ(record.sFtpSet.szUserName, "ranger");
    EXPECT_STREQ(record.sFtpSet.szPassword, "pine-42");
    EXPECT_EQ(record.sSmtpSet.sz3GSmtpApN, apn);
    EXPECT_EQ(record.sLongitude.byDeg, 116);
    EXPECT_EQ(record.sLongitude.byMin, 23);
    EXPECT_EQ(record.sLatitude.byDeg, 39);
    EXPECT_EQ(record.sLatitude.bySec, 26);
    const auto menu = testing_support::ReadAll(card / "menu.dat");
    // menu.dat is only checked for its 44-byte length; the values come from g_sMenu, the global
    // menu state left by the camera page.
    ASSERT_EQ(menu.size(), 44u);
    EXPECT_EQ(g_sMenu.CapMode, 1);
    EXPECT_EQ(g_sMenu.ClockYear, 2030);
    EXPECT_EQ(g_sMenu.ClockMonth, 12);

    // Kept for the Linux build, with the values entered.
    std::filesystem::create_directories(kKeep);
    // overwrite_existing lets each run replace the files an earlier run kept.
    std::filesystem::copy_file(card / "CFG.BIN", kKeep / "CFG.BIN",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(card / "menu.dat", kKeep / "menu.dat",
                               std::filesystem::copy_options::overwrite_existing);
    // The expected values repeat the literals typed above plus the captured APN, so the Linux-side
    // decoder compares against what was entered.
    std::ofstream(kKeep / "CFG.BIN.expected.json")
        << "{\"bySendBy\": " << int{kSendFtp} << ", \"sFtpSet\": {\"szServer\": \"ftp.example.cn\", "
        << "\"iPort\": 2121, \"szUserName\": \"ranger\", \"szPassword\": \"pine-42\"}, "
        << "\"sSmtpSet\": {\"sz3GSmtpApN\": \"" << apn << "\"}, "
        << "\"sLongitude\": {\"byDeg\": 116, \"byMin\": 23}, \"sLatitude\": {\"byDeg\": 39, \"bySec\": "
           "26}}\n";
    std::ofstream(kKeep / "menu.dat.expected.json")
        << "{\"CapMode\": 1, \"ClockYear\": 2030, \"ClockMonth\": 12}\n";
}

}  // namespace

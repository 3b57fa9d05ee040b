// Every control a user can reach is announced by a screen reader with a name
// that says what it holds, in the interface language, and no two controls
// of one group share a name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "pages/camera_page.h"
#include "pages/param_page.h"
#include "pages/send_page.h"
#include "base/diag.h"
#include "shell/main_window.h"
#include "support/every_page.h"
#include "support/fake_port.h"
#include "support/fake_system.h"
#include "support/ui_globals.h"
#include "text/language.h"
#include "ui/dialog.h"
#include "ui/interface_language.h"

namespace {

// Only these four kinds are checked for names. Every other kind is skipped by both loops of the
// first test.
bool Reachable(ui::ControlKind kind) {
    return kind == ui::ControlKind::Edit || kind == ui::ControlKind::List || kind == ui::ControlKind::Check ||
           kind == ui::ControlKind::Button;
}

class ControlNamesTest : public testing_support::UiGlobalsTest {
protected:
    // The loops end with g_iLanguage at 1 anyway, but an early failure could leave it at 0, so it
    // is reset here for the next test.
    void TearDown() override { g_iLanguage = 1; }

    DiagCapture quiet_;
    testing_support::FakePort port_;
    testing_support::FakeSystem system_;
};

TEST_F(ControlNamesTest, EveryControlOfEveryPageHasANameOfItsOwnInItsGroup) {
    for (int language : {0, 1}) {
        g_iLanguage = language;
        testing_support::ForEveryPage(port_, system_, [&](const char* page, ui::Dialog& dialog) {
            SCOPED_TRACE(std::string(page) + (language == 0 ? ", Chinese" : ", English"));
            // The first control to claim a (group, name) pair keeps it. Names only clash within
            // one place.group, so two groups may each have a control with the same name.
            std::map<std::pair<int, std::string>, int> named;  // (group, name) -> control
            for (const ui::Control& control : dialog.controls()) {
                if (!Reachable(control.kind)) continue;
                const std::string name = ui::SpokenName(dialog, control);
                EXPECT_NE(name, "") << "control " << control.id << " has no name";
                // A control with no name is reported once above and left out here. Otherwise two
                // unnamed controls would also show up as a clash.
                if (name.empty()) continue;
                // When emplace refuses a duplicate, at points to the earlier entry, so the message
                // can name both ids.
                const auto [at, added] = named.emplace(std::pair{control.place.group, name}, control.id);
                EXPECT_TRUE(added) << "controls " << at->second << " and " << control.id << " are both called \""
                                   << name << "\"";
            }
        });
    }
}

// page must match the name that ForEveryPage passes. en is expected when g_iLanguage is 1 and zh
// when it is 0.
struct NamedControl {
    const char* page;
    int id;
    const char* en;
    const char* zh;
};

TEST_F(ControlNamesTest, FieldsAndListsAreNamedByWhatTheyHoldInBothLanguages) {
    const NamedControl cases[] = {
        {"Main window", MainWindow::kLanguageList, "Interface Language", "界面语言"},
        {"Camera setup page", CameraPage::kYear, "Year", "年"},
        {"Camera setup page", CameraPage::kSecond, "Second", "秒"},
        {"Camera setup page", CameraPage::kIntervalUnit, "Interval unit", "间隔时间单位"},
        {"Camera setup page", CameraPage::kTimer1StartHour, "Timer1 start hour", "定时设置1开始小时"},
        {"Camera setup page", CameraPage::kTimer2EndMin, "Timer2 end minute", "定时设置2结束分钟"},
        {"Camera setup page", CameraPage::kSerialChar1 + 1, "Serial number digit 2", "序列号第2位"},
        {"Camera setup page", CameraPage::kTimeLapseSec, "Time lapse second", "定时拍摄秒钟"},
        {"Camera setup page", CameraPage::kMode, "Mode", "模式"},  // by its label
        {"Parameter page", ParamPage::kMmsApn, "MMS APN", "彩信APN"},
        {"Parameter page", ParamPage::kMmsBearer, "MMS bearer", "彩信承载方式"},
        {"Parameter page", ParamPage::kDirType, "FTP directory type", "FTP目录类型"},
        {"Parameter page", ParamPage::kDir, "FTP directory", "FTP目录"},
        {"Parameter page", ParamPage::kNext, "Next Page", "下一页"},  // by its caption
        {"Send page", SendPage::kLongitudeDeg, "Longitude degree", "经度度数"},
        {"Send page", SendPage::kLatitudeSec, "Latitude second", "纬度秒"},
        {"Send page", SendPage::kPath, "Save Path", "保存路径"},
    };
    for (int language : {0, 1}) {
        g_iLanguage = language;
        testing_support::ForEveryPage(port_, system_, [&](const char* page, ui::Dialog& dialog) {
            for (const NamedControl& c : cases) {
                // Cases are matched to pages by name. A case whose page name never comes up is
                // simply never checked, and nothing reports it.
                if (std::string(c.page) != page) continue;
                // The expected name is chosen by language: 0 picks zh, e.g. "年" for
                // CameraPage::kYear, and 1 picks "Year".
                EXPECT_EQ(ui::SpokenName(dialog, dialog.control(c.id)), language == 0 ? c.zh : c.en)
                    << page << " control " << c.id;
            }
        });
    }
}

TEST_F(ControlNamesTest, MainWindowNamesFollowALanguageSwitch) {
    // Both globals are set before the window is made and opened, so it opens in English, past its
    // first start.
    g_bFirstStart = false;
    g_iLanguage = 1;
    MainWindow window(port_, system_);
    window.open();
    ui::Dialog& d = window.dialog();
    EXPECT_EQ(ui::SpokenName(d, d.control(MainWindow::kModelList)), "Camera Model");
    // Picking 0 in the language list switches the whole dialog. The model list and the camera
    // button, which were not touched, are then named in Chinese.
    d.pick(MainWindow::kLanguageList, 0);
    EXPECT_EQ(ui::SpokenName(d, d.control(MainWindow::kModelList)), "相机型号");
    EXPECT_EQ(ui::SpokenName(d, d.control(MainWindow::kCameraButton)), "相机设置");
}

}  // namespace

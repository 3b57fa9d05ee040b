// The Main window: the first-start step, its texts in both languages, the
// language and model lists.
#include <ostream>
#include "shell/main_window.h"

#include <memory>

#include "menu_dat/menu_record.h"
#include "base/diag.h"
#include "base/save_dir.h"
#include "support/dialog_probe.h"
#include "support/fake_port.h"
#include "support/fake_system.h"
#include "support/ui_globals.h"
#include "text/language.h"
#include "ui/interface_language.h"
#include "pages/camera_state.h"
#include "pages/save_path.h"
#include "text/main_texts.h"
#include "ui/logo.h"

namespace {

using W = MainWindow;

class MainWindowTest : public testing_support::UiGlobalsTest {
protected:
    ui::Dialog& d() { return window_->dialog(); }
    // Each call builds a fresh MainWindow on the same fake port and system and opens it.
    // Reassigning window_ destroys the previous window. Globals set by an earlier opening
    // (language, model, save directory, first-start flag) therefore carry into the next one.
    void open() {
        window_ = std::make_unique<MainWindow>(port_, system_);
        window_->open();
    }
    std::string shown(int id) { return testing_support::ShownEntry(d(), id); }

    // Held for the whole fixture. Tests that check diagnostic text make their own DiagCapture just
    // before open().
    DiagCapture quiet_;
    testing_support::FakePort port_;
    testing_support::FakeSystem system_;
    std::unique_ptr<MainWindow> window_;
};

// Input region plus the expected outcome: chinesePrc true gives language 0 and title "设置", false
// gives language 1 and title "Setup".
struct FirstStartCase {
    bool chinesePrc;
    int language;
    const char* title;
    // Names each case in test output by region only, since the other fields follow from it.
    friend void PrintTo(const FirstStartCase& c, std::ostream* os) { *os << (c.chinesePrc ? "zh_CN" : "other"); }
};

class FirstStart : public MainWindowTest, public testing::WithParamInterface<FirstStartCase> {};

// Besides the language, both cases expect the save directory taken from the working directory, one
// "CurDir:" diagnostic line, model 1 (FEN-3300-4G) selected, and the first-start flag cleared.
TEST_P(FirstStart, TakesLanguageWorkingDirectoryAndModel) {
    system_.chinesePrc = GetParam().chinesePrc;
    system_.workingDir = "/media/card";
    // Made right before open() so its text can be compared with the single line the first start
    // should write.
    DiagCapture diag;
    open();
    EXPECT_EQ(g_iLanguage, GetParam().language);
    EXPECT_EQ(d().title(), GetParam().title);
    EXPECT_EQ(g_strSaveDir, "/media/card");
    EXPECT_EQ(diag.text(), "CurDir:/media/card\n");
    EXPECT_EQ(g_iCameraModel, 1);
    EXPECT_EQ(shown(W::kModelList), "FEN-3300-4G");
    EXPECT_FALSE(g_bFirstStart);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, FirstStart,
                         testing::Values(FirstStartCase{true, 0, "设置"}, FirstStartCase{false, 1, "Setup"}));

// With no working directory to read, the save directory keeps its earlier value and no diagnostic
// line is written.
TEST_F(MainWindowTest, UnreadableWorkingDirectoryKeepsTheSaveDirectory) {
    g_strSaveDir = "C:\\";
    system_.workingDir.reset();
    DiagCapture diag;
    open();
    EXPECT_EQ(g_strSaveDir, "C:\\");
    EXPECT_EQ(diag.text(), "");
}

// The second open() happens after the region and working directory change. It still shows the
// first opening's language, model and browsed save directory, so the first-start step does not run
// again.
TEST_F(MainWindowTest, LaterOpeningsKeepTheChoicesMade) {
    open();
    d().pick(W::kLanguageList, 0);
    d().pick(W::kModelList, 2);
    g_strSaveDir = "/chosen/by/browse";
    system_.chinesePrc = false;
    system_.workingDir = "/elsewhere";
    open();
    EXPECT_EQ(g_iLanguage, 0);
    EXPECT_EQ(g_iCameraModel, 2);
    EXPECT_EQ(g_strSaveDir, "/chosen/by/browse");
    EXPECT_EQ(shown(W::kLanguageList), "中文");
    EXPECT_EQ(shown(W::kModelList), "FEN-3300MC");
    // Model 2 is the FEN-3300MC, whose 4G button stays disabled on reopening too.
    EXPECT_FALSE(d().enabled(W::kFourGButton));
}

struct TextCase {
    int id;
    const char* zh;
    const char* en;
};

// Expected text per control for language 0 (zh) and language 1 (en). The version text is the same
// in both.
constexpr TextCase kTexts[] = {
    {W::kVersionGroup, "软件版本", "Version"},
    {W::kVersionText, "1,2,2,50", "1,2,2,50"},
    {W::kLanguageGroup, "界面语言", "Interface Language"},
    {W::kModelGroup, "相机型号", "Camera Model"},
    {W::kCameraButton, "相机设置", "Camera Setup"},
    {W::kFourGButton, "4G设置", "4G Setup"},
};

TEST_F(MainWindowTest, PickingALanguageSetsEveryTextAtOnce) {
    open();  // English (the fake system is not Chinese)
    for (const TextCase& t : kTexts) EXPECT_EQ(d().text(t.id), t.en);
    d().pick(W::kModelList, 0);

    d().pick(W::kLanguageList, 0);
    EXPECT_EQ(g_iLanguage, 0);
    EXPECT_EQ(d().title(), "设置");
    for (const TextCase& t : kTexts) EXPECT_EQ(d().text(t.id), t.zh);
    // Entry order matches g_iLanguage: index 0 is Chinese, 1 is English.
    const std::vector<std::string> languages = {"中文", "English"};
    // Entry order matches g_iCameraModel: 0, 1, 2.
    const std::vector<std::string> models = {"FEN-2100-4G", "FEN-3300-4G", "FEN-3300MC"};
    EXPECT_EQ(d().control(W::kLanguageList).entries, languages);
    EXPECT_EQ(d().control(W::kModelList).entries, models);
    EXPECT_EQ(shown(W::kLanguageList), "中文");
    EXPECT_EQ(shown(W::kModelList), "FEN-2100-4G");

    d().pick(W::kLanguageList, 1);
    EXPECT_EQ(d().title(), "Setup");
    for (const TextCase& t : kTexts) EXPECT_EQ(d().text(t.id), t.en);
}

// Only model 2 disables the 4G button, and picking another model enables it again.
TEST_F(MainWindowTest, TheFen3300McHasNo4GSetup) {
    open();
    EXPECT_TRUE(d().enabled(W::kFourGButton));
    d().pick(W::kModelList, 2);
    EXPECT_EQ(g_iCameraModel, 2);
    EXPECT_FALSE(d().enabled(W::kFourGButton));
    d().pick(W::kModelList, 0);
    EXPECT_EQ(g_iCameraModel, 0);
    EXPECT_TRUE(d().enabled(W::kFourGButton));
}

// Each button ends the dialog with its own result code, and closing gives kClosed. A new window is
// opened per case because the previous one has ended.
TEST_F(MainWindowTest, ButtonsAndCloseEndTheWindow) {
    const std::pair<int, int> cases[] = {{W::kCameraButton, W::kCameraSetup},
                                         {W::kFourGButton, W::kFourGSetup}};
    for (const auto& [button, result] : cases) {
        open();
        d().click(button);
        EXPECT_TRUE(d().ended());
        EXPECT_EQ(d().result(), result);
    }
    open();
    d().close();
    EXPECT_TRUE(d().ended());
    EXPECT_EQ(d().result(), W::kClosed);
}

TEST_F(MainWindowTest, LogoAndDefaultButton) {
    open();
    const ui::Control& logo = d().control(W::kLogo);
    EXPECT_EQ(logo.kind, ui::ControlKind::Image);
    EXPECT_EQ(logo.text, "logo");
    EXPECT_TRUE(d().control(W::kCameraButton).isDefault);
    EXPECT_FALSE(d().control(W::kFourGButton).isDefault);
}

// The Chinese Main window's logo carries no English words: its line is the
// Chinese one, and the name is the program's, the same in both languages.
TEST_F(MainWindowTest, LogoWordsFollowTheInterfaceLanguage) {
    open();
    d().pick(W::kLanguageList, 0);
    const std::optional<int> language = ui::LogoLanguage(d().text(W::kLogo));
    ASSERT_EQ(language, std::optional<int>(0));
    EXPECT_STREQ(ui::LogoLine(*language).text.c_str(), Tr(txt::kLogoLine, 0));
    EXPECT_EQ(ui::LogoName().text, txt::kLogoName);
    d().pick(W::kLanguageList, 1);
    EXPECT_EQ(ui::LogoLanguage(d().text(W::kLogo)), std::optional<int>(1));
    EXPECT_STREQ(ui::LogoLine(1).text.c_str(), Tr(txt::kLogoLine, 1));
}

}  // namespace

// "Save settings…" and "Open settings…" through the whole program with the
// fake port: a profile saved in one run and opened in the next regenerates
// the same files; a bad file or card is refused and changes nothing.
#include <cstring>
#include <filesystem>
#include <string>

#include "menu_dat/menu_record.h"
#include "menu_dat/menu_store.h"
#include "generation/generate_support.h"
#include "pages/camera_page.h"
#include "pages/camera_state.h"
#include "pages/four_g_state.h"
#include "pages/param_page.h"
#include "pages/send_page.h"
#include "profile/profile.h"
#include "cfg_bin/cfg_bin_store.h"
#include "base/diag.h"
#include "base/save_dir.h"
#include "cfg_bin/store_file.h"
#include "shell/main_window.h"
#include "shell/navigation.h"
#include "support/fake_port.h"
#include "support/fake_system.h"
#include "support/filled_text.h"
#include "support/ui_globals.h"
#include "text/language.h"
#include "text/profile_texts.h"
#include "ui/interface_language.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FakeRunner;
using testing_support::FilledText;
using testing_support::ReadAll;
using testing_support::WriteAll;
using Script = FakeRunner::Script;

// One dialog's script: clicks in order (the last one ends the dialog).
Script Click(std::initializer_list<int> ids) {
    return [list = std::vector<int>(ids)](ui::Dialog& d) {
        for (int id : list) d.click(id);
    };
}
Script Click(int id) { return Click({id}); }
// Clicks, then the window's close.
Script ClickClose(std::initializer_list<int> ids = {}) {
    return [list = std::vector<int>(ids)](ui::Dialog& d) {
        for (int id : list) d.click(id);
        d.close();
    };
}
Script Close() { return ClickClose(); }

class SettingsFilesTest : public testing_support::UiGlobalsTest {
protected:
    fs::path folder(const std::string& name) {
        fs::path path = dir_.path() / name;
        fs::create_directories(path);
        return path;
    }

    // One program run from its start, the Main window in `folder`.
    void run(const fs::path& workingDir, std::initializer_list<Script> scripts) {
        testing_support::ResetUiGlobals();
        system_.workingDir = workingDir.string();
        port_.messages.clear();
        FakeRunner runner;
        runner.scripts.assign(scripts.begin(), scripts.end());
        RunApplication(port_, system_, runner);
        EXPECT_TRUE(runner.scripts.empty()) << "the program ended before every script ran";
    }

    // A card with a valid 4G record of the e-mail channel with every
    // password set, and a camera menu of non-default values.
    void writeCard(const fs::path& card) {
        SendSet s;
        generate_test::FillValidRecord(s);
        s.bySendBy = kSendEmail;
        std::strcpy(s.szRecp[2], "to@example.com");
        s.uwRecpLen[2] = static_cast<uint16_t>(std::strlen(s.szRecp[2]));
        std::strcpy(s.szRemoteEmail, "rc@example.com");
        std::strcpy(s.sSmtpSet.sz3GSmtpPassword, "ApnSecret");
        std::strcpy(s.sSmtpSet.szPassword, "MailSecret");
        std::strcpy(s.sMmsSet.szPassword, "MmsSecret");
        std::strcpy(s.sFenCloudSet.szAppSecret, "CloudSecret");
        std::strcpy(s.sFtpSet.szPassword, "FtpSecret");
        uint8_t cfg[kSendSetSize];
        EncodeCfgImage(s, cfg);
        WriteAll(card / "CFG.BIN", {std::begin(cfg), std::end(cfg)});

        MenuRecord m{};
        m.CapMode = 2;
        m.ImgSize = 0;
        m.VideoLength = 30;
        m.Interval = 75;
        m.Language = 9;
        m.ClockCtrl = 0x80 | (3 << 2);
        m.Timer1Switch = 1;
        m.Timer1StartHour = 6;
        m.SerialSwitch = 1;
        m.SerialChar[0] = 35;
        m.TimeLapseSwitch = 1;
        m.MenuTag = kMenuTag;
        uint8_t menu[kMenuRecordSize];
        EncodeMenuImage(m, menu);
        WriteAll(card / "menu.dat", {std::begin(menu), std::end(menu)});
    }

    // A copy of a card's files with one field of a record changed.
    fs::path spoiledCard(const fs::path& card, const std::string& name, void (*spoilMenu)(MenuRecord&),
                         void (*spoilSend)(SendSet&) = nullptr) {
        fs::path copy = folder(name);
        uint8_t menu[kMenuRecordSize];
        EXPECT_TRUE(ReadExactFile(card / "menu.dat", menu));
        MenuRecord m{};
        int zone = -1;
        DecodeMenuImage(menu, m, zone);
        if (spoilMenu != nullptr) spoilMenu(m);
        EncodeMenuImage(m, menu);
        WriteAll(copy / "menu.dat", {std::begin(menu), std::end(menu)});
        uint8_t cfg[kSendSetSize];
        EXPECT_TRUE(ReadExactFile(card / "CFG.BIN", cfg));
        SendSet s{};
        EXPECT_EQ(DecodeCfgImage(cfg, s), 1);
        if (spoilSend != nullptr) spoilSend(s);
        EncodeCfgImage(s, cfg);
        WriteAll(copy / "CFG.BIN", {std::begin(cfg), std::end(cfg)});
        return copy;
    }

    // Every generation and file step of the last run succeeded.
    void noWarnings() {
        for (const auto& m : port_.messages) EXPECT_EQ(m.icon, ui::Icon::Information) << m.text;
    }

    std::string text(const fs::path& file) {
        const auto bytes = ReadAll(file);
        return {bytes.begin(), bytes.end()};
    }

    DiagCapture quiet_;
    testing_support::FakePort port_;
    testing_support::FakeSystem system_;
};

TEST_F(SettingsFilesTest, AProfileSavedInOneRunRegeneratesTheSameFilesInTheNext) {
    const fs::path first = folder("first");
    const fs::path second = folder("second");
    const fs::path profile = dir_.path() / "camera.json";
    writeCard(first);

    port_.saveFileAnswers = {profile.string()};
    run(first, {Click(MainWindow::kCameraButton), ClickClose({CameraPage::kGenerate}),
                Click(MainWindow::kFourGButton), Click(ParamPage::kNext), ClickClose({SendPage::kGenerate}),
                ClickClose({MainWindow::kIncludePasswords, MainWindow::kSaveSettingsButton})});
    noWarnings();
    ASSERT_TRUE(fs::exists(profile));
    EXPECT_NE(text(profile).find("MailSecret"), std::string::npos);
    EXPECT_EQ(port_.messages.back().icon, ui::Icon::Information) << port_.messages.back().text;

    // A new run in an empty folder: open the profile, generate both files.
    port_.openFileAnswers = {profile.string()};
    run(second, {Click({MainWindow::kOpenSettingsButton, MainWindow::kCameraButton}),
                 ClickClose({CameraPage::kGenerate}), Click(MainWindow::kFourGButton), Click(ParamPage::kNext),
                 ClickClose({SendPage::kGenerate}), Close()});
    EXPECT_EQ(port_.messages.front().text, FilledText(txt::kSettingsOpened, 1, profile.string()));
    noWarnings();
    ASSERT_TRUE(fs::exists(second / "CFG.BIN"));
    EXPECT_EQ(ReadAll(second / "CFG.BIN"), ReadAll(first / "CFG.BIN"));
    EXPECT_EQ(ReadAll(second / "menu.dat"), ReadAll(first / "menu.dat"));
}

TEST_F(SettingsFilesTest, ACardIsTheTemplateForTheNextAndPasswordsStayOutUnlessAsked) {
    const fs::path card = folder("card");
    const fs::path next = folder("next");
    const fs::path profile = dir_.path() / "no-passwords.json";
    writeCard(card);

    // Open the card's CFG.BIN (both files of its folder are read), save
    // without passwords, generate onto the next card.
    port_.openFileAnswers = {(card / "CFG.BIN").string()};
    port_.saveFileAnswers = {profile.string()};
    run(next, {Click({MainWindow::kOpenSettingsButton, MainWindow::kSaveSettingsButton, MainWindow::kFourGButton}),
               Click(ParamPage::kNext), ClickClose({SendPage::kGenerate}), Close()});
    noWarnings();
    EXPECT_EQ(port_.messages.at(0).text, FilledText(txt::kCardFilesOpened, 1, "CFG.BIN, menu.dat"));
    EXPECT_EQ(g_sMenu.CapMode, 2);
    EXPECT_EQ(g_iTimeZoneIndex, 3);
    const std::string saved = text(profile);
    for (const char* password : {"ApnSecret", "MailSecret", "MmsSecret", "CloudSecret", "FtpSecret"}) {
        EXPECT_EQ(saved.find(password), std::string::npos) << password;
    }
    // The card's passwords reached the next card.
    SendSet written{};
    uint8_t image[kSendSetSize];
    ASSERT_TRUE(ReadExactFile(next / "CFG.BIN", image));
    ASSERT_EQ(DecodeCfgImage(image, written), 1);
    EXPECT_STREQ(written.sSmtpSet.szPassword, "MailSecret");
}

TEST_F(SettingsFilesTest, OpeningAProfileWithoutPasswordsKeepsThoseHeld) {
    const fs::path card = folder("card");
    const fs::path profile = dir_.path() / "p.json";
    writeCard(card);
    const std::string json = R"({"version": 1, "sendSettings": {"bySendBy": 3, "sFtpSet": {"szServer": "ftp.b.example"}},
                                 "cameraMenu": {"CapMode": 1}})";
    WriteAll(profile, {json.begin(), json.end()});
    port_.openFileAnswers = {profile.string()};
    run(card, {ClickClose({MainWindow::kOpenSettingsButton})});
    EXPECT_EQ(g_sSendSet.bySendBy, kSendFtp);
    EXPECT_STREQ(g_sSendSet.sFtpSet.szServer, "ftp.b.example");
    EXPECT_STREQ(g_sSendSet.sFtpSet.szPassword, "FtpSecret");  // from the card the pages would load
    EXPECT_STREQ(g_sSendSetCopy.sSmtpSet.szPassword, "MailSecret");
    EXPECT_FALSE(g_bParamFirstOpen);
    EXPECT_FALSE(g_bMenuFirstOpen);
}

TEST_F(SettingsFilesTest, ABadFileOrCardIsRefusedInBothLanguagesAndNothingChanges) {
    const fs::path card = folder("card");
    writeCard(card);
    const fs::path badProfile = dir_.path() / "bad.json";
    const std::string json = R"({"version": 1, "sendSettings": {"sSmtpSet": {"iPort": "25"}}, "cameraMenu": {}})";
    WriteAll(badProfile, {json.begin(), json.end()});
    const fs::path badCard = folder("bad-card");
    WriteAll(badCard / "CFG.BIN", std::vector<uint8_t>(100, 0));
    // Values the pages' lists do not have: a card holding one is no template.
    const fs::path modeCard = spoiledCard(card, "mode", [](MenuRecord& m) { m.CapMode = 3; });
    const fs::path hourCard = spoiledCard(card, "hour", [](MenuRecord& m) { m.Timer2EndHour = 24; });
    const fs::path sizeCard = spoiledCard(card, "size", nullptr, [](SendSet& s) { s.bySendImgSize = 2; });

    struct Case {
        fs::path chosen;
        int language;
        const TextPair* problem;
        const char* named;  // what its "%s" names
    };
    const Case cases[] = {
        {badProfile, 1, &txt::kProblemWrongType, "sendSettings.sSmtpSet.iPort"},
        {badProfile, 0, &txt::kProblemWrongType, "sendSettings.sSmtpSet.iPort"},
        {badCard / "menu.dat", 1, &txt::kProblemBadCardFile, "CFG.BIN"},
        {modeCard / "menu.dat", 1, &txt::kProblemOutOfRange, "CapMode"},
        {hourCard, 0, &txt::kProblemOutOfRange, "Timer2EndHour"},
        {sizeCard / "CFG.BIN", 1, &txt::kProblemOutOfRange, "bySendImgSize"},
        {dir_.path() / "missing.json", 1, &txt::kProblemUnreadable, ""},
        {folder("empty"), 0, &txt::kProblemNoCardFiles, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.string());
        port_.openFileAnswers = {c.chosen.string()};
        // The pages hold the card's settings (both pages opened once).
        run(card, {Click(MainWindow::kFourGButton), Close(), Click(MainWindow::kCameraButton), Close(),
                   [&](ui::Dialog& d) {
                       g_iLanguage = c.language;
                       const SendSet send = g_sSendSetCopy;
                       const MenuRecord menu = g_sMenu;
                       d.click(MainWindow::kOpenSettingsButton);
                       EXPECT_EQ(std::memcmp(&send, &g_sSendSetCopy, sizeof send), 0);
                       EXPECT_EQ(std::memcmp(&menu, &g_sMenu, sizeof menu), 0);
                       d.close();
                   }});
        ASSERT_FALSE(port_.messages.empty());
        EXPECT_EQ(port_.messages.back().icon, ui::Icon::Warning);
        const std::string problem = FilledText(*c.problem, c.language, c.named);
        EXPECT_NE(port_.messages.back().text.find(problem), std::string::npos) << port_.messages.back().text;
    }
}

// A Video Length beyond its list opens as the Camera setup page's first
// opening opens it (ten seconds) and never regenerates out of range.
TEST_F(SettingsFilesTest, ACardWithAVideoLengthBeyondItsListOpensAsTenSeconds) {
    const fs::path card = folder("card");
    writeCard(card);
    const fs::path longCard = spoiledCard(card, "long", [](MenuRecord& m) { m.VideoLength = 60; });
    const fs::path next = folder("next");
    port_.openFileAnswers = {(longCard / "menu.dat").string()};
    run(next, {Click({MainWindow::kOpenSettingsButton, MainWindow::kCameraButton}),
               ClickClose({CameraPage::kGenerate}), Close()});
    noWarnings();
    uint8_t image[kMenuRecordSize];
    ASSERT_TRUE(ReadExactFile(next / "menu.dat", image));
    MenuRecord written{};
    int zone = -1;
    DecodeMenuImage(image, written, zone);
    EXPECT_EQ(written.VideoLength, kDefaultVideoLength);
    EXPECT_EQ(written.CapMode, 2);  // the rest of the card as it was
}

TEST_F(SettingsFilesTest, BeforeThePagesOpenedTheSavedSettingsAreWhatTheirFirstOpeningsWouldLoad) {
    const fs::path card = folder("card");
    writeCard(card);
    WriteAll(card / "CFG.BIN", std::vector<uint8_t>(1319, 0));  // the 4G page would use the defaults
    const fs::path profile = dir_.path() / "p.json";
    port_.saveFileAnswers = {profile.string()};
    run(card, {ClickClose({MainWindow::kSaveSettingsButton})});
    noWarnings();
    profile::Profile saved;
    ASSERT_TRUE(profile::ReadProfileFile(profile, saved));
    SendSet defaults;
    SetDefaultSendSet(defaults);
    EXPECT_EQ(std::memcmp(&saved.sendSet, &defaults, sizeof defaults), 0);
    EXPECT_EQ(saved.menu.CapMode, 2);  // menu.dat read as the camera page would
    EXPECT_EQ(saved.menu.ClockCtrl, kClockAuto);
    EXPECT_EQ(saved.timeZoneIndex, 3);
    EXPECT_TRUE(g_bParamFirstOpen);  // nothing the pages hold was touched
    EXPECT_TRUE(g_bMenuFirstOpen);
}

TEST_F(SettingsFilesTest, CancellingEitherChooserDoesNothing) {
    const fs::path card = folder("card");
    run(card, {ClickClose({MainWindow::kSaveSettingsButton, MainWindow::kOpenSettingsButton})});
    EXPECT_TRUE(port_.messages.empty());
    EXPECT_TRUE(g_bParamFirstOpen);
    ASSERT_EQ(port_.fileChoices.size(), 2u);
    // Saving starts away from the card, in the documents folder; opening
    // starts at the save path (a card's files are a template).
    EXPECT_EQ(port_.fileChoices[0].startFolder, port_.documents);
    EXPECT_EQ(port_.fileChoices[1].startFolder, card.string());
    EXPECT_EQ(port_.fileChoices[1].patterns, (std::vector<std::string>{"*.json", "CFG.BIN", "menu.dat"}));
}

// Passwords onto a card, a removable disk or a FAT volume: asked first (No,
// the default, saves nothing), and the message after Yes does not promise a
// private file. Without passwords, or onto the PC's own disk, nothing is
// asked.
TEST_F(SettingsFilesTest, PasswordsOntoACardAreAskedAboutFirst) {
    const fs::path card = folder("card");
    system_.cards = {volumes::Volume{card.string(), "TRAILCAM", 8ull << 30, volumes::FileSystem::Fat32, "FAT32", {}}};
    const fs::path onCard = card / "camera.json";
    const Script savePasswords = ClickClose({MainWindow::kIncludePasswords, MainWindow::kSaveSettingsButton});

    port_.saveFileAnswers = {onCard.string()};
    port_.answers = {false};
    run(card, {savePasswords});
    ASSERT_EQ(port_.questions.size(), 1u);
    EXPECT_EQ(port_.questions[0].text, FilledText(txt::kAskPasswordsOntoCard, 1, onCard.string()));
    EXPECT_FALSE(fs::exists(onCard));
    EXPECT_TRUE(port_.messages.empty());

    port_.saveFileAnswers = {onCard.string()};
    port_.answers = {true};
    run(card, {savePasswords});
    EXPECT_EQ(port_.questions.size(), 2u);
    EXPECT_NE(text(onCard).find("\"szPassword\""), std::string::npos);
    ASSERT_EQ(port_.messages.size(), 1u);
    EXPECT_EQ(port_.messages[0].text, FilledText(txt::kSettingsSavedWithPasswordsOnCard, 1, onCard.string()));

    const fs::path onDisk = dir_.path() / "camera.json";
    port_.saveFileAnswers = {(card / "plain.json").string(), onDisk.string()};
    run(card, {ClickClose({MainWindow::kSaveSettingsButton, MainWindow::kIncludePasswords,
                           MainWindow::kSaveSettingsButton})});
    EXPECT_EQ(port_.questions.size(), 2u);
    EXPECT_TRUE(fs::exists(card / "plain.json"));
    ASSERT_EQ(port_.messages.size(), 2u);
    EXPECT_EQ(port_.messages[1].text, FilledText(txt::kSettingsSavedWithPasswords, 1, onDisk.string()));
}

}  // namespace

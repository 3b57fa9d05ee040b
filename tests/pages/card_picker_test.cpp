// The memory card picker and the question before writing, on both pages
// that write a file, with the fake port's card list and answers.
#include <filesystem>

#include "camera_page_fixture.h"
#include "send_page_fixture.h"
#include "base/save_dir.h"
#include "support/filled_text.h"
#include "text/camera_texts.h"
#include "text/card_texts.h"
#include "text/common_texts.h"
#include "text/generate_texts.h"
#include "ui/interface_language.h"
#include "pages/save_path.h"

namespace {

namespace fs = std::filesystem;
using volumes::FileSystem;
using volumes::Volume;

Volume Card(const std::string& root, const std::string& label, uint64_t size, FileSystem fs) {
    Volume v;
    v.root = root;
    v.label = label;
    v.sizeBytes = size;
    v.fileSystem = fs;
    v.fileSystemName = fs == FileSystem::Other ? "NTFS" : volumes::FileSystemText(fs);
    return v;
}

// The question before writing: what is wrong with the save path, what the
// camera reads, then the question; fileSystem fills the finding's "%s".
std::string CardQuestion(const TextPair& finding, int language, const std::string& fileSystem = "") {
    return testing_support::FilledText(finding, language, fileSystem) + "\r\n" +
           Tr(txt::kCardRule, language) + "\r\n\r\n" + Tr(txt::kCardWriteAnyway, language);
}
const std::string kNotOnCardQuestion = CardQuestion(txt::kCardNotOnCard, 1);
// A success message goes on with this line after a write to a card's root.
std::string SafeToRemove(int language) { return std::string("\r\n") + Tr(txt::kCardSafeToRemove, language); }

// --- the picker, on the Camera setup page ---

class CardPickerTest : public page_test::CameraPageTest {
protected:
    using P = CameraPage;
};

TEST_F(CardPickerTest, ListsTheCardsAndChoosingOneMakesItsRootTheSavePath) {
    system_.cards = {Card("/media/anna/CAM1", "CAM1", 16u << 20, FileSystem::Fat32),
                   Card("/media/anna/4A2B-1C3D", "", 31ull << 30, FileSystem::ExFat)};
    open();
    EXPECT_EQ(d().text(P::kCardLabel), "Memory Card");
    EXPECT_EQ(d().control(P::kCardLabel).buddy, P::kCardList);  // the list's spoken name
    EXPECT_EQ(d().control(P::kCardList).entries,
              (std::vector<std::string>{"CAM1, 16 MB, FAT32, /media/anna/CAM1",
                                        "Memory card, 31 GB, exFAT, /media/anna/4A2B-1C3D"}));
    EXPECT_EQ(d().selection(P::kCardList), -1);  // the save path is no card's root

    d().pick(P::kCardList, 1);
    EXPECT_EQ(g_strSaveDir, "/media/anna/4A2B-1C3D");
    EXPECT_EQ(d().text(P::kPath), "/media/anna/4A2B-1C3D");
    EXPECT_TRUE(port_.messages.empty());
    EXPECT_TRUE(port_.questions.empty());
}

TEST_F(CardPickerTest, RefreshedWhenTheListOpensAndSaysSoWhenThereIsNoCard) {
    open();
    EXPECT_EQ(d().control(P::kCardList).entries, std::vector<std::string>{txt::kCardNoneFound.en});
    EXPECT_EQ(shown(P::kCardList), txt::kCardNoneFound.en);
    const std::string before = g_strSaveDir;
    d().pick(P::kCardList, 0);  // nothing to choose
    EXPECT_EQ(g_strSaveDir, before);

    // A card put in while the page is open shows when the list opens.
    system_.cards = {Card("/media/anna/CAM1", "CAM1", 2u << 30, FileSystem::Fat32)};
    const int listings = system_.cardListings;
    d().dropDown(P::kCardList);
    EXPECT_EQ(system_.cardListings, listings + 1);
    EXPECT_EQ(d().control(P::kCardList).entries,
              std::vector<std::string>{"CAM1, 2.0 GB, FAT32, /media/anna/CAM1"});

    // Browse works as before; a folder that is a card's root selects it.
    port_.folderAnswers = {std::string("/media/anna/CAM1/")};
    d().click(P::kBrowse);
    EXPECT_EQ(d().selection(P::kCardList), 0);
    port_.folderAnswers = {before};
    d().click(P::kBrowse);
    EXPECT_EQ(d().selection(P::kCardList), -1);
    EXPECT_EQ(d().text(P::kPath), before);
}

TEST_F(CardPickerTest, ChineseTexts) {
    g_iLanguage = 0;
    open();
    EXPECT_EQ(d().text(P::kCardLabel), "存储卡");
    EXPECT_EQ(shown(P::kCardList), txt::kCardNoneFound.zh);
    system_.cards = {Card("/media/a/x", "", 0, FileSystem::Fat)};
    d().dropDown(P::kCardList);
    EXPECT_EQ(d().control(P::kCardList).entries, std::vector<std::string>{"存储卡, FAT, /media/a/x"});
}

// --- the question before writing, on the Camera setup page ---

TEST_F(CardPickerTest, GenerateAndDefaultAskFirstAndNoWritesNothing) {
    open();
    pickText(P::kMode, "Video");
    for (const int button : {P::kGenerate, P::kDefault}) {
        port_.answers = {false};
        d().click(button);
        ASSERT_EQ(port_.questions.size(), 1u) << button;
        EXPECT_EQ(port_.questions[0].text, kNotOnCardQuestion);
        EXPECT_EQ(port_.questions[0].caption, txt::kWarning.en);
        EXPECT_EQ(port_.questions[0].owner, &d());
        EXPECT_FALSE(fs::exists(menuPath())) << button;
        EXPECT_TRUE(port_.messages.empty()) << button;
        EXPECT_EQ(shown(P::kMode), "Video") << "No leaves the page as it was";
        port_.questions.clear();
    }

    port_.answers = {true};
    d().click(P::kGenerate);
    EXPECT_EQ(port_.questions.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage(txt::kGenerateSuccess.en, txt::kNotice.en, ui::Icon::Information));
    ASSERT_EQ(readMenu().size(), 44u);
    EXPECT_EQ(readMenu()[0], 1);  // Video
}

TEST_F(CardPickerTest, CardRootIsWrittenWithoutAQuestionAndSaysTheCardCanBeRemoved) {
    // The test's save folder stands for the root of a FAT32 card.
    system_.cards = {Card(dir_.path().string(), "CAM1", 8u << 30, FileSystem::Fat32)};
    open();
    EXPECT_EQ(d().selection(P::kCardList), 0);
    d().click(P::kDefault);
    EXPECT_TRUE(port_.questions.empty());
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage(txt::kDefaultSuccess.en + SafeToRemove(1), txt::kNotice.en, ui::Icon::Information));
    EXPECT_EQ(readMenu()[1], page_test::DefaultImage()[1]);
}

TEST_F(CardPickerTest, SubfolderOrUnreadFileSystemIsAskedAboutInBothLanguages) {
    const fs::path sub = dir_.path() / "DCIM";
    fs::create_directory(sub);
    const struct {
        Volume card;
        std::string folder;
        int language;
        std::string question;
    } cases[] = {
        {Card(dir_.path().string(), "CAM1", 0, FileSystem::Fat16), sub.string(), 1,
         CardQuestion(txt::kCardNotRoot, 1)},
        {Card(dir_.path().string(), "CAM1", 0, FileSystem::Fat16), sub.string(), 0,
         CardQuestion(txt::kCardNotRoot, 0)},
        {Card(dir_.path().string(), "USB", 0, FileSystem::Other), dir_.path().string(), 1,
         CardQuestion(txt::kCardFileSystem, 1, "NTFS")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        g_iLanguage = c.language;
        g_strSaveDir = c.folder;
        system_.cards = {c.card};
        port_.questions.clear();
        port_.messages.clear();
        open();
        port_.answers = {true};
        d().click(P::kGenerate);
        ASSERT_EQ(port_.questions.size(), 1u);
        EXPECT_EQ(port_.questions[0].text, c.question);
        EXPECT_EQ(port_.questions[0].caption, Tr(txt::kWarning, c.language));
        // Yes writes as before; the files are on a card, so it may be removed.
        ASSERT_EQ(port_.messages.size(), 1u);
        EXPECT_EQ(port_.messages[0].text, Tr(txt::kGenerateSuccess, c.language) + SafeToRemove(c.language));
        EXPECT_TRUE(fs::exists(fs::path(c.folder) / "menu.dat"));
    }
}

}  // namespace

// --- the Send page ---

namespace send_page_test {
namespace {

TEST_F(SendPageTest, CardPickerBesideBrowseSetsTheSavePath) {
    system_.cards = {Card("/media/anna/CAM1", "CAM1", 16u << 20, FileSystem::Fat32)};
    open();
    EXPECT_EQ(d().text(P::kCardLabel), "Memory Card");
    EXPECT_EQ(d().control(P::kCardList).place.group, P::kSavePathGroup);
    EXPECT_EQ(d().control(P::kCardList).entries,
              std::vector<std::string>{"CAM1, 16 MB, FAT32, /media/anna/CAM1"});
    d().pick(P::kCardList, 0);
    EXPECT_EQ(g_strSaveDir, "/media/anna/CAM1");
    EXPECT_EQ(d().text(P::kPath), "/media/anna/CAM1");
}

// The question comes only once every check has passed: a rejected entry is
// reported as before, without a question.
TEST_F(SendPageTest, GenerateAsksOnlyWhenAboutToWrite) {
    open();
    d().replace(P::kEmail1, "bad-address");
    port_.answers = {true};
    d().click(P::kGenerate);
    EXPECT_TRUE(port_.questions.empty());
    ASSERT_EQ(port_.messages.size(), 1u);
    EXPECT_EQ(port_.messages[0].text, txt::kGenEmail1.en);

    d().replace(P::kEmail1, "to@example.com");
    port_.messages.clear();
    port_.answers = {false};
    d().click(P::kGenerate);
    ASSERT_EQ(port_.questions.size(), 1u);
    EXPECT_EQ(port_.questions[0].text, kNotOnCardQuestion);
    EXPECT_TRUE(port_.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(cfgPath()));

    port_.answers = {true};
    d().click(P::kGenerate);
    EXPECT_EQ(port_.questions.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage(txt::kGenerateSuccess.en, txt::kNotice.en, ui::Icon::Information));
    EXPECT_EQ(readCfg().size(), 1320u);
}

TEST_F(SendPageTest, GenerateOnACardRootSaysTheCardCanBeRemoved) {
    system_.cards = {Card(g_strSaveDir, "CAM1", 16u << 20, FileSystem::ExFat)};
    open();
    d().replace(P::kEmail1, "to@example.com");
    d().click(P::kGenerate);
    EXPECT_TRUE(port_.questions.empty());
    ASSERT_NO_FATAL_FAILURE(
        expectOneMessage(txt::kGenerateSuccess.en + SafeToRemove(1), txt::kNotice.en, ui::Icon::Information));
    EXPECT_EQ(readCfg().size(), 1320u);
}

}  // namespace
}  // namespace send_page_test

// The camera list of "Set up several cameras…" as a table edited in the
// window: edits go into the run, the list is saved and opened byte for
// byte, a bad cell is refused by its line and column before anything is
// written, and a table that is not saved is saved before a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/diag.h"
#include "fleet/camera_list.h"
#include "base/save_dir.h"
#include "fleet/report.h"
#include "shell/fleet_window.h"
#include "shell/settings_files.h"
#include "support/fake_port.h"
#include "support/fake_system.h"
#include "support/ui_globals.h"
#include "text/common_texts.h"
#include "text/fleet_texts.h"
#include "text/language.h"
#include "ui/interface_language.h"

namespace {

namespace fs = std::filesystem;
using W = FleetWindow;
using Rows = std::vector<std::vector<std::string>>;

// LF line ends, a quoted name, the columns in an order of their own and
// without longitude and latitude: what Save writes for it unchanged.
constexpr const char* kList = "serial,name,sim\nNR01,\"North ridge, upper\",1001\nNR02,North ridge 2,\n";

class FleetTableTest : public testing_support::UiGlobalsTest {
protected:
    void SetUp() override {
        UiGlobalsTest::SetUp();
        testing_support::HoldSettingsThatPass();
        list_ = write("cameras.csv", kList);
    }
    std::string write(const std::string& name, const std::string& text) {
        const fs::path path = dir_.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void open(int language) {
        g_iLanguage = language;
        window_ = std::make_unique<FleetWindow>(port_, system_);
        window_->open();
    }
    ui::Dialog& d() { return window_->dialog(); }
    volumes::Volume card(const std::string& name) {
        const fs::path root = dir_.path() / name;
        fs::create_directories(root);
        return volumes::Volume{root.string(), name, 0, volumes::FileSystem::Fat32, "FAT32", name + "-0001"};
    }
    std::string lastMessage() const { return port_.messages.empty() ? "" : port_.messages.back().text; }

    DiagCapture quiet_;
    testing_support::FakePort port_;
    testing_support::FakeSystem system_;
    std::unique_ptr<FleetWindow> window_;
    std::string list_;
};

TEST_F(FleetTableTest, TheOpenedListFillsTheTableAndSavesBackByteForByte) {
    open(1);
    window_->openList(list_);
    EXPECT_EQ(d().control(W::kCameras).columns, fleet::CameraListColumns());
    EXPECT_EQ(d().rows(W::kCameras), (Rows{{"North ridge, upper", "NR01", "", "", "1001"},
                                           {"North ridge 2", "NR02", "", "", ""}}));
    EXPECT_EQ(d().control(W::kCameras).columnLimits[1], 4);
    const std::string copy = (dir_.path() / "copy.csv").string();
    ASSERT_TRUE(window_->saveList(copy));
    EXPECT_EQ(read(copy), kList);
    EXPECT_EQ(d().text(W::kListPath), copy);

    // Changed, it is written as the table holds it, and opens as it was.
    d().editCell(W::kCameras, 1, 2, "E 120 05 06");
    d().click(W::kAddCamera);
    EXPECT_EQ(d().selection(W::kCameras), 2);
    d().editCell(W::kCameras, 2, 0, "Creek");
    d().editCell(W::kCameras, 2, 1, "CR03");
    port_.saveFileAnswers = {copy};
    d().click(W::kSaveList);
    ASSERT_TRUE(port_.messages.empty()) << lastMessage();
    EXPECT_EQ(port_.fileChoices.back().fileName, "copy.csv");
    const std::string saved = read(copy);
    EXPECT_EQ(saved, "name,serial,longitude,latitude,sim\r\n\"North ridge, upper\",NR01,,,1001\r\n"
                     "North ridge 2,NR02,E 120 05 06,,\r\nCreek,CR03,,,\r\n");
    const Rows edited = d().rows(W::kCameras);
    window_->openList(list_);
    window_->openList(copy);
    EXPECT_EQ(d().rows(W::kCameras), edited);
    ASSERT_TRUE(window_->saveList(copy));
    EXPECT_EQ(read(copy), saved);

    // Remove takes the current row.
    d().pickCell(W::kCameras, 0, 1);
    d().click(W::kRemoveCamera);
    EXPECT_EQ(d().rows(W::kCameras).front()[0], "North ridge 2");

    // Changes not saved are dropped only when the user says so: by opening
    // another list, or closing the window.
    port_.answers = {false, false, true};
    port_.openFileAnswers = {list_};
    d().click(W::kOpenList);
    d().click(W::kClose);
    EXPECT_EQ(port_.questions.size(), 2U);
    EXPECT_EQ(port_.questions[0].text, Tr(txt::kFleetDropChanges, 1));
    EXPECT_EQ(d().rows(W::kCameras).size(), 2U);
    EXPECT_FALSE(d().ended());
    d().close();
    EXPECT_TRUE(d().ended());
}

TEST_F(FleetTableTest, AnEditedCellGoesIntoTheRunAfterTheListIsSaved) {
    open(1);
    window_->openList(list_);
    d().editCell(W::kCameras, 0, 1, "XY09");
    port_.answers = {true};
    d().click(W::kStart);
    ASSERT_EQ(port_.questions.size(), 1U);
    EXPECT_EQ(port_.questions[0].text, fleet::FillText(Tr(txt::kFleetSaveBeforeStart, 1), {list_}));
    EXPECT_TRUE(window_->running());
    EXPECT_EQ(fleet::ParseCameraList(read(list_)).rows[0].serial, "XY09") << "saved before the run";
    // In a run the table only shows, the next camera current.
    EXPECT_TRUE(d().control(W::kCameras).readOnly);
    for (int id : {W::kAddCamera, W::kRemoveCamera, W::kSaveList, W::kOpenList}) EXPECT_FALSE(d().enabled(id)) << id;
    d().editCell(W::kCameras, 1, 1, "ZZ99");
    EXPECT_EQ(d().cell(W::kCameras, 1, 1), "NR02");
    system_.cards = {card("a")};
    ASSERT_TRUE(port_.tick());
    EXPECT_EQ(d().selection(W::kCameras), 1);
    fleet::Report report(fleet::ReportPathFor(list_));
    ASSERT_TRUE(report.load());
    ASSERT_EQ(report.lines().size(), 1U);
    EXPECT_EQ(report.lines()[0].serial, "XY09");
    EXPECT_EQ(report.lines()[0].camera, "North ridge, upper");
}

TEST_F(FleetTableTest, StartOnAChangedListSaysNoAndStartsNothing) {
    open(0);
    window_->openList(list_);
    d().editCell(W::kCameras, 0, 1, "XY09");
    port_.answers = {false};
    d().click(W::kStart);
    EXPECT_FALSE(window_->running());
    EXPECT_EQ(read(list_), kList);
    EXPECT_FALSE(fs::exists(fleet::ReportPathFor(list_)));
}

// A bad cell is named by its line (the header is line 1) and column, made
// current, and nothing is written, in both languages.
TEST_F(FleetTableTest, ABadCellIsRefusedByLineAndColumnBeforeAnythingIsWritten) {
    struct Case {
        int row;
        int column;
        const char* text;
        const char* line;
        const char* columnName;
        const TextPair* reason;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {1, 1, "nr2", "3", "serial", &txt::kListBadSerial, {}},
        {1, 1, "NR01", "3", "serial", &txt::kListRepeatedSerial, {"2"}},
        {0, 0, "", "2", "name", &txt::kListEmptyName, {}},
        {1, 4, "12a", "3", "sim", &txt::kListBadSim, {std::to_string(fleet::CameraListLimits()[4])}},
    };
    for (const int language : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " " + std::to_string(language));
            open(language);
            window_->openList(list_);
            port_.messages.clear();
            d().editCell(W::kCameras, c.row, c.column, c.text);
            const std::string why = fleet::FillText(Tr(*c.reason, language), c.args);
            const std::string expected = fleet::FillText(Tr(txt::kListAtColumn, language), {c.line, c.columnName, why});
            for (const int button : {W::kStart, W::kSaveList}) {
                port_.saveFileAnswers = {list_};
                d().click(button);
                EXPECT_EQ(lastMessage(), expected);
                EXPECT_EQ(d().selection(W::kCameras), c.row);
                EXPECT_EQ(d().currentColumn(W::kCameras), c.column);
            }
            EXPECT_TRUE(port_.questions.empty());
            EXPECT_FALSE(window_->running());
            EXPECT_EQ(read(list_), kList);
            EXPECT_FALSE(fs::exists(fleet::ReportPathFor(list_)));
        }
    }
}

TEST_F(FleetTableTest, ANewTableIsSavedWhereTheUserSaysBeforeTheRunAndAFailedSaveLosesNothing) {
    open(1);
    EXPECT_FALSE(d().enabled(W::kStart));
    d().click(W::kAddCamera);
    d().editCell(W::kCameras, 0, 0, "Pond");
    d().editCell(W::kCameras, 0, 1, "PD01");
    EXPECT_TRUE(d().enabled(W::kStart));
    // Into a folder that is not there: said, nothing started, the old file kept.
    const std::string missing = (dir_.path() / "gone" / "pond.csv").string();
    port_.saveFileAnswers = {missing};
    d().click(W::kStart);
    ASSERT_EQ(port_.questions.size(), 1U);
    EXPECT_EQ(port_.questions[0].text, Tr(txt::kFleetSaveNewBeforeStart, 1));
    EXPECT_EQ(lastMessage(), fleet::FillText(Tr(txt::kFleetListNotSaved, 1),
                                             {missing, ProblemText(Result{Problem::FolderMissing})}));
    EXPECT_FALSE(window_->running());
    EXPECT_FALSE(window_->saveList(list_ + "/nested.csv"));
    EXPECT_EQ(read(list_), kList);

    const std::string pond = (dir_.path() / "pond.csv").string();
    port_.saveFileAnswers = {pond};
    d().click(W::kStart);
    EXPECT_TRUE(window_->running());
    EXPECT_EQ(read(pond), "name,serial,longitude,latitude,sim\r\nPond,PD01,,,\r\n");
    EXPECT_EQ(d().text(W::kListPath), pond);
    // The report goes next to it.
    EXPECT_EQ(d().text(W::kDetail).rfind(fleet::FillText(Tr(txt::kFleetReport, 1), {PathText(fleet::ReportPathFor(pond))}), 0),
              0U)
        << d().text(W::kDetail);
}

}  // namespace

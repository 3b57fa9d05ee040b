// The card run against folders standing for cards (the real mounted volumes
// are in the tool's tests): which card gets which camera, what is left
// alone, and the report.
#include "fleet/card_run.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "menu_dat/menu_store.h"
#include "cfg_bin/cfg_bin_store.h"
#include "base/safe_file.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Fixture for a run over three cameras (the third has no sim), with sending off in the shared
// settings and the report in the test folder. Every event the run emits is appended to events_.
class CardRunTest : public testing_support::FolderTest {
protected:
    void SetUp() override {
        const fleet::CameraList list =
            fleet::ParseCameraList("name,serial,sim\nNorth ridge 1,NR01,1001\nNorth ridge 2,NR02,1002\nCreek,CR03,\n");
        ASSERT_FALSE(list.problem.has_value());
        settings_.cameras = list.rows;
        SetDefaultSendSet(settings_.shared.sendSet);
        settings_.shared.sendSet.bySendBy = kSendOff;
        settings_.setup.cameraModel = 1;
        settings_.reportPath = dir_.path() / "report.csv";
    }

    // Builds a folder under the test directory and describes it as a FAT32 volume with the given
    // label and serial. A volume with another file system is reported as NotCard instead.
    volumes::Volume card(const std::string& name, const std::string& serial) {
        const fs::path root = dir_.path() / name;
        fs::create_directories(root);
        volumes::Volume volume;
        volume.root = root.string();
        volume.label = name;
        volume.serial = serial;
        volume.fileSystem = volumes::FileSystem::Fat32;
        volume.fileSystemName = "FAT32";
        return volume;
    }

    // The clock callback always returns the same local time. The event callback records each event
    // in order.
    std::unique_ptr<fleet::CardRun> makeRun() {
        auto run = std::make_unique<fleet::CardRun>(
            settings_, [] { return LocalTime{2026, 5, 4, 9, 30, 0}; },
            [this](const fleet::CardEvent& e) { events_.push_back(e); });
        return run;
    }

    // Only the kinds, in order, so a whole event sequence can be compared in one expectation.
    std::vector<fleet::CardEventKind> kinds() const {
        std::vector<fleet::CardEventKind> out;
        for (const auto& e : events_) out.push_back(e.kind);
        return out;
    }

    fleet::RunSettings settings_;
    std::vector<fleet::CardEvent> events_;
};

using K = fleet::CardEventKind;

// Trace: the card present at start is skipped; a gets camera 0; pulling and reinserting a gives
// AlreadyWritten without moving current; b gets camera 1 and c gets camera 2, which ends the run.
// The report then has one line per written card, and the SHA-256 is 64 hex characters.
TEST_F(CardRunTest, EachNewCardGetsTheNextCameraAndARepeatedCardIsLeftAlone) {
    auto run = makeRun();
    const volumes::Volume inAtStart = card("present", "0000-0001");
    run->start({inAtStart});
    run->poll({inAtStart});
    EXPECT_TRUE(events_.empty());  // a card already in when the run starts is not written
    EXPECT_FALSE(fs::exists(fs::path(inAtStart.root) / kMenuDatName));

    const volumes::Volume a = card("a", "AAAA-0001");
    run->poll({a});
    EXPECT_EQ(kinds(), (std::vector<K>{K::Writing, K::Written}));
    EXPECT_EQ(run->current(), 1);
    EXPECT_TRUE(fs::exists(fs::path(a.root) / kCfgBinName));

    run->poll({});   // pulled
    run->poll({a});  // and put back in
    EXPECT_EQ(events_.back().kind, K::AlreadyWritten);
    EXPECT_EQ(events_.back().camera, 0);
    EXPECT_EQ(run->current(), 1);

    const volumes::Volume b = card("b", "BBBB-0002");
    const volumes::Volume c = card("c", "CCCC-0003");
    // a is still in and already known, so only b is new.
    run->poll({a, b});
    run->poll({c});
    EXPECT_TRUE(run->finished());
    EXPECT_EQ(events_.back().kind, K::Finished);
    const auto& lines = run->report().lines();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1].camera, "North ridge 2");
    EXPECT_EQ(lines[1].volumeSerial, "BBBB-0002");
    EXPECT_EQ(lines[2].camera, "Creek");
    EXPECT_EQ(lines[2].cfgBinSha256.size(), 64U);
}

TEST_F(CardRunTest, AFailedCardKeepsTheCameraForTheNextCard) {
    auto run = makeRun();
    run->start({});
    volumes::Volume gone = card("gone", "DEAD-0001");
    fs::remove(gone.root);  // pulled before the write
    run->poll({gone});
    EXPECT_EQ(kinds(), (std::vector<K>{K::Writing, K::Failed}));
    // A failed write leaves current at 0, but the attempt still takes a report line.
    EXPECT_EQ(run->current(), 0);
    run->poll({card("next", "0000-0002")});
    EXPECT_EQ(events_.back().kind, K::Written);
    EXPECT_EQ(events_.back().camera, 0);
    ASSERT_EQ(run->report().lines().size(), 2U);
    EXPECT_EQ(run->report().lines()[0].result, fleet::kResultFailed);
    EXPECT_EQ(run->report().lines()[1].result, fleet::kResultWritten);
}

// The real file layer, except that the card is pulled (its folder goes)
// when menu.dat is about to be written, after CFG.BIN.
class PullBeforeMenu final : public FileLayer {
public:
    // Any create whose name starts with the menu.dat name removes the card folder and fails with
    // ENOENT, as a pulled card would. CFG.BIN and every other call go to the real layer.
    int create(const fs::path& path, FileAccess access, void** handle) override {
        if (path.filename().string().starts_with(kMenuDatName)) {
            fs::remove_all(path.parent_path());
            return ENOENT;
        }
        return real_.create(path, access, handle);
    }
    int write(void* h, const uint8_t* d, std::size_t n) override { return real_.write(h, d, n); }
    int flush(void* h) override { return real_.flush(h); }
    int sync(void* h) override { return real_.sync(h); }
    int close(void* h) override { return real_.close(h); }
    int rename(const fs::path& a, const fs::path& b) override { return real_.rename(a, b); }
    int remove(const fs::path& p) override { return real_.remove(p); }
    int syncFolder(const fs::path& f) override { return real_.syncFolder(f); }

private:
    FileLayer& real_ = RealFileLayer();
};

TEST_F(CardRunTest, ACardPulledBetweenTheTwoFilesFailsAndTheCameraGoesToTheNextCard) {
    auto run = makeRun();
    run->start({});
    PullBeforeMenu pull;
    // The previous layer is put back right after this poll, so the next card is written through
    // the real layer.
    FileLayer* previous = SetFileLayer(&pull);
    run->poll({card("pulled", "AAAA-0001")});
    SetFileLayer(previous);
    EXPECT_EQ(kinds(), (std::vector<K>{K::Writing, K::Failed}));
    EXPECT_NE(events_.back().message.find(kMenuDatName), std::string::npos) << events_.back().message;
    EXPECT_EQ(run->current(), 0);
    run->poll({card("next", "BBBB-0002")});
    EXPECT_EQ(events_.back().kind, K::Written);
    EXPECT_EQ(events_.back().camera, 0);
    ASSERT_EQ(run->report().lines().size(), 2U);
    EXPECT_EQ(run->report().lines()[0].result, fleet::kResultFailed);
    // Both the failed line and the later success name camera 0, the same camera.
    EXPECT_EQ(run->report().lines()[0].camera, "North ridge 1");
    EXPECT_EQ(run->report().lines()[1].camera, "North ridge 1");
}

TEST_F(CardRunTest, SkipBackAndContinueFromTheReport) {
    {
        auto run = makeRun();
        run->start({});
        run->poll({card("a", "AAAA-0001")});
        run->skip();
        EXPECT_EQ(run->current(), 2);
        run->back();
        EXPECT_EQ(run->current(), 1);
    }
    // A later run goes on with camera 2, and knows card a.
    auto run = makeRun();
    ASSERT_TRUE(run->continueFromReport());
    EXPECT_EQ(run->current(), 2);  // the skip is in the report
    run->start({});
    run->poll({card("a", "AAAA-0001")});
    EXPECT_EQ(events_.back().kind, K::AlreadyWritten);
    // After allowRewrite, reinserting the known card a writes the last camera, camera 2, and the
    // run then reports Finished.
    run->allowRewrite();
    run->poll({});
    run->poll({card("a", "AAAA-0001")});
    EXPECT_EQ(kinds().back(), K::Finished);
    EXPECT_EQ(events_[events_.size() - 2].kind, K::Written);
    EXPECT_EQ(events_[events_.size() - 2].camera, 2);
}

// Card a is written with camera 0, then returns to the same folder under a new serial. The run
// still reports that it holds camera 0 (events_[2], after Writing and Written), then writes camera
// 1 to it.
TEST_F(CardRunTest, ACardHoldingAnotherCameraOfTheListSaysWhich) {
    auto run = makeRun();
    run->start({});
    run->poll({card("a", "AAAA-0001")});
    // The card of camera 1 comes back with another serial (formatted again elsewhere).
    volumes::Volume again = card("a", "FFFF-0001");
    again.root = (dir_.path() / "a").string();
    run->poll({});
    run->poll({again});
    ASSERT_GE(events_.size(), 3U);
    EXPECT_EQ(events_[2].kind, K::HoldsCamera);
    EXPECT_EQ(events_[2].camera, 0);
    EXPECT_EQ(events_.back().kind, K::Written);
    EXPECT_EQ(events_.back().camera, 1);
}

TEST_F(CardRunTest, AVolumeTheCameraCannotReadIsNeverWritten) {
    auto run = makeRun();
    run->start({});
    volumes::Volume ntfs = card("ntfs", "1234-5678");
    ntfs.fileSystem = volumes::FileSystem::Other;
    ntfs.fileSystemName = "ntfs";
    // The volume is refused before anything is written, so its folder stays empty.
    run->poll({ntfs});
    EXPECT_EQ(kinds(), (std::vector<K>{K::NotCard}));
    EXPECT_TRUE(fs::is_empty(ntfs.root));
}

}  // namespace

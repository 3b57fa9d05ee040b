// fleet: one camera's files into a folder, and a run over real FAT and
// exFAT images mounted one after another while it waits.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "menu_dat/menu_store.h"
#include "fleet/report.h"
#include "fleet/sha256.h"
#include "cfg_bin/cfg_bin_store.h"
#include "support/mounted_image.h"
#include "text/fleet_texts.h"
#include "tool/commands.h"
#include "tool/tool.h"
#include "tool_fixture.h"
#include "volumes/boot_sector.h"

namespace {

using tool_test::kTime;
using tool_test::RunCli;
using tool_test::ToolRun;
namespace fs = std::filesystem;

// The shared settings: the cloud channel, which needs a SIM number.
constexpr const char* kProfile = R"({"version": 1,
 "sendSettings": {"bySendBy": 4, "sSmtpSet": {"sz3GSmtpApN": "cmnet"},
   "sFenCloudSet": {"szAppKey": "user@example.com", "szAppSecret": "secret", "szSimCardNum": "100"},
   "sLatitude": {"byDir": 0, "byDeg": 45, "byMin": 1, "bySec": 2}},
 "cameraMenu": {"CapMode": 2, "ImgSize": 1}})";

// The three rows cover different cases. North ridge 1 gives both coordinates as degrees, minutes
// and seconds. North ridge 2 gives a signed decimal longitude and no latitude. Creek has no
// coordinates and no SIM, so it keeps the shared values shown in kHandEdits.
constexpr const char* kCameras =
    "name,serial,longitude,latitude,sim\n"
    "North ridge 1,NR01,E 120 05 06,N 30 15 00,13800000001\n"
    "North ridge 2,NR02,-120.085,,13800000002\n"
    "Creek,CR03,,,\n";

// The same profile with one camera's fields changed by hand.
std::string ProfileByHand(const std::string& sim, const std::string& longitude, const std::string& latitude,
                          const std::string& serialChars) {
    // The four values are pasted in as raw text. longitude, latitude and serialChars must already
    // be JSON objects or arrays, and sim a bare string body.
    return std::string(R"({"version": 1,
 "sendSettings": {"bySendBy": 4, "sSmtpSet": {"sz3GSmtpApN": "cmnet"},
   "sFenCloudSet": {"szAppKey": "user@example.com", "szAppSecret": "secret", "szSimCardNum": ")") +
           sim + R"("}, "sLatitude": )" + latitude + R"(, "sLongitude": )" + longitude + R"(},
 "cameraMenu": {"CapMode": 2, "ImgSize": 1, "SerialSwitch": 1, "SerialChar": )" + serialChars + "}}";
}

struct HandEdit {
    const char* camera;
    const char* sim;
    const char* longitude;
    const char* latitude;
    const char* serial;
};
// These are the expected fields for each CSV row. For North ridge 2, -120.085 becomes byDir 1, 120
// degrees, 5 minutes (0.085 × 60 = 5.1) and 6 seconds (0.1 × 60). Its empty latitude keeps the
// profile's 45, 1, 2. Creek keeps SIM 100 and an all-zero longitude.
const HandEdit kHandEdits[] = {
    {"North ridge 1", "13800000001", R"({"byDir": 0, "byDeg": 120, "byMin": 5, "bySec": 6})",
     R"({"byDir": 0, "byDeg": 30, "byMin": 15, "bySec": 0})", "[23, 27, 0, 1]"},
    {"North ridge 2", "13800000002", R"({"byDir": 1, "byDeg": 120, "byMin": 5, "bySec": 6})",
     R"({"byDir": 0, "byDeg": 45, "byMin": 1, "bySec": 2})", "[23, 27, 0, 2]"},
    {"Creek", "100", R"({"byDir": 0, "byDeg": 0, "byMin": 0, "bySec": 0})",
     R"({"byDir": 0, "byDeg": 45, "byMin": 1, "bySec": 2})", "[12, 27, 0, 3]"},
};

class FleetTest : public tool_test::ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        profile_ = input("shared.json", kProfile);
        cameras_ = input("cameras.csv", kCameras);
    }
    // What generate-all writes for a camera's fields changed by hand.
    fs::path byHand(const HandEdit& edit) {
        // The folder and input names carry the edit's serial text and camera name, so each edit
        // writes under names of its own.
        fs::path folder = card(std::string("hand-") + edit.serial);
        const std::string file = input(std::string("hand-") + edit.camera + ".json",
                                       ProfileByHand(edit.sim, edit.longitude, edit.latitude, edit.serial));
        // This uses EXPECT because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(RunCli({"generate-all", folder.string(), "--from", file, "--time", kTime}).code, kExitOk);
        return folder;
    }
    std::string profile_;
    std::string cameras_;
};

TEST_F(FleetTest, OneCameraMatchesGenerateAllWithItsFieldsChangedByHand) {
    for (const HandEdit& edit : kHandEdits) {
        SCOPED_TRACE(edit.camera);
        const fs::path folder = card(std::string("fleet-") + edit.serial);
        // --camera picks one CSV row by its name. The byte comparison below shows that fleet
        // applies that row over the shared profile exactly as the hand-made profile does.
        const ToolRun run = RunCli({"fleet", "--from", profile_, "--cameras", cameras_, "--camera", edit.camera,
                                    folder.string(), "--time", kTime});
        ASSERT_EQ(run.code, kExitOk) << run.err;
        const fs::path hand = byHand(edit);
        EXPECT_EQ(testing_support::ReadAll(folder / kCfgBinName), testing_support::ReadAll(hand / kCfgBinName));
        EXPECT_EQ(testing_support::ReadAll(folder / kMenuDatName), testing_support::ReadAll(hand / kMenuDatName));
    }
}

TEST_F(FleetTest, NothingIsWrittenWhenARowOrAnyCameraIsRefused) {
    const fs::path folder = card();
    const std::string badRow = input("bad.csv", "name,serial\nA,AB12\nB,AB1\n");
    ToolRun run = RunCli({"fleet", "--from", profile_, "--cameras", badRow, "--camera", "A", folder.string()});
    EXPECT_EQ(run.code, kExitBadInput);
    EXPECT_NE(run.err.find("Line 3, column serial:"), std::string::npos) << run.err;
    // The shared settings have no SIM number for Creek's channel: generation
    // refuses line 4 before the first camera is written.
    const std::string noSim = input("nosim.json", R"({"version": 1, "sendSettings": {"bySendBy": 4,
      "sSmtpSet": {"sz3GSmtpApN": "cmnet"}, "sFenCloudSet": {"szAppKey": "a@b.c", "szAppSecret": "s"}},
      "cameraMenu": {}})");
    run = RunCli({"fleet", "--from", noSim, "--cameras", cameras_, "--camera", "North ridge 1", folder.string()});
    EXPECT_EQ(run.code, kExitRejected);
    EXPECT_NE(run.err.find("Line 4:"), std::string::npos) << run.err;
    // A name that matches no row is bad input. After all three refusals the folder is still empty.
    run = RunCli({"fleet", "--from", profile_, "--cameras", cameras_, "--camera", "Nobody", folder.string()});
    EXPECT_EQ(run.code, kExitBadInput);
    EXPECT_TRUE(filesIn(folder).empty());
}

// A FAT image mounted through fusefat on its own folder, as a card put in.
class FuseCard {
public:
    FuseCard(const fs::path& image, const fs::path& mountPoint) : mountPoint_(mountPoint) {
        fs::create_directories(mountPoint);
        // The card counts as mounted only when the fusefat command exits with 0.
        mounted_ = std::system(("fusefat -o rw+ '" + image.string() + "' '" + mountPoint.string() + "'").c_str()) == 0;
    }
    ~FuseCard() {
        // This unmounts only what this object mounted, trying fusermount first and umount if that
        // fails. Copying is deleted so a mount is never unmounted twice.
        if (mounted_) std::system(("fusermount -u '" + mountPoint_.string() + "' || umount '" + mountPoint_.string() + "'").c_str());
    }
    FuseCard(const FuseCard&) = delete;
    FuseCard& operator=(const FuseCard&) = delete;
    bool mounted() const { return mounted_; }

private:
    fs::path mountPoint_;
    bool mounted_ = false;
};

#ifdef __linux__
// (Cards are mounted only on Linux.)
std::vector<fleet::ReportLine> ReportLines(const fs::path& path) {
    fleet::Report report(path);
    // A missing or unreadable report counts as no lines, so waiting callers keep polling.
    if (!report.load()) return {};
    return report.lines();
}

// Waits until the report has `count` lines (a card written or failed).
bool WaitForLines(const fs::path& report, std::size_t count) {
    // Polls every 50 ms, up to 400 times (about 20 seconds), before giving up.
    for (int i = 0; i < 400; ++i) {
        if (ReportLines(report).size() >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string Digest(const fs::path& file) { return fleet::Sha256Hex(testing_support::ReadAll(file)); }
#endif

TEST_F(FleetTest, WatchWritesEachNewCardOnceAndReportsIt) {
#ifdef __linux__
    const fs::path images = card("images");
    if (!testing_support::MakeImage("fat16", images / "one.img", "CARD1") ||
        !testing_support::MakeImage("fat32", images / "three.img", "CARD3")) {
        GTEST_SKIP() << "mkfs.fat is needed";
    }
    {
        // A throwaway mount, undone at the end of the block, checks that fusefat works here before
        // the watch starts.
        const FuseCard probe(images / "one.img", images / "probe");
        if (!probe.mounted()) GTEST_SKIP() << "fusefat could not mount a FAT image (package fusefat, /dev/fuse, root)";
    }
    const fs::path report = dir_.path() / "report.csv";
    ToolRun result;
    // The watch runs on its own thread and looks under the images folder every 50 ms, while this
    // thread mounts and unmounts cards.
    std::thread watch([&] {
        result = RunCli({"fleet", "--from", profile_, "--cameras", cameras_, "--watch", "--report", report.string(),
                         "--time", kTime, "--interval-ms", "50", "--cards-under", images.string()});
    });
    // A failed assertion returns early: the run is stopped and waited for.
    struct Joiner {
        std::thread& thread;
        // Destroying a joinable std::thread calls std::terminate, so every exit from the test must
        // stop and join it first.
        ~Joiner() {
            if (thread.joinable()) {
                tool::RequestFleetStop();
                thread.join();
            }
        }
    } joiner{watch};
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the run has listed the volumes already in
    {
        // The first card put in takes the first CSV row, North ridge 1. Leaving the block unmounts
        // it.
        const FuseCard one(images / "one.img", images / "card1");
        ASSERT_TRUE(one.mounted());
        ASSERT_TRUE(WaitForLines(report, 1));
    }
    // The exFAT card is optional. Without it only two report lines are expected, and the run must
    // be stopped by the test.
    testing_support::MountedImage exfat(testing_support::ImageKind::ExFatFuse, images, "CARD2");
    if (exfat.mounted()) {
        EXPECT_TRUE(WaitForLines(report, 2));
    }
    const std::size_t afterTwo = ReportLines(report).size();
    {
        // Same image at the same mount point: after 600 ms the report has no new line, so a card
        // already written is not written again.
        const FuseCard again(images / "one.img", images / "card1");  // the first card put back in
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        EXPECT_EQ(ReportLines(report).size(), afterTwo);
    }
    {
        const FuseCard three(images / "three.img", images / "card3");
        ASSERT_TRUE(WaitForLines(report, afterTwo + 1));
        const fleet::ReportLine last = ReportLines(report).back();
        EXPECT_EQ(last.menuDatSha256, Digest(images / "card3" / kMenuDatName));
        EXPECT_EQ(last.cfgBinSha256, Digest(images / "card3" / kCfgBinName));
        if (exfat.mounted()) {
            // Each card holds its camera's files, as generate-all writes them by hand.
            for (const auto& [root, edit] : {std::pair{exfat.root(), kHandEdits[1]}, std::pair{images / "card3", kHandEdits[2]}}) {
                const fs::path hand = byHand(edit);
                EXPECT_EQ(testing_support::ReadAll(root / kMenuDatName), testing_support::ReadAll(hand / kMenuDatName));
                EXPECT_EQ(testing_support::ReadAll(root / kCfgBinName), testing_support::ReadAll(hand / kCfgBinName));
            }
        }
    }
    // With all three cards written the run ends by itself and join returns. With only two, the
    // test asks it to stop.
    if (!exfat.mounted()) tool::RequestFleetStop();
    watch.join();
    SCOPED_TRACE(result.out);

    const std::vector<fleet::ReportLine> lines = ReportLines(report);
    ASSERT_EQ(lines.size(), exfat.mounted() ? 3U : 2U);
    EXPECT_EQ(lines[0].camera, "North ridge 1");
    for (const auto& line : lines) EXPECT_EQ(line.result, fleet::kResultWritten) << line.message;
    if (exfat.mounted()) {
        EXPECT_EQ(result.code, kExitOk) << result.err;
        // The English ready line, filled with 3, 3 and Creek, must appear in the run's output.
        EXPECT_NE(result.out.find(fleet::FillText(Tr(txt::kRunReady, 1), {"3", "3", "Creek"})), std::string::npos);
    }
    EXPECT_EQ(result.out.find("secret"), std::string::npos);  // no password on the terminal
    const std::vector<uint8_t> reportBytes = testing_support::ReadAll(report);
    EXPECT_EQ(std::string(reportBytes.begin(), reportBytes.end()).find("secret"), std::string::npos);  // nor in the report
    // Files go only onto mounted cards, not into the test folder or beside the cameras CSV.
    EXPECT_FALSE(fs::exists(dir_.path() / kCfgBinName));     // nor anything on the system disk
    EXPECT_FALSE(fs::exists(fs::path(cameras_).parent_path() / kCfgBinName));
#else
    GTEST_SKIP() << "the images are mounted on Linux only";
#endif
}

}  // namespace

// A card's CFG.BIN and menu.dat as the template for the next camera.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "menu_dat/menu_store.h"
#include "profile/profile.h"
#include "cfg_bin/cfg_bin_store.h"
#include "support/test_support.h"

namespace {

using profile::CardFiles;

using profile::Profile;
using testing_support::TempDir;
using testing_support::WriteAll;

// Tests use dir_ as the card folder. writeCfg and writeMenu turn a record into its on-card image
// and write exactly that many bytes, and send_ and menu_ are the records the tests write.
class CardFolderTest : public testing_support::FolderTest {
protected:
    void writeCfg(const SendSet& record) {
        uint8_t image[kSendSetSize];
        EncodeCfgImage(record, image);
        WriteAll(dir_.path() / "CFG.BIN", {std::begin(image), std::end(image)});
    }
    void writeMenu(MenuRecord record) {
        uint8_t image[kMenuRecordSize];
        EncodeMenuImage(record, image);
        WriteAll(dir_.path() / "menu.dat", {std::begin(image), std::end(image)});
    }
    // Starts from the defaults, then sets FTP as the channel and a server name, so the first test
    // can check that the read keeps both values rather than defaults.
    SendSet send_ = [] {
        SendSet s;
        SetDefaultSendSet(s);
        s.bySendBy = kSendFtp;
        std::strcpy(s.sFtpSet.szServer, "ftp.example.com");
        return s;
    }();
    MenuRecord menu_ = [] {
        MenuRecord m{};
        m.CapMode = 2;
        // Packs 0x80, the zone shifted past the two low bits, and the mode: 128 + 80 + 1 = 209.
        // After the read only the low bits (1) stay in ClockCtrl and 20 lands in timeZoneIndex.
        m.ClockCtrl = 0x80 | (20 << 2) | 1;  // zone 20 carried, mode Input
        return m;
    }();
};

TEST_F(CardFolderTest, BothFilesAreTakenAsThePagesFirstOpeningsReadThem) {
    writeCfg(send_);
    writeMenu(menu_);
    Profile p;
    CardFiles found;
    // found reports which of the two files the folder held. The Result converts to true on success
    // and otherwise carries a message to show.
    const Result outcome = profile::ReadCardFolder(dir_.path(), p, found);
    ASSERT_TRUE(outcome) << outcome.message;
    EXPECT_TRUE(found.cfgBin);
    EXPECT_TRUE(found.menuDat);
    EXPECT_EQ(p.sendSet.bySendBy, kSendFtp);  // the app flag removed
    EXPECT_STREQ(p.sendSet.sFtpSet.szServer, "ftp.example.com");
    EXPECT_EQ(p.menu.CapMode, 2);
    EXPECT_EQ(p.menu.ClockCtrl, 1);  // the zone bits moved out
    EXPECT_EQ(p.timeZoneIndex, 20);
}

// Only menu.dat is written, so the read succeeds with found.cfgBin false and the email set
// beforehand survives: a missing file leaves its part of the Profile untouched.
TEST_F(CardFolderTest, AMissingFileKeepsItsPart) {
    writeMenu(menu_);
    Profile p;
    std::strcpy(p.sendSet.szRemoteEmail, "held@example.com");
    CardFiles found;
    ASSERT_TRUE(profile::ReadCardFolder(dir_.path(), p, found));
    EXPECT_FALSE(found.cfgBin);
    EXPECT_TRUE(found.menuDat);
    EXPECT_STREQ(p.sendSet.szRemoteEmail, "held@example.com");
}

TEST_F(CardFolderTest, ABadOrMissingCardChangesNothing) {
    struct Case {
        const char* name;
        std::vector<uint8_t> cfg;  // empty: no file
        std::vector<uint8_t> menu;
        Problem problem;
        const char* field;
    };
    // A full-size image whose only fault is uwStructFlag 21, so the refusal comes from the flag
    // check, not from the length.
    uint8_t wrongFlag[kSendSetSize];
    SendSet other = send_;
    other.uwStructFlag = 21;
    EncodeCfgImage(other, wrongFlag);
    // The long menu.dat has 45 bytes, one more than the 44 a generated menu.dat holds. The field
    // names the file at fault, and is empty when the folder holds neither file.
    const Case cases[] = {
        {"nothing", {}, {}, Problem::NoCardFiles, ""},
        {"short CFG.BIN", std::vector<uint8_t>(1319, 0), {}, Problem::BadCardFile, "CFG.BIN"},
        {"wrong structure flag", {std::begin(wrongFlag), std::end(wrongFlag)}, {}, Problem::BadCardFile, "CFG.BIN"},
        {"long menu.dat", {}, std::vector<uint8_t>(45, 0), Problem::BadCardFile, "menu.dat"},
    };
    for (const Case& c : cases) {
        TempDir card;
        if (!c.cfg.empty()) WriteAll(card.path() / "CFG.BIN", c.cfg);
        if (!c.menu.empty()) WriteAll(card.path() / "menu.dat", c.menu);
        // This writes into dir_, not card, so a valid menu.dat outside the folder being read can
        // neither rescue nor change the result.
        writeMenu(menu_);  // a good file elsewhere does not matter
        Profile p;
        // The record is filled with 0x33 before the copy is taken, so the memcmp below catches any
        // byte a partial read would overwrite.
        std::memset(&p.sendSet, 0x33, sizeof p.sendSet);
        const Profile before = p;
        CardFiles found;
        const Result outcome = profile::ReadCardFolder(card.path(), p, found);
        EXPECT_EQ(outcome.problem, c.problem) << c.name;
        EXPECT_EQ(outcome.field, c.field) << c.name;
        // Nothing changed: the records byte for byte, and the two values beside them.
        EXPECT_EQ(std::memcmp(&p.sendSet, &before.sendSet, sizeof p.sendSet), 0) << c.name;
        EXPECT_EQ(std::memcmp(&p.menu, &before.menu, sizeof p.menu), 0) << c.name;
        EXPECT_EQ(p.commandBox, before.commandBox) << c.name;
        EXPECT_EQ(p.timeZoneIndex, before.timeZoneIndex) << c.name;
    }
}

}  // namespace

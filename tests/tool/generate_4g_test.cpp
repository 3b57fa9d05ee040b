/*
 * Runs generate-4g on JSON settings and checks the CFG.BIN it writes. The cases are: a show --json
 * round trip that regenerates identical bytes, fields landing at fixed offsets of the decoded
 * 1320-byte record, an over-long string cut with one warning line, defaults for missing keys, and
 * an MMS channel stored as e-mail. It also covers rejections that write nothing and print their
 * text in the chosen language, the command box switching the FTP checks, and a failed write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/file_fakes.h"
#include "base/safe_file.h"
#include "text/generate_texts.h"
#include "tool/tool.h"
#include "tool_fixture.h"

namespace tool_test {
namespace {

using testing_support::ReadAll;

// E-mail channel with everything the checks ask for, remote control on.
const char* const kEmailSettings = R"({
  "bySendBy": 2, "bySendImgSize": 1, "byRemoteInterval": 5,
  "byOperatorCountry": 3, "byOperator": 2,
  "sSmtpSet": {"iPort": 465, "sz3GSmtpApN": "orangeinternet", "sz3GSmtpAccount": "user",
               "sz3GSmtpPassword": "pw", "szServer": "smtp.example.com", "szAddr": "cam@example.com",
               "szUserName": "cam", "szPassword": "secret!"},
  "sMmsSet": {"szUrl": "http://mms.example.com", "szPort": "8080"},
  "szRecp": ["+4412345", "", "a@b.co", "x@y.org"],
  "szRemotePhoneNum": "+44770090012345", "szRemoteEmail": "remote@example.com",
  "sFenCloudSet": {"szSimCardNum": "123456789012345"},
  "sLongitude": {"byDir": 1, "byDeg": 123, "byMin": 45, "bySec": 6},
  "sLatitude": {"byDir": 1, "byDeg": 33, "byMin": 7, "bySec": 59},
  "sFtpSet": {"szFtpDir": "/up", "iFtpDirType": 1}
})";

using Generate4gTest = ToolTest;

// show --json --with-passwords must give back every field generate-4g reads; otherwise the second
// file would differ byte for byte from the first.
TEST_F(Generate4gTest, ShowJsonOfAGeneratedFileGeneratesTheSameFile) {
    const auto first = card("first");
    ASSERT_EQ(RunCli({"generate-4g", first.string(), "--from", input("s.json", kEmailSettings), "--time", kTime}).code,
              kExitOk);
    const ToolRun shownFirst = RunCli({"show", (first / "CFG.BIN").string(), "--json", "--with-passwords"});
    ASSERT_EQ(shownFirst.code, kExitOk) << shownFirst.err;

    const auto second = card("second");
    const ToolRun again =
        RunCli({"generate-4g", second.string(), "--from", input("shown.json", shownFirst.out), "--time", kTime});
    ASSERT_EQ(again.code, kExitOk) << again.err;
    const ToolRun shownSecond = RunCli({"show", (second / "CFG.BIN").string(), "--json", "--with-passwords"});
    EXPECT_EQ(shownSecond.out, shownFirst.out);
    EXPECT_EQ(ReadAll(second / "CFG.BIN"), ReadAll(first / "CFG.BIN"));
}

TEST_F(Generate4gTest, WritesTheSettingsAndTheGivenTimeAtTheirOffsets) {
    const auto dir = card();
    const ToolRun run = RunCli({"generate-4g", dir.string(), "--from", input("s.json", kEmailSettings), "--time", kTime});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_TRUE(run.err.empty());
    // The time comes from --time, not the clock, so the stamp bytes below are fixed.
    EXPECT_NE(run.diag.find("Sytem time: 2026-3-4, 5:6:7\n"), std::string::npos);

    const auto bytes = DecodedFile(dir / "CFG.BIN");
    ASSERT_EQ(bytes.size(), 1320u);
    EXPECT_EQ(bytes[0], 0x82);  // e-mail plus the app flag
    EXPECT_EQ(bytes[2], 1);     // thumbnail
    EXPECT_EQ(bytes[3], 1);     // remote on ...
    EXPECT_EQ(bytes[4], 5);     // ... every 5 hours
    EXPECT_EQ(bytes[5], 3);
    EXPECT_EQ(bytes[6], 2);
    // The year is stored as 26 for 2026, followed by month, day, hour, minute, second and a zero
    // byte, matching the diagnostic line above.
    const uint8_t stamp[] = {26, 3, 4, 5, 6, 7, 0};
    EXPECT_EQ(std::memcmp(&bytes[14], stamp, sizeof stamp), 0);
    // The port is stored low byte first: 465 is 0x01D1, so byte 24 holds 0xD1 and byte 25 holds
    // 0x01.
    EXPECT_EQ(bytes[24], 465 & 0xFF);
    EXPECT_EQ(bytes[25], 465 >> 8);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[314]), "secret!");
    EXPECT_EQ(bytes[562 + 4], 6);  // uwRecpLen[2] = strlen("a@b.co")
    // Recipient strings start at 570 and take 49 bytes each, so the third (index 2) starts at 668.
    // Their lengths, from 562, take two bytes each.
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[570 + 2 * 49]), "a@b.co");
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[898]), "+44770090012345");
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[1029]), "123456789012345");
    const uint8_t coordinates[] = {1, 123, 45, 6, 1, 33, 7, 59};
    EXPECT_EQ(std::memcmp(&bytes[1232], coordinates, sizeof coordinates), 0);
}

// The tool takes what the Parameter page lets a user type and stores what
// the page stores: a 60-character FTP server is written as its first 59, and
// the tool says so on a line of its own.
TEST_F(Generate4gTest, AStringLongerThanItsPageStoresIsCutAsThePageCutsIt) {
    const auto dir = card();
    const std::string server(60, 's');
    const std::string json = R"({"bySendBy": 0, "sFtpSet": {"szServer": ")" + server + R"("}})";
    const ToolRun run = RunCli({"generate-4g", dir.string(), "--from", input("s.json", json), "--time", kTime});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // There is exactly one line on err, the cut warning, and the run still succeeds.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(R"(key "sFtpSet.szServer" is longer than its page stores)"), std::string::npos) << run.err;
    const auto bytes = DecodedFile(dir / "CFG.BIN");
    // Read as a C string, the stored server ends after 59 characters.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[1081])), server.substr(0, 59));

    // At exactly 59 characters nothing is cut and err stays empty.
    const std::string fits = R"({"bySendBy": 0, "sFtpSet": {"szServer": ")" + server.substr(0, 59) + R"("}})";
    const ToolRun quiet = RunCli({"generate-4g", dir.string(), "--from", input("t.json", fits), "--time", kTime});
    ASSERT_EQ(quiet.code, kExitOk) << quiet.err;
    EXPECT_TRUE(quiet.err.empty()) << quiet.err;
}

TEST_F(Generate4gTest, MissingKeysTakeTheDefaultRecord) {
    const auto dir = card();
    ASSERT_EQ(RunCli({"generate-4g", dir.string(), "--from", input("s.json", R"({"bySendBy": 0})"), "--time", kTime}).code,
              kExitOk);
    const auto bytes = DecodedFile(dir / "CFG.BIN");
    EXPECT_EQ(bytes[4], 25);  // remote off
    // With only bySendBy given, every other byte comes from the default record, including the flag
    // byte 22 at offset 12.
    EXPECT_EQ(bytes[12], 22);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[1048]), "/");
    EXPECT_EQ(bytes[1224], 21);
}

TEST_F(Generate4gTest, AnMmsChannelIsGeneratedAsEmailAsThePageShowsIt) {
    std::string mms = kEmailSettings;
    // 13 is the length of the text "bySendBy": 2, so only the channel value changes.
    mms.replace(mms.find("\"bySendBy\": 2"), 13, "\"bySendBy\": 1");
    const auto dir = card();
    const ToolRun run = RunCli({"generate-4g", dir.string(), "--from", input("s.json", mms), "--time", kTime});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    // Byte 0 is the same 0x82 as for the e-mail settings, so an MMS channel is stored as e-mail.
    EXPECT_EQ(DecodedFile(dir / "CFG.BIN")[0], 0x82);
}

TEST_F(Generate4gTest, ARejectionPrintsItsTextInTheChosenLanguageAndWritesNothing) {
    struct Case {
        const char* settings;
        const char* language;
        const TextPair* message;
    };
    // An empty object is rejected like an explicit e-mail channel. The FTP case has a server and
    // password but no user name.
    const Case cases[] = {
        {R"({"bySendBy": 2})", "en", &txt::kGenNoRecipient},
        {R"({})", "en", &txt::kGenNoRecipient},  // default MMS shows as Email
        {R"({"bySendBy": 2})", "zh", &txt::kGenNoRecipient},
        {R"({"bySendBy": 3, "sSmtpSet": {"sz3GSmtpApN": "a"}, "sFtpSet": {"szServer": "s", "szPassword": "p"}})",
         "en", &txt::kGenFtpUser},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        const auto dir = card();
        const ToolRun run =
            RunCli({"generate-4g", dir.string(), "--from", input("s.json", c.settings), "--time", kTime, "--lang", c.language});
        EXPECT_EQ(run.code, kExitRejected);
        // Terminal lines: the FTP account text's lone CR would overwrite its first line.
        EXPECT_EQ(run.err, ConsoleLines(*c.message, std::string(c.language) == "zh" ? 0 : 1) + "\n");
        EXPECT_EQ(run.err.find('\r'), std::string::npos);
        EXPECT_TRUE(filesIn(dir).empty());
    }
}

TEST_F(Generate4gTest, TheCommandBoxSwitchesFtpFromTheMailChecksToTheFtpChecks) {
    const std::string ftp = R"({"bySendBy": 3, "byRemoteInterval": 3, "szRemotePhoneNum": "12345",
        "sSmtpSet": {"sz3GSmtpApN": "apn"},
        "sFtpSet": {"szServer": "ftp.example.com", "szUserName": "u", "szPassword": "p")";
    const auto dir = card();
    // Without commandBox the FTP channel goes through the mail checks and fails on the missing
    // remote e-mail address.
    const ToolRun unchecked = RunCli({"generate-4g", dir.string(), "--from", input("a.json", ftp + "}}"), "--time", kTime});
    EXPECT_EQ(unchecked.code, kExitRejected);
    EXPECT_EQ(unchecked.err, ConsoleLines(txt::kGenRemoteEmail, 1) + "\n");

    const ToolRun checked = RunCli(
        {"generate-4g", dir.string(), "--from", input("b.json", ftp + R"(}, "commandBox": true})"), "--time", kTime});
    EXPECT_EQ(checked.code, kExitOk) << checked.err;
}

TEST_F(Generate4gTest, AFailedWriteExitsWithOneAndSaysWhy) {
    const auto dir = card();
    const std::string settings = input("s.json", R"({"bySendBy": 0})");
    // Every write fails with ENOSPC while the layer is installed. The inner block removes the
    // layer again before the assertions run.
    file_fakes::FailingLayer full(file_fakes::Step::Write, ENOSPC);
    ToolRun run;
    {
        file_fakes::ScopedFileLayer layer(&full);
        run = RunCli({"generate-4g", dir.string(), "--from", settings, "--time", kTime});
    }
    EXPECT_EQ(run.code, kExitFailed);
    // The message names the folder and the NoSpace problem text, and the diagnostic channel
    // reports the failure as well.
    EXPECT_EQ(run.err, std::string("trailcfg-tool: CFG.BIN could not be written to \"") + dir.string() +
                           "\": " + SaveProblemText(Problem::NoSpace) + "\n");
    EXPECT_NE(run.diag.find("Generate fail!"), std::string::npos);
}

}  // namespace
}  // namespace tool_test

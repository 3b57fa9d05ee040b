/*
 * Builds plain CFG.BIN (1320 bytes) and menu.dat (44 bytes) images with chosen bytes at fixed
 * offsets, writes them encoded to a card, and runs show on them. The readable output is checked
 * whole line by whole line through HasLine, and the --json output through nlohmann::json. Together
 * the tests pin captions in English and Chinese, masking and omission of passwords, the
 * normalisation a read applies, strings bounded inside their fields, list values past their end,
 * and refusal of files with a wrong size, kind or structure flag.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "tool/tool.h"
#include "tool_fixture.h"

namespace tool_test {
namespace {

using testing_support::WriteAll;

// Copies the text without its terminating NUL. The string ends only because the image was
// zero-filled, and the caller must make sure the text fits its field.
void Put(std::vector<uint8_t>& bytes, std::size_t offset, const char* text) {
    std::memcpy(&bytes[offset], text, std::strlen(text));
}

// A CFG.BIN image built at explicit offsets: FTP with the app flag,
// thumbnail, remote every 5 hours, United Kingdom / Orange, W and S.
std::vector<uint8_t> FtpRecord() {
    // The all-zero fill gives every other field value 0 and every string field an empty string.
    std::vector<uint8_t> plain(1320, 0);
    // Low bits 3 select FTP for bySendBy, and bit 0x80 sets IF_SEND_BY_APP_SET_FLG, as the JSON
    // test reads back (3 and true).
    plain[0] = 0x83;
    plain[2] = 1;
    plain[4] = 5;
    plain[5] = 3;
    plain[6] = 2;
    plain[7] = 24;
    // The structure flag must be 22: a correctly sized file with 21 here is refused in the last
    // test.
    plain[12] = 22;
    Put(plain, 314, "secret!");         // sSmtpSet.szPassword
    Put(plain, 1081, "ftp.example.com");  // sFtpSet.szServer
    plain[1224] = 21;                    // sFtpSet.iPort
    plain[1228] = 1;                     // iFtpDirType "Specify"
    plain[1232] = 1;
    plain[1236] = 1;
    return plain;
}

// Prefixing a newline lets the first line match too, and the newline required after the line makes
// the match exact. So "sMmsSet.szPassword: " matches only an empty value, never a longer line, and
// the last line must end with a newline.
bool HasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

using ShowTest = ToolTest;

TEST_F(ShowTest, NamesEveryFieldWithItsCaptionInTheChosenLanguage) {
    const auto file = card() / "CFG.BIN";
    WriteEncoded(file, FtpRecord());

    const ToolRun en = RunCli({"show", file.string(), "--with-passwords"});
    ASSERT_EQ(en.code, kExitOk) << en.err;
    // The decode step writes its messages to the diag stream, and show must keep them silent.
    EXPECT_TRUE(en.diag.empty()) << "the decode step's lines must not show: " << en.diag;
    for (const char* line :
         {"bySendBy: FTP", "IF_SEND_BY_APP_SET_FLG: 1", "bySendMode: Send Immediately", "bySendImgSize: Thumbnail",
          "byRemoteSwitch: 1", "byRemoteInterval: 05 Hours", "byOperatorCountry: United Kingdom", "byOperator: Orange",
          "byDailySendTime: 24", "sSmtpSet.szPassword: secret!", "sFtpSet.szServer: ftp.example.com",
          "sFtpSet.iPort: 21", "sFtpSet.iFtpDirType: Specify", "sLongitude.byDir: W", "sLatitude.byDir: S",
          "szRecp[3]: ", "uwRecpLen[0]: 0"}) {
        EXPECT_TRUE(HasLine(en.out, line)) << line << "\n" << en.out;
    }
    // No reserved field is listed under any name.
    EXPECT_EQ(en.out.find("Reserved"), std::string::npos);

    // Only the captions change with --lang zh. The field names before the colon stay the same.
    const ToolRun zh = RunCli({"show", file.string(), "--lang", "zh"});
    for (const char* line : {"bySendImgSize: 小图", "byRemoteInterval: 05小时", "byOperatorCountry: 英国",
                             "sFtpSet.iFtpDirType: 指定目录", "sLongitude.byDir: 西", "sLatitude.byDir: 南"}) {
        EXPECT_TRUE(HasLine(zh.out, line)) << line << "\n" << zh.out;
    }
}

TEST_F(ShowTest, JsonIsTheNormalisedRecordNestedAsTheRecord) {
    const auto file = card() / "CFG.BIN";
    auto plain = FtpRecord();
    plain[1] = 1;    // bySendMode: a read always clears it
    plain[4] = 200;  // byRemoteInterval above 25: read as 0, remote on
    WriteEncoded(file, plain);

    const ToolRun run = RunCli({"show", file.string(), "--json", "--with-passwords"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["bySendBy"], 3);
    EXPECT_EQ(json["IF_SEND_BY_APP_SET_FLG"], true);
    EXPECT_EQ(json["bySendMode"], 0);
    // The out-of-range interval is read as 0, with the remote switch still 1. The raw 200 never
    // reaches the JSON.
    EXPECT_EQ(json["byRemoteInterval"], 0);
    EXPECT_EQ(json["byRemoteSwitch"], 1);
    EXPECT_EQ(json["sSmtpSet"]["szPassword"], "secret!");
    EXPECT_EQ(json["sFtpSet"]["iFtpDirType"], 1);
    EXPECT_EQ(json["sLatitude"]["byDir"], 1);
    EXPECT_EQ(json["szRecp"].size(), 4u);
    EXPECT_EQ(json["uwRecpLen"].size(), 4u);
    // Reserved bytes are left out of the JSON just as they are left out of the readable view.
    EXPECT_FALSE(json.contains("byReserved9"));
}

// Passwords are shown only when asked for: the readable view masks one that
// is set, the JSON leaves the password keys out (so that it cannot be fed
// back as a password).
TEST_F(ShowTest, PasswordsOnlyWithWithPasswords) {
    const auto file = card() / "CFG.BIN";
    auto plain = FtpRecord();
    // Two more passwords are set, so masking is checked in both sSmtpSet and sFtpSet.
    Put(plain, 1191, "ftp-pw");  // sFtpSet.szPassword
    Put(plain, 122, "apn-pw");   // sSmtpSet.sz3GSmtpPassword
    WriteEncoded(file, plain);

    for (const char* lang : {"en", "zh"}) {
        const ToolRun text = RunCli({"show", file.string(), "--lang", lang});
        ASSERT_EQ(text.code, kExitOk) << text.err;
        // A set password is shown as eight asterisks. An empty one such as sMmsSet.szPassword
        // shows nothing after the colon, which HasLine's exact match confirms.
        for (const char* line : {"sSmtpSet.szPassword: ********", "sFtpSet.szPassword: ********",
                                 "sSmtpSet.sz3GSmtpPassword: ********", "sMmsSet.szPassword: ",
                                 "sFenCloudSet.szAppSecret: ", "sFtpSet.szServer: ftp.example.com"}) {
            EXPECT_TRUE(HasLine(text.out, line)) << line << "\n" << text.out;
        }
        // The secrets appear nowhere else in the output either, in both languages.
        for (const char* secret : {"secret!", "ftp-pw", "apn-pw"}) EXPECT_EQ(text.out.find(secret), std::string::npos);
    }

    const ToolRun json = RunCli({"show", file.string(), "--json"});
    ASSERT_EQ(json.code, kExitOk) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    // Without --with-passwords the JSON drops the keys altogether instead of masking them.
    EXPECT_FALSE(parsed["sSmtpSet"].contains("szPassword"));
    EXPECT_FALSE(parsed["sSmtpSet"].contains("sz3GSmtpPassword"));
    EXPECT_FALSE(parsed["sFtpSet"].contains("szPassword"));
    EXPECT_EQ(parsed["sFtpSet"]["szServer"], "ftp.example.com");
    for (const char* secret : {"secret!", "ftp-pw", "apn-pw"}) EXPECT_EQ(json.out.find(secret), std::string::npos);

    const ToolRun shown = RunCli({"show", file.string(), "--json", "--with-passwords"});
    EXPECT_EQ(nlohmann::json::parse(shown.out)["sFtpSet"]["szPassword"], "ftp-pw");
    // With --with-passwords the password is printed as is, in both the JSON and the readable view.
    EXPECT_TRUE(HasLine(RunCli({"show", file.string(), "--with-passwords"}).out, "sFtpSet.szPassword: ftp-pw"));
}

// Guards against nlohmann::json throwing on bytes that are not UTF-8 and
// against reading past a string field without its NUL.
TEST_F(ShowTest, StringsWithoutNulAndNotUtf8AreBoundedAndReplaced) {
    const auto file = card() / "CFG.BIN";
    auto plain = FtpRecord();
    // Fills all 61 bytes of szServer (155 to 215) with no NUL, so the field runs straight into
    // szAddr at 216.
    std::memset(&plain[155], 0xFF, 61);  // sSmtpSet.szServer: 61 bytes, no NUL
    Put(plain, 216, "next@field.com");     // szAddr right after it
    WriteEncoded(file, plain);

    const ToolRun json = RunCli({"show", file.string(), "--json"});
    ASSERT_EQ(json.code, kExitOk) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    // The read ends every string inside its field: 60 bytes remain.
    std::string replaced;
    // Each of the 60 remaining 0xFF bytes becomes U+FFFD, the 3 bytes EF BF BD, giving 180 bytes
    // in all.
    for (int i = 0; i < 60; ++i) replaced += "\xEF\xBF\xBD";
    EXPECT_EQ(parsed["sSmtpSet"]["szServer"], replaced);
    EXPECT_EQ(parsed["sSmtpSet"]["szAddr"], "next@field.com");

    const ToolRun text = RunCli({"show", file.string()});
    // The readable view keeps the raw bytes, still bounded at 60, and does not replace them.
    EXPECT_TRUE(HasLine(text.out, "sSmtpSet.szServer: " + std::string(60, '\xFF')));
}

TEST_F(ShowTest, MenuDatShowsItsListCaptionsAndTheTimeZone) {
    const auto file = card() / "menu.dat";
    // The remaining bytes stay zero, which gives the list captions for index 0, such as Auto for
    // VideoLength.
    std::vector<uint8_t> plain(44, 0);
    plain[0] = 2;                  // Camera+Video
    plain[7] = 0;                  // VideoLength: Auto, or 1 s for model 2
    plain[8] = 30;                 // 30 s
    plain[12] = 13;                // Russian
    // 20 * 4 | 1 | 0x80 = 80 + 1 + 128 = 209, which is zone index 20 with mode 1.
    plain[13] = 20 * 4 | 1 | 0x80;  // UTC+08, Input
    plain[14] = 0xEA;              // 2026
    plain[15] = 0x07;
    plain[32] = 10;                // 'A'
    plain[35] = 35;                // 'Z'
    plain[36] = 0;                 // time lapse on
    // Bytes 42 and 43 read little-endian give the Flag 0x8081.
    plain[42] = 0x81;
    plain[43] = 0x80;
    WriteEncoded(file, plain);

    const ToolRun text = RunCli({"show", file.string()});
    ASSERT_EQ(text.code, kExitOk) << text.err;
    EXPECT_TRUE(text.diag.empty());
    for (const char* line : {"CapMode: Camera+Video", "VideoLength: Auto", "Interval: 30 Sec", "Language: Russian",
                             "ClockCtrl: Input", "timeZoneIndex: UTC+08", "ClockYear: 2026", "SerialChar[0]: A",
                             "SerialChar[3]: Z", "TimeLapseSwitch: On", "Flag: 0x8081"}) {
        EXPECT_TRUE(HasLine(text.out, line)) << line << "\n" << text.out;
    }
    // The same byte 0 is captioned by the model's own list: Auto for model 1, and 1 Sec with
    // --model 2.
    EXPECT_TRUE(HasLine(RunCli({"show", file.string(), "--model", "2"}).out, "VideoLength: 1 Sec"));
    EXPECT_TRUE(HasLine(RunCli({"show", file.string(), "--lang", "zh"}).out, "Language: 俄语"));

    const auto json = nlohmann::json::parse(RunCli({"show", file.string(), "--json"}).out);
    EXPECT_EQ(json["ClockCtrl"], 1);
    EXPECT_EQ(json["timeZoneIndex"], 20);
    // The bytes between 32 and 35 are zero, so the array is 10, 0, 0, 35.
    EXPECT_EQ(json["SerialChar"], nlohmann::json::array({10, 0, 0, 35}));
    EXPECT_EQ(json["Flag"], 0x8081);

    // With bit 0x80 clear, the zone is treated as absent and is given as null, while the mode bits
    // still read 1.
    plain[13] = 0x01;  // no zone in the file
    WriteEncoded(file, plain);
    EXPECT_TRUE(nlohmann::json::parse(RunCli({"show", file.string(), "--json"}).out)["timeZoneIndex"].is_null());
}

// The last entry of a list is named; a value past it is shown as out of
// range, never with a caption the camera's list does not have.
TEST_F(ShowTest, AValueBeyondItsListIsShownAsOutOfRange) {
    const auto file = card() / "menu.dat";
    std::vector<uint8_t> plain(44, 0);
    // 59 is the last entry in both models' lists and still gets its caption.
    plain[7] = 59;  // VideoLength: the list's last entry
    plain[0] = 3;   // CapMode: one past its list
    WriteEncoded(file, plain);
    for (const char* model : {"1", "2"}) {
        const ToolRun run = RunCli({"show", file.string(), "--model", model});
        EXPECT_TRUE(HasLine(run.out, "VideoLength: 60 Sec")) << run.out;
        EXPECT_TRUE(HasLine(run.out, "CapMode: 3 (out of range)")) << run.out;
    }
    // One past the last entry: both models show the raw value marked out of range.
    plain[7] = 60;
    WriteEncoded(file, plain);
    for (const char* model : {"1", "2"}) {
        const ToolRun run = RunCli({"show", file.string(), "--model", model});
        EXPECT_TRUE(HasLine(run.out, "VideoLength: 60 (out of range)")) << run.out;
    }
}

TEST_F(ShowTest, OnlyFilesOfTheTwoSizesAreShown) {
    const auto dir = card();
    // Each size is 0 or one byte off 44 or 1320. The error reports the actual length, and nothing
    // reaches stdout.
    for (std::size_t size : {0, 43, 45, 1319, 1321}) {
        SCOPED_TRACE(size);
        WriteAll(dir / "file", std::vector<uint8_t>(size, 0xBB));
        const ToolRun run = RunCli({"show", (dir / "file").string()});
        EXPECT_EQ(run.code, kExitBadInput);
        EXPECT_NE(run.err.find("is " + std::to_string(size) + " bytes long"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    // Folders and devices are refused by kind before their size is read.
    const ToolRun folder = RunCli({"show", dir.string()});
    EXPECT_EQ(folder.code, kExitBadInput);
    EXPECT_NE(folder.err.find("is not a regular file"), std::string::npos);
#ifndef _WIN32
    EXPECT_EQ(RunCli({"show", "/dev/zero"}).code, kExitBadInput);
#endif
    EXPECT_EQ(RunCli({"show", (dir / "missing").string()}).code, kExitBadInput);

    // A file of the right size is still refused when its structure flag byte is not 22.
    std::vector<uint8_t> wrongFlag(1320, 0);
    wrongFlag[12] = 21;
    WriteEncoded(dir / "CFG.BIN", wrongFlag);
    const ToolRun flag = RunCli({"show", (dir / "CFG.BIN").string()});
    EXPECT_EQ(flag.code, kExitBadInput);
    EXPECT_NE(flag.err.find("structure flag is not 22"), std::string::npos);
}

}  // namespace
}  // namespace tool_test

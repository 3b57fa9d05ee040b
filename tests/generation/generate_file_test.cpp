// What "Generate" puts into CFG.BIN, read from the file's bytes at their
// offsets, and the diagnostic lines it prints.
#include <ostream>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "generation/generate_support.h"
#include "cfg_bin/cfg_bin_store.h"
#include "text/common_texts.h"

namespace generate_test {
namespace {

TEST_F(GenerateTest, WrittenFileHasFixedSendFields) {
    // Whatever the record held before, the file carries the fixed values.
    rec_.bySendMode = 1;
    rec_.byDailySendTime = 5;
    rec_.uwMaxSendImgNum = 9;
    rec_.bySendFileNum = 3;
    rec_.sTime.bSet = 1;

    const GenerationOutcome outcome = generate(ValidInput(kEmail));
    ASSERT_EQ(outcome.result.problem, Problem::None);
    EXPECT_EQ(outcome.message, &txt::kGenerateSuccess);
    EXPECT_EQ(outcome.caption, &txt::kNotice);

    // 1320 bytes is the whole record image; every check below reads a fixed offset in it.
    ASSERT_EQ(fileBytes().size(), 1320u);
    EXPECT_EQ(fileByte(0), 0x82);  // bySendBy 2, app flag
    EXPECT_EQ(fileByte(1), 0);     // bySendMode
    EXPECT_EQ(fileByte(7), 24);    // byDailySendTime
    EXPECT_EQ(fileByte(8), 0);     // bySendFileNum
    EXPECT_EQ(fileWord(10), 0);    // uwMaxSendImgNum
    EXPECT_EQ(fileWord(12), 22);   // uwStructFlag
    // sTime: 2026-03-04 05:06:07, bSet 0.
    EXPECT_EQ(fileText(14, 7), std::string("\x1a\x03\x04\x05\x06\x07\x00", 7));
    // szFileFullName[0], one backslash each, NUL-terminated.
    const std::string name = "DCIM\\100IMA3G\\IMAG0001.JPG";
    ASSERT_EQ(name.size(), 26u);
    // Offset 766 holds the first name: 26 characters plus NUL take 27 bytes.
    EXPECT_EQ(fileText(766, 27), name + '\0');
    // Recipient e-mail 1 and its length.
    EXPECT_EQ(fileWord(562 + 2 * 2), 14);
    EXPECT_EQ(fileText(570 + 2 * 49, 15), std::string("to@example.com\0", 15));
    // The stamp the read-back checked, in the record read back.
    EXPECT_EQ(StampOf(rec_.sTime), (GenerationStamp{26, 3, 4, 5, 6, 7}));
}

// An input year and the byte expected at offset 14.
struct YearCase {
    int year;
    uint8_t byYear;
    friend void PrintTo(const YearCase& c, std::ostream* os) { *os << c.year; }
};

class GenerateYearTest : public GenerateTest, public ::testing::WithParamInterface<YearCase> {};

TEST_P(GenerateYearTest, YearIsStoredInOneByte) {
    GenerationInput in = ValidInput(kFtp);
    in.time.year = GetParam().year;
    ASSERT_EQ(generate(in).result.problem, Problem::None);
    EXPECT_EQ(fileByte(14), GetParam().byYear);
}

// Expected bytes: 2026 gives 26, 2000 gives 0 and 1999 gives 99; 2300 gives 44, its 300 years past
// 2000 minus 256.
INSTANTIATE_TEST_SUITE_P(Years, GenerateYearTest,
                         ::testing::Values(YearCase{2026, 26}, YearCase{1999, 99}, YearCase{2000, 0},
                                           YearCase{2300, 44}));

// Every position of the remote interval list reaches the file: 0 is Remote
// Off (25, switch off), 1..24 are hours with the switch on.
TEST_F(GenerateTest, EveryRemoteIntervalPositionIsWritten) {
    for (int position = 0; position <= 24; ++position) {
        GenerationInput in = ValidInput(kEmail);
        in.remoteIntervalPosition = position;
        ASSERT_EQ(generate(in).result.problem, Problem::None) << position;
        // Position 0 writes kRemoteOff with switch 0, and position n writes n with switch 1.
        EXPECT_EQ(fileByte(4), position == 0 ? kRemoteOff : position) << position;  // byRemoteInterval
        EXPECT_EQ(fileByte(3), position == 0 ? 0 : 1) << position;                  // byRemoteSwitch
    }
}

TEST_F(GenerateTest, CoordinatesAndImageSizeAreReducedToOneByte) {
    GenerationInput in = ValidInput(kFtp);
    in.longitudeDir = 1;
    in.longitudeDeg = 300;
    in.longitudeMin = 59;
    in.longitudeSec = 1;
    in.latitudeDir = 1;
    in.latitudeDeg = 89;
    in.latitudeMin = 0;
    in.latitudeSec = 256;
    in.imageSizePosition = 1;
    ASSERT_EQ(generate(in).result.problem, Problem::None);
    // Eight bytes from 1232: longitude direction, degrees, minutes, seconds, then latitude the
    // same way. Each value keeps its low byte, so degrees 300 become 0x2c (300 - 256 = 44) and
    // seconds 256 become 0.
    EXPECT_EQ(fileText(1232, 8), std::string("\x01\x2c\x3b\x01\x01\x59\x00\x00", 8));
    EXPECT_EQ(fileByte(2), 1);  // bySendImgSize
}

// Guards against overflowing a field with a long entry.
TEST_F(GenerateTest, TextsAreCutToTheirFields) {
    // FTP's checks read neither recipient address, so the cut e-mail texts, which lose their '@',
    // still pass.
    GenerationInput in = ValidInput(kFtp);
    const std::string digits(20, '7');
    const std::string mail = std::string(60, 'm') + "@x.y";
    in.recipients[0] = digits;
    in.recipients[1] = digits;
    in.recipients[2] = mail;
    in.recipients[3] = mail;
    in.remotePhone = digits;
    in.remoteEmail = mail;
    ASSERT_EQ(generate(in).result.problem, Problem::None);

    // Phone slots keep at most 15 characters and e-mail slots 48, and each 49-byte slot is zero
    // after the kept text.
    const std::size_t limits[4] = {15, 15, 48, 48};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fileWord(562 + 2 * i), limits[i]) << i;
        const std::string stored = fileText(570 + 49 * i, 49);
        EXPECT_EQ(stored.substr(0, limits[i]), (i < 2 ? digits : mail).substr(0, limits[i])) << i;
        EXPECT_EQ(stored.substr(limits[i]), std::string(49 - limits[i], '\0')) << i;
    }
    // The remote phone field at 898 is 16 bytes, 15 digits and a NUL; the remote e-mail at 914
    // keeps 48 characters and a NUL.
    EXPECT_EQ(fileText(898, 16), std::string(15, '7') + '\0');
    EXPECT_EQ(fileText(914, 49), std::string(48, 'm') + '\0');
    // The next field is untouched.
    EXPECT_EQ(fileText(963, 15), std::string("me@example.com\0", 15));
}

TEST_F(GenerateTest, PrintsItsDiagnosticLinesInOrder) {
    // Debug settings on the record make generate add the debug URL line, which ends in CR LF
    // unlike the others.
    rec_.byDebugFlag = 1;
    std::strcpy(rec_.szDebugUrl, "dbg.example.com");
    rec_.uwDebugPort = 8080;
    GenerationInput in = ValidInput(kEmail);
    in.remoteIntervalPosition = 2;
    in.imageSizePosition = 1;

    ASSERT_EQ(generate(in).result.problem, Problem::None);
    const std::string expected =
        "Sytem time: 2026-3-4, 5:6:7\n"
        "EDIT_MAX_SEND_IMG_NUM val=0\n"
        "#byRemoteInterval-0 = 2, lIndex = 2\n"
        "** **\n"
        ":: g_sSendSet.sSmtpSet.szServer[0]=115\n"
        ":: Get SendMode=0\n"
        ":: Get SendImgSize=1\n"
        "*DebugUrl:dbg.example.com, DebugPort:8080\r\n";
    // Only the start is compared, since the write and read-back lines follow.
    EXPECT_EQ(diag_.text().substr(0, expected.size()), expected);
    EXPECT_EQ(diag_.text().find("Generate fail!"), std::string::npos);
}

// Close 4G prints neither the remote interval line nor the mail server line, so "** **" directly
// follows the image count.
TEST_F(GenerateTest, CloseFourGPrintsNoRemoteOrMailLine) {
    ASSERT_EQ(generate(ValidInput(kClose4G)).result.problem, Problem::None);
    const std::string expected =
        "Sytem time: 2026-3-4, 5:6:7\n"
        "EDIT_MAX_SEND_IMG_NUM val=0\n"
        "** **\n"
        ":: Get SendMode=0\n"
        ":: Get SendImgSize=0\n";
    EXPECT_EQ(diag_.text().substr(0, expected.size()), expected);
}

TEST_F(GenerateTest, SuccessLeavesTheRecordAsReadBack) {
    ASSERT_EQ(generate(ValidInput(kEmail)).result.problem, Problem::None);
    EXPECT_EQ(rec_.bySendBy, kSendEmail);  // the app flag is removed by the read
    // The read-back prints the size it read, here the full 1320 bytes.
    EXPECT_NE(diag_.text().find("sizeof = 1320\n"), std::string::npos);
}

}  // namespace
}  // namespace generate_test

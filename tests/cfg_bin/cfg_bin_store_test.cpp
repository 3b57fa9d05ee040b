/*
 * Tests writing and reading the 1320-byte SendSet record file CFG.BIN. PlainImage lays out decoded
 * bytes at fixed offsets, and writeFile stores them encoded in the test folder. WriteCfgBin and
 * ReadCfgBin are then checked against the exact file bytes and, through DiagCapture, the exact
 * diagnostic text. Reads reshape some fields: the app flag in byte 0, the remote interval and
 * switch, the send file count, the send mode and the image limit. They also check the struct flag
 * and, when given one, a six-byte clock stamp. Failing file steps are injected through a
 * replaceable file layer.
 */
#include <ostream>
#include "cfg_bin/cfg_bin_store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/diag.h"
#include "base/file_fakes.h"
#include "base/save_dir.h"
#include "cfg_bin/send_settings.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace file_fakes;
using testing_support::FolderTest;
using testing_support::ReadAll;
using testing_support::WriteAll;

namespace {

// Both the file size and the record size; the memcmp checks over kSize rely on the two being
// equal, which the dump's "sizeof = 1320" line confirms.
constexpr std::size_t kSize = 1320;

// A decoded CFG.BIN built byte by byte at the documented offsets.
class PlainImage {
public:
    // Starts all zero with uwStructFlag set to 22, low byte first. A read accepts only that flag
    // (see WrongStructFlagClearsTheRecord), so every image built here reads back unless a test
    // overwrites bytes 12 and 13.
    PlainImage() : bytes_(kSize, 0) { put(12, {22, 0}); }
    // Copies without a bounds check: offset plus the number of values must stay within 1320.
    PlainImage& put(std::size_t offset, std::vector<uint8_t> values) {
        std::copy(values.begin(), values.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
        return *this;
    }
    // Writes no terminating NUL; the zero bytes from the constructor end the string unless the
    // text fills the field to its last byte.
    PlainImage& text(std::size_t offset, const std::string& value) {
        std::copy(value.begin(), value.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

class CfgBinTest : public FolderTest {
protected:
    fs::path file() const { return dir_.path() / "CFG.BIN"; }
    std::string pathText() const { return PathText(file()); }
    // Stores the encoded bytes, as the product writes them, so a read goes through the real decode
    // step.
    void writeFile(const PlainImage& image) const { WriteAll(file(), EncodedCopy(image.bytes())); }

    // Value-initialised to all zero bytes; each test sets only the fields it needs.
    SendSet rec_{};
    GenerationStamp stamp_{};
};

// --- Writing --------------------------------------------------------------

TEST_F(CfgBinTest, WorkedExampleFileBytes) {
    rec_.uwStructFlag = 22;
    rec_.bySendBy = 2;
    const SendSet before = rec_;
    DiagCapture diag;

    EXPECT_TRUE(WriteCfgBin(rec_, dir_.path()));

    // An all-zero record encodes to 0xBB in every byte, since plain 0x00 is stored as 0xBB.
    std::vector<uint8_t> expected(kSize, 0xBB);
    // Byte 0 holds bySendBy 2 plus the app flag 0x80, so plain 0x82, which is stored as 0x1B.
    expected[0] = 0x1B;
    // Plain 0x16 (uwStructFlag 22) is stored as 0x3E; its high byte 0 becomes 0xBB.
    expected[12] = 0x3E;
    expected[13] = 0xBB;
    EXPECT_EQ(ReadAll(file()), expected);
    // The flag is set only in the bytes written, not in the caller's record.
    EXPECT_EQ(std::memcmp(&before, &rec_, kSize), 0) << "the record in memory must not change";
    EXPECT_EQ(diag.text(), "Open file - \"" + pathText() + "\" success!\n" + kUnderscores + "\n");
    // The write must leave no temporary file behind in the folder.
    EXPECT_TRUE(TemporaryLeftovers(dir_.path()).empty());
}

TEST_F(CfgBinTest, WorkedExampleReadsBackWithNormalisations) {
    rec_.uwStructFlag = 22;
    rec_.bySendBy = 2;
    ASSERT_TRUE(WriteCfgBin(rec_, dir_.path()));
    DiagCapture diag;

    // A read returns 1 on success. The interval 0 becomes 1, and the switch follows from that
    // interval, so expected has both set to 1 although the record wrote 0.
    EXPECT_EQ(ReadCfgBin(dir_.path(), rec_), 1);

    EXPECT_NE(diag.text().find("IF_SEND_BY_APP_SET_FLG=1\ng_sSendSet.bySendBy=2\n"), std::string::npos);
    SendSet expected{};
    expected.uwStructFlag = 22;
    expected.bySendBy = 2;
    expected.byRemoteInterval = 1;
    expected.byRemoteSwitch = 1;
    EXPECT_EQ(std::memcmp(&expected, &rec_, kSize), 0);
}

// Every field written through the record lands at its documented offset of
// the file, and nothing else changes.
struct FieldCase {
    const char* name;
    std::size_t offset;
    std::vector<uint8_t> bytes;
    // Sets one field of a zeroed record; the other members of the case give that field's offset
    // and expected file bytes.
    void (*set)(SendSet&);
};

// Fills all bytes but the last with letters taken from the absolute file offset, so a field
// shifted by even one byte shows different letters. For example, offset 28 with size 61 gives 'C'
// at byte 28, 'D' at 29, and so on, with byte 88 left 0.
std::vector<uint8_t> patternText(std::size_t offset, std::size_t size) {
    std::vector<uint8_t> bytes(size, 0);
    for (std::size_t i = 0; i + 1 < size; ++i) bytes[i] = static_cast<uint8_t>('A' + (offset + i) % 26);
    return bytes;
}

// Copies exactly N bytes, the member's real size. The expected bytes use the size listed in the
// table, so a wrong listed size shows up as a mismatch in the file comparison.
template <std::size_t N>
void fillPattern(char (&field)[N], std::size_t offset) {
    const auto bytes = patternText(offset, N);
    std::memcpy(field, bytes.data(), N);
}

#define STRING_FIELD(field, offset, size)                                                            \
    FieldCase {                                                                                      \
#field, offset, patternText(offset, size), [](SendSet & r) { fillPattern(r.field, offset); } \
    }
// The trailing arguments are the expected file bytes, low byte first; for example, uwMaxSendImgNum
// 0x1234 must appear as 0x34 then 0x12.
#define VALUE_FIELD(field, offset, value, ...)                               \
    FieldCase {                                                              \
#field, offset, {__VA_ARGS__ }, [](SendSet & r) { r.field = value; } \
    }

// Every field of the record at its offset, with the bytes it must become.
const std::vector<FieldCase> kFieldCases = {
    VALUE_FIELD(bySendBy, 0, 2, 0x02),
    VALUE_FIELD(bySendMode, 1, 1, 0x01),
    VALUE_FIELD(bySendImgSize, 2, 1, 0x01),
    VALUE_FIELD(byRemoteSwitch, 3, 1, 0x01),
    VALUE_FIELD(byRemoteInterval, 4, 24, 24),
    VALUE_FIELD(byOperatorCountry, 5, 42, 42),
    VALUE_FIELD(byOperator, 6, 9, 9),
    VALUE_FIELD(byDailySendTime, 7, 23, 23),
    VALUE_FIELD(bySendFileNum, 8, 4, 4),
    VALUE_FIELD(byReserved9, 9, 0x99, 0x99),
    VALUE_FIELD(uwMaxSendImgNum, 10, 0x1234, 0x34, 0x12),
    VALUE_FIELD(uwStructFlag, 12, 22, 0x16, 0x00),
    VALUE_FIELD(sTime.byYear, 14, 26, 26),
    VALUE_FIELD(sTime.byMonth, 15, 12, 12),
    VALUE_FIELD(sTime.byDay, 16, 31, 31),
    VALUE_FIELD(sTime.byHour, 17, 23, 23),
    VALUE_FIELD(sTime.byMinute, 18, 59, 59),
    VALUE_FIELD(sTime.bySecond, 19, 58, 58),
    VALUE_FIELD(sTime.bSet, 20, 1, 1),
    VALUE_FIELD(abyReserved21[0], 21, 0xA1, 0xA1),
    VALUE_FIELD(abyReserved21[2], 23, 0xA3, 0xA3),
    VALUE_FIELD(sSmtpSet.iPort, 24, 0x01020304, 0x04, 0x03, 0x02, 0x01),
    STRING_FIELD(sSmtpSet.sz3GSmtpApN, 28, 61),
    STRING_FIELD(sSmtpSet.sz3GSmtpAccount, 89, 33),
    STRING_FIELD(sSmtpSet.sz3GSmtpPassword, 122, 33),
    STRING_FIELD(sSmtpSet.szServer, 155, 61),
    STRING_FIELD(sSmtpSet.szAddr, 216, 49),
    STRING_FIELD(sSmtpSet.szUserName, 265, 49),
    STRING_FIELD(sSmtpSet.szPassword, 314, 33),
    VALUE_FIELD(sSmtpSet.byReserved, 347, 0x5B, 0x5B),
    STRING_FIELD(sMmsSet.szUrl, 348, 61),
    STRING_FIELD(sMmsSet.szApn, 409, 61),
    STRING_FIELD(sMmsSet.szGateway, 470, 17),
    STRING_FIELD(sMmsSet.szPort, 487, 9),
    STRING_FIELD(sMmsSet.szAccount, 496, 33),
    STRING_FIELD(sMmsSet.szPassword, 529, 33),
    VALUE_FIELD(uwRecpLen[0], 562, 0x0102, 0x02, 0x01),
    VALUE_FIELD(uwRecpLen[1], 564, 0x0304, 0x04, 0x03),
    VALUE_FIELD(uwRecpLen[2], 566, 0x0506, 0x06, 0x05),
    VALUE_FIELD(uwRecpLen[3], 568, 0x0708, 0x08, 0x07),
    STRING_FIELD(szRecp[0], 570, 49),
    STRING_FIELD(szRecp[1], 619, 49),
    STRING_FIELD(szRecp[2], 668, 49),
    STRING_FIELD(szRecp[3], 717, 49),
    STRING_FIELD(szFileFullName[0], 766, 33),
    STRING_FIELD(szFileFullName[1], 799, 33),
    STRING_FIELD(szFileFullName[2], 832, 33),
    STRING_FIELD(szFileFullName[3], 865, 33),
    STRING_FIELD(szRemotePhoneNum, 898, 16),
    STRING_FIELD(szRemoteEmail, 914, 49),
    STRING_FIELD(sFenCloudSet.szAppKey, 963, 33),
    STRING_FIELD(sFenCloudSet.szAppSecret, 996, 33),
    STRING_FIELD(sFenCloudSet.szSimCardNum, 1029, 19),
    STRING_FIELD(sFtpSet.szFtpDir, 1048, 33),
    STRING_FIELD(sFtpSet.szServer, 1081, 61),
    STRING_FIELD(sFtpSet.szUserName, 1142, 49),
    STRING_FIELD(sFtpSet.szPassword, 1191, 33),
    VALUE_FIELD(sFtpSet.iPort, 1224, 21, 0x15, 0x00, 0x00, 0x00),
    VALUE_FIELD(sFtpSet.iFtpDirType, 1228, 1, 0x01, 0x00, 0x00, 0x00),
    VALUE_FIELD(sLongitude.byDir, 1232, 1, 1),
    VALUE_FIELD(sLongitude.byDeg, 1233, 179, 179),
    VALUE_FIELD(sLongitude.byMin, 1234, 59, 59),
    VALUE_FIELD(sLongitude.bySec, 1235, 58, 58),
    VALUE_FIELD(sLatitude.byDir, 1236, 1, 1),
    VALUE_FIELD(sLatitude.byDeg, 1237, 89, 89),
    VALUE_FIELD(sLatitude.byMin, 1238, 57, 57),
    VALUE_FIELD(sLatitude.bySec, 1239, 56, 56),
    VALUE_FIELD(abyReserved1240[1], 1241, 0xC1, 0xC1),
    VALUE_FIELD(byDebugFlag, 1242, 1, 1),
    VALUE_FIELD(abyReserved1243[0], 1243, 0xC3, 0xC3),
    VALUE_FIELD(abyReserved1243[12], 1255, 0xCF, 0xCF),
    VALUE_FIELD(uwDebugPort, 1256, 0xABCD, 0xCD, 0xAB),
    STRING_FIELD(szDebugUrl, 1258, 61),
    VALUE_FIELD(byReserved1319, 1319, 0xFE, 0xFE),
};

TEST_F(CfgBinTest, EveryFieldLandsAtItsOffset) {
    DiagCapture quiet;
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(c.name);
        // Clears the record each round so a field set by an earlier case cannot show up in this
        // case's file.
        std::memset(&rec_, 0, sizeof rec_);
        c.set(rec_);
        ASSERT_TRUE(WriteCfgBin(rec_, dir_.path()));

        std::vector<uint8_t> expected(kSize, 0);
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
        // Byte 0 therefore expects 0x80 in most cases, and for bySendBy 2 it expects 0x82.
        expected[0] |= 0x80;  // every written file carries IF_SEND_BY_APP_SET_FLG
        EXPECT_EQ(DecodedCopy(ReadAll(file())), expected);
    }
}

// Bytes the tool never sets are carried through a read and a write.
TEST_F(CfgBinTest, ReservedBytesSurviveReadAndWrite) {
    PlainImage image;
    image.put(9, {0x19}).put(21, {0x21, 0x22, 0x23}).put(347, {0x47}).put(1240, {0x40, 0x41});
    // Interval 25 reads back as 25 with the switch 0 (see RemoteNormalisation), so bytes 3 and 4
    // return unchanged. An interval of 0 would become 1 and set the switch to 1, changing both
    // bytes.
    image.put(1243, {0x43}).put(1255, {0x55}).put(1319, {0x19}).put(4, {25});
    writeFile(image);
    DiagCapture quiet;
    ASSERT_EQ(ReadCfgBin(dir_.path(), rec_), 1);
    ASSERT_TRUE(WriteCfgBin(rec_, dir_.path()));
    auto expected = image.bytes();
    // The image's byte 0 is 0, so bySendBy is 0 and the write adds only the app flag.
    expected[0] = 0x80;
    EXPECT_EQ(DecodedCopy(ReadAll(file())), expected);
}

// The cause of a failure after the file was opened is named on one added
// line; a failed create keeps the classic line.
TEST_F(CfgBinTest, WriteFailureLines) {
    const struct {
        Step step;
        int err;
        const char* lines;
    } cases[] = {
        {Step::Create, EROFS, "Open file - \"%P\" err!\n"},
        {Step::Flush, ENOSPC, "Open file - \"%P\" success!\nWrite file - \"%P\" err: the card is full!\n"},
        {Step::Rename, EISDIR,
         "Open file - \"%P\" success!\nWrite file - \"%P\" err: a folder has the file's name!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(StepName(c.step));
        // Makes the named step fail with this errno; the scoped object installs the layer only
        // until the end of this round.
        FailingLayer layer(c.step, c.err);
        ScopedFileLayer scoped(&layer);
        DiagCapture diag;
        const Result result = WriteCfgBin(rec_, dir_.path());
        EXPECT_FALSE(result);
        std::string expected = c.lines;
        // Replaces every %P with the path text; at gets its value in the loop condition before
        // each use.
        for (std::size_t at; (at = expected.find("%P")) != std::string::npos;)
            expected.replace(at, 2, pathText());
        // Each case, success or failure, ends with the underscore line.
        EXPECT_EQ(diag.text(), expected + kUnderscores + "\n");
    }
}

// --- Reading --------------------------------------------------------------

// One full dump, character for character.
TEST_F(CfgBinTest, FullDiagnosticOutputOfARead) {
    PlainImage image;
    // Byte 0 is 0x83 (flag set, bySendBy 3) and bytes 1 to 11 hold the mode, image size, switch,
    // interval 6, country 12, operator 3, daily time 24, file count 1, reserved 0 and limit
    // 0x1234. The dump and the record show mode 0 and limit 0, because both are cleared.
    image.put(0, {0x83, 1, 1, 0, 6, 12, 3, 24, 1, 0, 0x34, 0x12});
    image.put(14, {26, 3, 9, 14, 5, 7, 1});
    // 0x01D1 is 465.
    image.put(24, {0xD1, 0x01, 0, 0});  // SMTP port 465
    image.text(28, "internet").text(89, "apnuser").text(122, "apnpw").text(155, "smtp.example.com");
    image.text(216, "cam@example.com").text(265, "cam").text(314, "secret");
    image.text(348, "http://mms.example/").text(409, "mms").text(470, "10.0.0.1").text(487, "8080");
    image.text(496, "mmsuser").text(529, "mmspw");
    // Four two-byte lengths: 11, 0, 16 and 0.
    image.put(562, {11, 0, 0, 0, 16, 0, 0, 0});
    image.text(570, "13800138000").text(668, "user@example.com");
    // bySendFileNum is 1, so only the first name is printed and "not counted" stays out of the
    // dump.
    image.text(766, "DCIM\\100IMA3G\\IMAG0001.JPG").text(799, "not counted");
    image.text(898, "+8613800138000").text(914, "boss@example.com");
    image.text(963, "cloud@example.com");
    image.text(1048, "/up").text(1081, "ftp.example.com").text(1142, "ftpuser").text(1191, "ftppw");
    // 0x0849 is 2121; the next four bytes set iFtpDirType to 1.
    image.put(1224, {0x49, 0x08, 0, 0, 1, 0, 0, 0});  // FTP port 2121, "Specify"
    // Longitude with dir 1, 113, 57, 9 and latitude with dir 0, 22, 32, 44, as they appear in the
    // last two dump lines.
    image.put(1232, {1, 113, 57, 9, 0, 22, 32, 44});
    writeFile(image);
    DiagCapture diag;

    EXPECT_EQ(ReadCfgBin(dir_.path(), rec_), 1);

    const std::string expected =
        "sizeof = 1320\n"
        "iGetFileSize = 1320\n"
        "Open file - \"" +
        pathText() +
        "\" success!\n"
        "_bufsiz = " +
        std::to_string(BUFSIZ) +
        "\n"
        "IF_SEND_BY_APP_SET_FLG=1\n"
        "g_sSendSet.bySendBy=3\n"
        "g_sSendSet.uwRecpLen[0]=11\n"
        "g_sSendSet.szRecp[0]=\"13800138000\"\n"
        "g_sSendSet.uwRecpLen[1]=0\n"
        "g_sSendSet.szRecp[1]=\"\"\n"
        "g_sSendSet.uwRecpLen[2]=16\n"
        "g_sSendSet.szRecp[2]=\"user@example.com\"\n"
        "g_sSendSet.uwRecpLen[3]=0\n"
        "g_sSendSet.szRecp[3]=\"\"\n"
        "g_sSendSet.bySendFileNum=1\n"
        "g_sSendSet.szFileFullName[0]=\"DCIM\\100IMA3G\\IMAG0001.JPG\"\n"
        "g_sSendSet.byOperatorCountry=12\n"
        "Url:\"http://mms.example/\"\n"
        "Apn:\"mms\"\n"
        "Gateway:\"10.0.0.1\"\n"
        "Port:\"8080\"\n"
        "Account:\"mmsuser\"\n"
        "Password:\"mmspw\"\n"
        "g_sSendSet.sSmtpSet.sz3GSmtpApN=internet\n"
        "g_sSendSet.sSmtpSet.sz3GSmtpAccount=apnuser\n"
        "g_sSendSet.sSmtpSet.sz3GSmtpPassword=apnpw\n"
        "g_sSendSet.sSmtpSet.szServer=smtp.example.com\n"
        "g_sSendSet.sSmtpSet.iPort=465\n"
        "g_sSendSet.sSmtpSet.szAddr=cam@example.com\n"
        "g_sSendSet.sSmtpSet.szUserName=cam\n"
        "g_sSendSet.sSmtpSet.szPassword=secret\n"
        "Time(26-3-9, 14:5:7), bSet=1\n"
        "g_sSendSet.bySendMode=0\n"
        "g_sSendSet.bySendImgSize=1\n"
        "g_sSendSet.uwMaxSendImgNum=0\n"
        "g_sSendSet.szRemotePhoneNum=\"+8613800138000\"\n"
        "g_sSendSet.byRemoteInterval=6\n"
        "g_sSendSet.byRemoteSwitch=1\n"
        "g_sSendSet.byOperatorCountry=12\n"
        "g_sSendSet.byOperator=3\n"
        "g_sSendSet.byDailySendTime=24\n"
        "g_sSendSet.sFtpSet.iFtpDirType\t=1\n"
        "g_sSendSet.sFtpSet.szFtpDir\t=/up\n"
        "g_sSendSet.sFtpSet.szServer\t=ftp.example.com\n"
        "g_sSendSet.sFtpSet.iPort\t=2121\n"
        "g_sSendSet.sFtpSet.szUserName\t=ftpuser\n"
        "g_sSendSet.sFtpSet.szPassword\t=ftppw\n"
        "g_sSendSet.sLongitude:\t(1)113\xA1\xA3"
        "57'9\"\n"
        "g_sSendSet.sLatitude:\t(0)22\xA1\xA3"
        "32'44\"\n";
    EXPECT_EQ(diag.text(), expected);

    EXPECT_EQ(rec_.bySendBy, 3);
    EXPECT_EQ(rec_.bySendMode, 0);
    EXPECT_EQ(rec_.uwMaxSendImgNum, 0);
    EXPECT_EQ(rec_.byRemoteSwitch, 1);
    EXPECT_STREQ(rec_.szRemoteEmail, "boss@example.com");
    // bySendBy 3 prints the FTP group, not the cloud group, but the read still fills the cloud
    // fields.
    EXPECT_STREQ(rec_.sFenCloudSet.szAppKey, "cloud@example.com");  // kept, though not printed
    EXPECT_EQ(rec_.sFtpSet.iPort, 2121);
}

TEST_F(CfgBinTest, ChannelGroupsOfTheDump) {
    const struct {
        uint8_t sendBy;
        bool ftp, cloud;
    } cases[] = {{0, false, false}, {1, false, false}, {2, false, false}, {3, true, false}, {4, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.sendBy});
        PlainImage image;
        image.put(0, {c.sendBy});
        image.text(963, "key").text(996, "pw").text(1029, "13900000000");
        writeFile(image);
        DiagCapture diag;
        ASSERT_EQ(ReadCfgBin(dir_.path(), rec_), 1);
        EXPECT_EQ(diag.text().find("g_sSendSet.sFtpSet.") != std::string::npos, c.ftp);
        const std::string cloudLines =
            "g_sSendSet.sFenCloudSet.szAppKey\t=key\n"
            "g_sSendSet.sFenCloudSet.szAppSecret\t=pw\n"
            "g_sSendSet.sFenCloudSet.szSimCardNum\t=13900000000\n"
            "g_sSendSet.sLongitude:";
        // The cloud lines must be followed directly by the longitude line.
        EXPECT_EQ(diag.text().find(cloudLines) != std::string::npos, c.cloud);
        EXPECT_EQ(rec_.bySendBy, c.sendBy);
    }
}

struct RemoteCase {
    uint8_t fileInterval, fileSwitch, interval, remoteSwitch;
    // Lets a failing parameter show its file interval in the test name.
    friend void PrintTo(const RemoteCase& c, std::ostream* os) { *os << "interval " << int{c.fileInterval}; }
};

class RemoteNormalisation : public CfgBinTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteNormalisation, SwitchIsDerivedFromTheInterval) {
    const RemoteCase c = GetParam();
    PlainImage image;
    image.put(3, {c.fileSwitch, c.fileInterval});
    writeFile(image);
    DiagCapture diag;
    ASSERT_EQ(ReadCfgBin(dir_.path(), rec_), 1);
    EXPECT_EQ(rec_.byRemoteInterval, c.interval);
    EXPECT_EQ(rec_.byRemoteSwitch, c.remoteSwitch);
    // The interval line shows the value after the 0 -> 1 step only.
    const int printed = c.fileInterval == 0 ? 1 : c.fileInterval;
    EXPECT_NE(diag.text().find("g_sSendSet.byRemoteInterval=" + std::to_string(printed) +
                               "\ng_sSendSet.byRemoteSwitch=" + std::to_string(c.remoteSwitch) + "\n"),
              std::string::npos);
}

// Interval 0 becomes 1, and 1 to 24 stay as they are, all with switch 1. At 25 the interval stays
// 25 with switch 0, even when the file's switch is 1. From 26 upward the interval becomes 0 with
// switch 1.
INSTANTIATE_TEST_SUITE_P(Intervals, RemoteNormalisation,
                         ::testing::Values(RemoteCase{0, 0, 1, 1}, RemoteCase{1, 0, 1, 1},
                                           RemoteCase{24, 0, 24, 1}, RemoteCase{25, 1, 25, 0},
                                           RemoteCase{26, 0, 0, 1}, RemoteCase{200, 0, 0, 1},
                                           RemoteCase{255, 0, 0, 1}));

TEST_F(CfgBinTest, SendFileNumAboveFourIsDroppedWithItsNames) {
    for (uint8_t count : {uint8_t{4}, uint8_t{5}, uint8_t{255}}) {
        SCOPED_TRACE(int{count});
        PlainImage image;
        image.put(8, {count}).text(766, "a").text(799, "b").text(832, "c").text(865, "d");
        writeFile(image);
        DiagCapture diag;
        ASSERT_EQ(ReadCfgBin(dir_.path(), rec_), 1);
        const bool kept = count <= 4;
        // A count above four becomes 0, and then none of the names is printed, not even the first.
        EXPECT_EQ(rec_.bySendFileNum, kept ? count : 0);
        EXPECT_EQ(diag.text().find("g_sSendSet.szFileFullName[3]=\"d\"\n") != std::string::npos, kept);
        EXPECT_EQ(diag.text().find("szFileFullName[0]") != std::string::npos, kept);
    }
}

TEST_F(CfgBinTest, SendModeMaxImagesAndAppFlagAreCleared) {
    PlainImage image;
    // 0x84 gives bySendBy 4 with the flag set, while bySendMode 1 and uwMaxSendImgNum 0xFFFF must
    // both read back as 0.
    image.put(0, {0x84, 1}).put(10, {0xFF, 0xFF});
    writeFile(image);
    DiagCapture diag;
    ASSERT_EQ(ReadCfgBin(dir_.path(), rec_), 1);
    EXPECT_EQ(rec_.bySendBy, 4);
    EXPECT_EQ(rec_.bySendMode, 0);
    EXPECT_EQ(rec_.uwMaxSendImgNum, 0);

    // Byte 0 without bit 7 reads as the same bySendBy, and the dump shows the flag as 0.
    image.put(0, {0x04});  // a file without the app flag is accepted as well
    writeFile(image);
    diag.clear();
    ASSERT_EQ(ReadCfgBin(dir_.path(), rec_), 1);
    EXPECT_NE(diag.text().find("IF_SEND_BY_APP_SET_FLG=0\ng_sSendSet.bySendBy=4\n"), std::string::npos);
}

TEST_F(CfgBinTest, WrongStructFlagClearsTheRecord) {
    // Only the bytes 22, 0 pass. 22, 1 reads as 278 and 0, 22 reads as 5632, so both fail like 21.
    for (const std::vector<uint8_t>& flag : {std::vector<uint8_t>{21, 0}, {22, 1}, {0, 22}}) {
        SCOPED_TRACE(int{flag[0]});
        SetDefaultSendSet(rec_);
        rec_.byOperatorCountry = 7;
        PlainImage image;
        image.put(0, {0x82}).put(12, flag);
        writeFile(image);
        DiagCapture diag;
        // A failed check returns 0 and leaves only uwStructFlag 22 in the record, so the earlier
        // defaults and country 7 are gone.
        EXPECT_EQ(ReadCfgBin(dir_.path(), rec_), 0);
        SendSet expected{};
        expected.uwStructFlag = 22;
        EXPECT_EQ(std::memcmp(&expected, &rec_, kSize), 0);
        // The dump stops at the struct flag line; no field lines follow.
        EXPECT_EQ(diag.text(), "sizeof = 1320\niGetFileSize = 1320\nOpen file - \"" + pathText() +
                                   "\" success!\n_bufsiz = " + std::to_string(BUFSIZ) +
                                   "\nStructFlag is different!\n");
    }
}

TEST_F(CfgBinTest, VerifyStampComparesSixClockBytes) {
    const uint8_t stamp[6] = {26, 5, 17, 8, 30, 45};
    // -1 leaves the stamp unchanged, 0 to 5 flip the low bit of one clock byte, and 6 flips bSet.
    for (int changed = -1; changed < 7; ++changed) {
        SCOPED_TRACE(changed);
        PlainImage image;
        std::vector<uint8_t> time(stamp, stamp + 6);
        time.push_back(0);  // bSet
        if (changed >= 0) time[static_cast<std::size_t>(changed)] ^= 1;
        image.put(14, time);
        writeFile(image);
        std::memcpy(stamp_.data(), stamp, 6);
        DiagCapture quiet;
        // byte 6 is bSet, which is not part of the stamp
        EXPECT_EQ(ReadCfgBin(dir_.path(), rec_, &stamp_), changed < 0 || changed == 6 ? 1 : 0);
        // A stamp mismatch gives 0, yet the record still holds the year from the file.
        EXPECT_EQ(rec_.sTime.byYear, time[0])
            << "the record holds the file even when the stamp differs";
        // The same file reads as 1 without a stamp.
        EXPECT_EQ(ReadCfgBin(dir_.path(), rec_), 1);
    }
}

TEST_F(CfgBinTest, WriteThenVerifiedReadSucceeds) {
    SetDefaultSendSet(rec_);
    rec_.sTime = SendTime{26, 1, 2, 3, 4, 5, 0};
    // The stamp matches the first six bytes of sTime, so the verified read of the file just
    // written must pass.
    const uint8_t stamp[6] = {26, 1, 2, 3, 4, 5};
    std::memcpy(stamp_.data(), stamp, 6);
    DiagCapture quiet;
    ASSERT_TRUE(WriteCfgBin(rec_, dir_.path()));
    EXPECT_EQ(ReadCfgBin(dir_.path(), rec_, &stamp_), 1);
}

// A field without its NUL is printed up to the field's end only, and the
// record afterwards holds a terminated string.
TEST_F(CfgBinTest, UnterminatedStringsStayInsideTheirFields) {
    PlainImage image;
    // bySendBy 3 makes the dump include the FTP group and its password line.
    image.put(0, {0x83});
    // Each text fills its field completely, with no zero byte inside the field.
    image.text(155, std::string(61, 's')).text(216, std::string(49, 'a'));  // SMTP server, sender
    image.text(898, std::string(16, '9')).text(914, std::string(49, 'r'));  // remote phone, remote mail
    image.text(1191, std::string(33, 'p')).put(1224, {0x15});               // FTP password, port
    writeFile(image);
    DiagCapture diag;
    ASSERT_EQ(ReadCfgBin(dir_.path(), rec_), 1);
    // The dump prints all 61 characters and stops at the field's end, not at the next field's
    // text.
    EXPECT_NE(diag.text().find("g_sSendSet.sSmtpSet.szServer=" + std::string(61, 's') + "\n"),
              std::string::npos);
    EXPECT_NE(diag.text().find("g_sSendSet.szRemotePhoneNum=\"" + std::string(16, '9') + "\"\n"),
              std::string::npos);
    EXPECT_NE(diag.text().find("g_sSendSet.sFtpSet.szPassword\t=" + std::string(33, 'p') + "\n"),
              std::string::npos);
    // The record keeps 60 characters and a NUL in the 61-byte field; likewise 15 of 16 and 32 of
    // 33 below.
    EXPECT_EQ(std::string(rec_.sSmtpSet.szServer), std::string(60, 's'));
    EXPECT_EQ(std::string(rec_.szRemotePhoneNum), std::string(15, '9'));
    EXPECT_EQ(std::string(rec_.sFtpSet.szPassword), std::string(32, 'p'));
}

TEST_F(CfgBinTest, DecodeCfgImageMatchesTheFileRead) {
    PlainImage image;
    // Interval 0 is set so the read must change it to 1.
    image.put(0, {0x82}).text(155, "smtp.example.com").put(4, {0});
    const auto stored = EncodedCopy(image.bytes());
    uint8_t raw[1320];
    std::copy(stored.begin(), stored.end(), raw);
    SendSet rec{};
    DiagCapture diag;
    // Decodes the 1320 encoded bytes in memory, skipping the size and open lines of a file read.
    EXPECT_EQ(DecodeCfgImage(raw, rec), 1);
    EXPECT_EQ(diag.text().rfind("IF_SEND_BY_APP_SET_FLG=1\n", 0), 0u)
        << "the decode step starts its dump there";
    EXPECT_EQ(rec.bySendBy, 2);
    EXPECT_EQ(rec.byRemoteInterval, 1);
    EXPECT_STREQ(rec.sSmtpSet.szServer, "smtp.example.com");
}

}  // namespace

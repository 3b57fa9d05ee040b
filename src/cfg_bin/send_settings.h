// The send-settings record of the camera's 4G module. Its memory layout is
// also the CFG.BIN format before the byte transform: 1320 bytes, packed,
// little-endian, no header besides uwStructFlag.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// Multi-byte fields such as uwStructFlag, iPort and uwDebugPort are read and written in place, so
// a big-endian host would reverse their bytes in the file; the build stops instead.
static_assert(std::endian::native == std::endian::little,
              "the records are used as file images and need a little-endian host");

#pragma pack(push, 1)

// Seven one-byte fields, so there is no padding; bSet sits at byte 6, which puts it at offset 14 +
// 6 = 20 inside SendSet.
struct SendTime {
    uint8_t byYear;  // year - 2000 (year - 1900 before 2000)
    uint8_t byMonth;
    uint8_t byDay;
    uint8_t byHour;
    uint8_t byMinute;
    uint8_t bySecond;
    uint8_t bSet;  // 0 as written by this tool
};

// Access point of the 4G data connection plus the outgoing mail account.
struct SmtpSet {
    // Packing keeps this 4-byte port directly before the strings, so sz3GSmtpApN starts at 24 + 4
    // = 28 in SendSet.
    int32_t iPort;
    char sz3GSmtpApN[61];
    char sz3GSmtpAccount[33];
    char sz3GSmtpPassword[33];
    char szServer[61];
    char szAddr[49];
    char szUserName[49];
    char szPassword[33];
    // Brings the record to 324 bytes: 4 + 61 + 33 + 33 + 61 + 49 + 49 + 33 = 323, plus this byte.
    uint8_t byReserved;
};

// Six character arrays and nothing else: 61 + 61 + 17 + 9 + 33 + 33 = 214 bytes; the port is held
// as text here, unlike the integer ports elsewhere.
struct MmsSet {
    char szUrl[61];
    char szApn[61];
    char szGateway[17];
    char szPort[9];
    char szAccount[33];
    char szPassword[33];
};

// 33 + 33 + 19 = 85 bytes, ending at 963 + 85 = 1048, exactly where sFtpSet begins.
struct FenCloudSet {
    char szAppKey[33];
    char szAppSecret[33];
    char szSimCardNum[19];
};

// The two integers come last, after 33 + 61 + 49 + 33 = 176 bytes of text, so they sit at 1224 and
// 1228 in SendSet.
struct FtpSet {
    char szFtpDir[33];
    char szServer[61];
    char szUserName[49];
    char szPassword[33];
    int32_t iPort;
    int32_t iFtpDirType;  // 0 root, 1 szFtpDir
};

struct GeoCoord {
    uint8_t byDir;  // 0 E / N, 1 W / S
    uint8_t byDeg;
    uint8_t byMin;
    uint8_t bySec;
};

// Fields follow the file byte for byte; the reserved members are named after their own offsets
// (byReserved9 at 9, abyReserved21 at 21, abyReserved1240, abyReserved1243, byReserved1319), which
// follows from the asserts below.
struct SendSet {
    uint8_t bySendBy;  // bits 0..6 channel; bit 7 IF_SEND_BY_APP_SET_FLG in files
    uint8_t bySendMode;
    uint8_t bySendImgSize;
    uint8_t byRemoteSwitch;
    uint8_t byRemoteInterval;  // 1..24 hours, 25 off
    uint8_t byOperatorCountry;  // 0..42 table row, 43 manual input
    uint8_t byOperator;
    uint8_t byDailySendTime;
    uint8_t bySendFileNum;
    uint8_t byReserved9;
    // byReserved9 keeps this 16-bit count at offset 10 even though packing would allow 9.
    uint16_t uwMaxSendImgNum;
    uint16_t uwStructFlag;
    SendTime sTime;
    uint8_t abyReserved21[3];
    SmtpSet sSmtpSet;
    MmsSet sMmsSet;
    // Four 16-bit values, 8 bytes, between sMmsSet's end at 562 and szRecp at 570.
    uint16_t uwRecpLen[4];
    // Fixed-width slots: 4 × 49 = 196 bytes here, then 4 × 33 = 132 for the file names, ending at
    // 898.
    char szRecp[4][49];
    char szFileFullName[4][33];
    char szRemotePhoneNum[16];
    char szRemoteEmail[49];
    FenCloudSet sFenCloudSet;
    FtpSet sFtpSet;
    GeoCoord sLongitude;
    GeoCoord sLatitude;
    uint8_t abyReserved1240[2];
    uint8_t byDebugFlag;
    uint8_t abyReserved1243[13];
    uint16_t uwDebugPort;
    char szDebugUrl[61];
    uint8_t byReserved1319;
};

#pragma pack(pop)

// Equals sizeof(SendSet) by the assert below, so buffers and file-length checks sized with it stay
// tied to the layout.
inline constexpr std::size_t kSendSetSize = 1320;
// The value SetDefaultSendSet writes into uwStructFlag.
inline constexpr uint16_t kStructFlag = 22;
// Bit 7 of bySendBy; the SendChannel values 0..4 all fit below it.
inline constexpr uint8_t IF_SEND_BY_APP_SET_FLG = 0x80;

// Send channels (bySendBy).
enum SendChannel : uint8_t { kSendOff = 0, kSendMms = 1, kSendEmail = 2, kSendFtp = 3, kSendCloud = 4 };
inline constexpr uint8_t kRemoteOff = 25;        // byRemoteInterval meaning "Remote Off"
inline constexpr uint8_t kManualOperator = 43;   // byOperatorCountry meaning "Others"
inline constexpr int kMaxOperatorCount = 10;     // byOperator 0..9: the most operators a country has

// Any change to a member's type, width or order alters one of these sizes or the offsets below and
// stops the build.
static_assert(sizeof(SendTime) == 7);
static_assert(sizeof(SmtpSet) == 324);
static_assert(sizeof(MmsSet) == 214);
static_assert(sizeof(FenCloudSet) == 85);
static_assert(sizeof(FtpSet) == 184);
static_assert(sizeof(GeoCoord) == 4);
static_assert(sizeof(SendSet) == kSendSetSize);

static_assert(offsetof(SendSet, bySendBy) == 0);
static_assert(offsetof(SendSet, bySendMode) == 1);
static_assert(offsetof(SendSet, bySendImgSize) == 2);
static_assert(offsetof(SendSet, byRemoteSwitch) == 3);
static_assert(offsetof(SendSet, byRemoteInterval) == 4);
static_assert(offsetof(SendSet, byOperatorCountry) == 5);
static_assert(offsetof(SendSet, byOperator) == 6);
static_assert(offsetof(SendSet, byDailySendTime) == 7);
static_assert(offsetof(SendSet, bySendFileNum) == 8);
static_assert(offsetof(SendSet, uwMaxSendImgNum) == 10);
static_assert(offsetof(SendSet, uwStructFlag) == 12);
static_assert(offsetof(SendSet, sTime) == 14);
// A nested offset is the outer offset plus the inner one, here 14 + 6.
static_assert(offsetof(SendSet, sTime) + offsetof(SendTime, bSet) == 20);
static_assert(offsetof(SendSet, sSmtpSet) == 24);
static_assert(offsetof(SendSet, sSmtpSet) + offsetof(SmtpSet, sz3GSmtpApN) == 28);
static_assert(offsetof(SendSet, sSmtpSet) + offsetof(SmtpSet, sz3GSmtpAccount) == 89);
static_assert(offsetof(SendSet, sSmtpSet) + offsetof(SmtpSet, sz3GSmtpPassword) == 122);
static_assert(offsetof(SendSet, sSmtpSet) + offsetof(SmtpSet, szServer) == 155);
static_assert(offsetof(SendSet, sSmtpSet) + offsetof(SmtpSet, szAddr) == 216);
static_assert(offsetof(SendSet, sSmtpSet) + offsetof(SmtpSet, szUserName) == 265);
static_assert(offsetof(SendSet, sSmtpSet) + offsetof(SmtpSet, szPassword) == 314);
static_assert(offsetof(SendSet, sSmtpSet) + offsetof(SmtpSet, byReserved) == 347);
static_assert(offsetof(SendSet, sMmsSet) == 348);
static_assert(offsetof(SendSet, sMmsSet) + offsetof(MmsSet, szApn) == 409);
static_assert(offsetof(SendSet, sMmsSet) + offsetof(MmsSet, szGateway) == 470);
static_assert(offsetof(SendSet, sMmsSet) + offsetof(MmsSet, szPort) == 487);
static_assert(offsetof(SendSet, sMmsSet) + offsetof(MmsSet, szAccount) == 496);
static_assert(offsetof(SendSet, sMmsSet) + offsetof(MmsSet, szPassword) == 529);
static_assert(offsetof(SendSet, uwRecpLen) == 562);
static_assert(offsetof(SendSet, szRecp) == 570);
static_assert(offsetof(SendSet, szFileFullName) == 766);
static_assert(offsetof(SendSet, szRemotePhoneNum) == 898);
static_assert(offsetof(SendSet, szRemoteEmail) == 914);
static_assert(offsetof(SendSet, sFenCloudSet) == 963);
static_assert(offsetof(SendSet, sFenCloudSet) + offsetof(FenCloudSet, szAppSecret) == 996);
static_assert(offsetof(SendSet, sFenCloudSet) + offsetof(FenCloudSet, szSimCardNum) == 1029);
static_assert(offsetof(SendSet, sFtpSet) == 1048);
static_assert(offsetof(SendSet, sFtpSet) + offsetof(FtpSet, szServer) == 1081);
static_assert(offsetof(SendSet, sFtpSet) + offsetof(FtpSet, szUserName) == 1142);
static_assert(offsetof(SendSet, sFtpSet) + offsetof(FtpSet, szPassword) == 1191);
static_assert(offsetof(SendSet, sFtpSet) + offsetof(FtpSet, iPort) == 1224);
static_assert(offsetof(SendSet, sFtpSet) + offsetof(FtpSet, iFtpDirType) == 1228);
static_assert(offsetof(SendSet, sLongitude) == 1232);
static_assert(offsetof(SendSet, sLatitude) == 1236);
static_assert(offsetof(SendSet, byDebugFlag) == 1242);
static_assert(offsetof(SendSet, uwDebugPort) == 1256);
static_assert(offsetof(SendSet, szDebugUrl) == 1258);
static_assert(offsetof(SendSet, byReserved1319) == 1319);

// All zero, then uwStructFlag 22, bySendBy 1, byRemoteInterval 25,
// sFtpSet.szFtpDir "/", sFtpSet.iPort 21.
void SetDefaultSendSet(SendSet& rec);

// A bad profile is refused as a whole, naming its first bad field; a failed
// save leaves the existing profile as it was.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "profile/json_text.h"
#include "profile/profile.h"
#include "base/file_fakes.h"
#include "support/test_support.h"

namespace {


using profile::Profile;
using testing_support::ReadAll;
using testing_support::TempDir;
using testing_support::WriteAll;

// One parameterized case: the file text, the expected problem, and the field the Result must name,
// which is empty where no single field can be named.
struct BadProfile {
    const char* name;
    std::string text;
    Problem problem;
    const char* field;  // as the message names it
};

// Test listings show the case's name, not the struct's bytes.
void PrintTo(const BadProfile& profile, std::ostream* os) { *os << profile.name; }

// A valid profile with one part replaced.
std::string With(const std::string& send, const std::string& menu = R"({"CapMode": 1})", const std::string& version = "1") {
    // Builds {"version": V, "sendSettings": S, "cameraMenu": M} with version 1 and a menu of
    // {"CapMode": 1} by default, so a case breaks only the part it passes; With("{}", "{}", "2")
    // gives {"version": 2, "sendSettings": {}, "cameraMenu": {}}.
    return R"({"version": )" + version + R"(, "sendSettings": )" + send + R"(, "cameraMenu": )" + menu + "}";
}

// Each entry becomes its own test, named after its first member. A duplicate key is NotJson yet
// still names the key. The version must be the number 1, so a missing version, 2 or the string "1"
// are all refused. Nested fields are named by their dotted path and array elements by index.
const BadProfile kBadProfiles[] = {
    {"NotJson", "{\"version\": 1,", Problem::NotJson, ""},
    {"Empty", "", Problem::NotJson, ""},
    {"DuplicateKey", With(R"({"bySendBy": 2, "bySendBy": 3})"), Problem::NotJson, "bySendBy"},
    {"TopLevelArray", "[1]", Problem::NotObject, ""},
    {"NoVersion", R"({"sendSettings": {}, "cameraMenu": {}})", Problem::UnknownVersion, "version"},
    {"VersionTwo", With("{}", "{}", "2"), Problem::UnknownVersion, "version"},
    {"VersionText", With("{}", "{}", "\"1\""), Problem::UnknownVersion, "version"},
    {"NoMenu", R"({"version": 1, "sendSettings": {}})", Problem::MissingKey, "cameraMenu"},
    {"UnknownTopKey", R"({"version": 1, "sendSettings": {}, "cameraMenu": {}, "extra": 1})", Problem::UnknownKey, "extra"},
    {"PartNotObject", With("[]"), Problem::NotObject, "sendSettings"},
    {"UnknownField", With(R"({"sFtpSet": {"szServr": "x"}})"), Problem::UnknownKey, "sendSettings.sFtpSet.szServr"},
    {"StringForNumber", With(R"({"sFtpSet": {"iPort": "21"}})"), Problem::WrongType, "sendSettings.sFtpSet.iPort"},
    {"NumberForString", With(R"({"szRemoteEmail": 5})"), Problem::WrongType, "sendSettings.szRemoteEmail"},
    {"FractionForByte", With("{}", R"({"Interval": 1.5})"), Problem::WrongType, "cameraMenu.Interval"},
    {"ShortArray", With("{}", R"({"SerialChar": [1, 2]})"), Problem::WrongType, "cameraMenu.SerialChar"},
    // An extra element is refused, never dropped.
    {"FifthSerialDigit", With("{}", R"({"SerialChar": [1, 2, 3, 4, 5]})"), Problem::WrongType,
     "cameraMenu.SerialChar"},
    {"FifthRecipient", With(R"({"szRecp": ["a@b.cn", "", "c@d.cn", "", "e@f.cn"]})"), Problem::WrongType,
     "sendSettings.szRecp"},
    {"FlagNotBool", With(R"({"commandBox": 1})"), Problem::WrongType, "sendSettings.commandBox"},
    {"ByteAbove255", With("{}", R"({"CapMode": 256})"), Problem::OutOfRange, "cameraMenu.CapMode"},
    {"PortAboveInt32", With(R"({"sSmtpSet": {"iPort": 2147483648}})"), Problem::OutOfRange, "sendSettings.sSmtpSet.iPort"},
    {"HugeUnsigned", With(R"({"uwDebugPort": 18446744073709551615})"), Problem::OutOfRange, "sendSettings.uwDebugPort"},
    {"ChannelAbove127", With(R"({"bySendBy": 128})"), Problem::OutOfRange, "sendSettings.bySendBy"},
    {"StructFlagNot22", With(R"({"uwStructFlag": 23})"), Problem::OutOfRange, "sendSettings.uwStructFlag"},
    {"ZoneAbove31", With("{}", R"({"timeZoneIndex": 32})"), Problem::OutOfRange, "cameraMenu.timeZoneIndex"},
    {"PasswordTooLong", With(R"({"sFtpSet": {"szPassword": "123456789012345678901234567890123"}})"), Problem::TooLong,
     "sendSettings.sFtpSet.szPassword"},
    // The page takes 16 digits (and stores 15): the 17th is refused.
    {"SimNumberTooLong", With(R"({"sFenCloudSet": {"szSimCardNum": "12345678901234567"}})"), Problem::TooLong,
     "sendSettings.sFenCloudSet.szSimCardNum"},
    {"RecipientTooLong", With(R"({"szRecp": ["", "", ")" + std::string(49, 'a') + R"(", ""]})"), Problem::TooLong,
     "sendSettings.szRecp[2]"},
    {"NulInString", With(R"({"szRemoteEmail": "a\u0000b"})"), Problem::NulCharacter, "sendSettings.szRemoteEmail"},
    {"TooManyKeys", With([] {
         std::string keys = "{";
         // i runs from 0 through 256, giving 257 keys, k0 to k256, with a comma before all but the
         // first. TooLarge is expected rather than UnknownKey, so the key count is checked before
         // any key name.
         for (int i = 0; i <= 256; ++i) keys += (i > 0 ? ", \"k" : "\"k") + std::to_string(i) + "\": 0";
         return keys + "}";
     }()),
     Problem::TooLarge, ""},
    // A value outside the list or limits that edits its field, in each record.
    {"SendListPositionBeyondList", With(R"({"bySendImgSize": 2})"), Problem::OutOfRange, "sendSettings.bySendImgSize"},
    {"SendChannelTheCameraLacks", With(R"({"bySendBy": 5})"), Problem::OutOfRange, "sendSettings.bySendBy"},
    {"SendPortBeyondItsDigits", With(R"({"sFtpSet": {"iPort": 100000000}})"), Problem::OutOfRange,
     "sendSettings.sFtpSet.iPort"},
    {"SendOperatorBeyondCountry", With(R"({"byOperatorCountry": 14, "byOperator": 1})"), Problem::OutOfRange,
     "sendSettings.byOperator"},
    {"MenuListPositionBeyondList", With("{}", R"({"CapMode": 3})"), Problem::OutOfRange, "cameraMenu.CapMode"},
    {"MenuLanguageTheCameraLacks", With("{}", R"({"Language": 15})"), Problem::OutOfRange, "cameraMenu.Language"},
    {"MenuVideoLengthBeyondList", With("{}", R"({"VideoLength": 60})"), Problem::OutOfRange, "cameraMenu.VideoLength"},
    {"MenuHourBeyondList", With("{}", R"({"Timer1StartHour": 24})"), Problem::OutOfRange,
     "cameraMenu.Timer1StartHour"},
    {"MenuClockModeBeyondList", With("{}", R"({"ClockCtrl": 3})"), Problem::OutOfRange, "cameraMenu.ClockCtrl"},
    // The first bad field is named, in document order.
    {"FirstOfTwo", With(R"({"byOperator": -1, "bySendMode": 300})"), Problem::OutOfRange, "sendSettings.byOperator"},
};

class BadProfileTest : public ::testing::TestWithParam<BadProfile> {};

// Writes the case text to a file and reads it over a Profile held beforehand. Besides the problem
// and field, the message must name the field and fit on one line, and the held Profile must stay
// exactly as it was.
TEST_P(BadProfileTest, IsRefusedNamingTheFieldAndNothingChanges) {
    const BadProfile& c = GetParam();
    TempDir dir;
    const auto path = dir.path() / "bad.json";
    WriteAll(path, {c.text.begin(), c.text.end()});

    Profile held;
    // Distinct fill bytes for each record and a zone of 5, so a read that stopped partway would
    // leave a visible difference in the memcmp checks below.
    std::memset(&held.sendSet, 0x41, sizeof held.sendSet);
    std::memset(&held.menu, 0x42, sizeof held.menu);
    held.timeZoneIndex = 5;
    const Profile before = held;

    const Result outcome = profile::ReadProfileFile(path, held);
    EXPECT_EQ(outcome.problem, c.problem) << outcome.message;
    EXPECT_EQ(outcome.field, c.field);
    // Skipped when no field is expected, since every message contains the empty string.
    if (*c.field != '\0') {
        EXPECT_NE(outcome.message.find(c.field), std::string::npos) << outcome.message;
    }
    EXPECT_EQ(outcome.message.find('\n'), std::string::npos);
    EXPECT_EQ(std::memcmp(&held.sendSet, &before.sendSet, sizeof held.sendSet), 0);
    EXPECT_EQ(std::memcmp(&held.menu, &before.menu, sizeof held.menu), 0);
    EXPECT_EQ(held.timeZoneIndex, 5);
}

// The generator turns each case's name into the test's name, so names must stay letters and
// digits, as all of them are.
INSTANTIATE_TEST_SUITE_P(Cases, BadProfileTest, ::testing::ValuesIn(kBadProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The parser's own message quotes what it read last; the refusal names the
// line, the column and the key, never the text (here a password).
TEST(ProfileFiles, MalformedTextIsPlacedNotQuoted) {
    const std::string text = "{\"version\": 1,\n \"sendSettings\": {\"sFtpSet\": {\"szPassword\": \"S3CRETPW\x01\"}}}";
    profile::Json document;
    const Result parsed = profile::ParseJsonText(text, document);
    const std::string& message = parsed.message;
    EXPECT_EQ(parsed.problem, Problem::NotJson);
    // No part of the password may appear, even though the parser read it just before failing.
    EXPECT_EQ(message.find("S3CRET"), std::string::npos) << message;
    EXPECT_NE(message.find("line 2, column 54"), std::string::npos) << message;
    // The key path where the error lies is quoted in dotted form.
    EXPECT_NE(message.find("\"sendSettings.sFtpSet.szPassword\""), std::string::npos) << message;
}

// Reading checks the opened file, not the name: a link to a device or a
// FIFO is refused without reading or waiting.
TEST(ProfileFiles, OnlyARegularFileIsRead) {
    TempDir dir;
    Profile held;
#ifndef _WIN32
    // /dev/zero never ends, and a FIFO with no writer blocks. Both must be refused as Unreadable
    // without reading, which the test observes simply by returning at all.
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.json");
    EXPECT_EQ(profile::ReadProfileFile(dir.path() / "zero.json", held).problem, Problem::Unreadable);
    ASSERT_EQ(mkfifo((dir.path() / "fifo.json").c_str(), 0600), 0);
    EXPECT_EQ(profile::ReadProfileFile(dir.path() / "fifo.json", held).problem, Problem::Unreadable);
#endif
    // A file of exactly kMaxJsonBytes is still read and fails only as blank text, while the next
    // test refuses one byte more as TooLarge, so the limit is inclusive.
    const std::string exact(profile::kMaxJsonBytes, ' ');
    WriteAll(dir.path() / "exact.json", {exact.begin(), exact.end()});
    EXPECT_EQ(profile::ReadProfileFile(dir.path() / "exact.json", held).problem, Problem::NotJson);  // read, all blank
}

TEST(ProfileFiles, MissingOrOversizedFilesAreRefusedUnread) {
    TempDir dir;
    Profile held;
    EXPECT_EQ(profile::ReadProfileFile(dir.path() / "none.json", held).problem, Problem::Unreadable);
    // A directory path is refused just like a missing file.
    EXPECT_EQ(profile::ReadProfileFile(dir.path(), held).problem, Problem::Unreadable);
    const std::string big(profile::kMaxJsonBytes + 1, ' ');
    WriteAll(dir.path() / "big.json", {big.begin(), big.end()});
    EXPECT_EQ(profile::ReadProfileFile(dir.path() / "big.json", held).problem, Problem::TooLarge);
}

// The first save, without passwords, must succeed. Then the write, sync and rename steps each fail
// in turn with ENOSPC. Every time, the file keeps its old bytes, the Result reports NoSpace with
// the OS error, and no temporary file is left in the folder.
TEST(ProfileFiles, AFailedSaveLeavesTheExistingProfile) {
    TempDir dir;
    const auto path = dir.path() / "p.json";
    Profile first;
    SetDefaultSendSet(first.sendSet);
    std::strcpy(first.sendSet.szRemoteEmail, "first@example.com");
    ASSERT_TRUE(profile::WriteProfileFile(path, first, false));
    const auto before = ReadAll(path);

    Profile second = first;
    std::strcpy(second.sendSet.szRemoteEmail, "second@example.com");
    for (auto step : {file_fakes::Step::Write, file_fakes::Step::Sync, file_fakes::Step::Rename}) {
        file_fakes::FailingLayer layer(step, ENOSPC);
        // SetFileLayer returns the layer it replaced, which is put back at once so the failure
        // covers only this one save.
        FileLayer* previous = SetFileLayer(&layer);
        const Result outcome = profile::WriteProfileFile(path, second, true);
        SetFileLayer(previous);
        EXPECT_EQ(outcome.problem, Problem::NoSpace) << file_fakes::StepName(step);
        EXPECT_EQ(outcome.osError, ENOSPC);
        EXPECT_EQ(ReadAll(path), before) << file_fakes::StepName(step);
        EXPECT_TRUE(file_fakes::TemporaryLeftovers(dir.path()).empty());
    }
}

}  // namespace

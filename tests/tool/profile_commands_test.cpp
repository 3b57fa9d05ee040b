// export-profile and generate-all: a card saved as a profile and written
// back to another card gives the same files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "base/file_fakes.h"
#include "tool/tool.h"
#include "tool_fixture.h"

namespace tool_test {
namespace {

using testing_support::ReadAll;

// FTP with every field the pages keep set, and every password.
const char* const kSettings = R"({
  "bySendBy": 3, "bySendImgSize": 1, "byRemoteInterval": 7, "byOperatorCountry": 5, "byOperator": 1,
  "sSmtpSet": {"iPort": 587, "sz3GSmtpApN": "apn.example", "sz3GSmtpAccount": "apnuser",
               "sz3GSmtpPassword": "ApnSecret1", "szServer": "smtp.example.com", "szAddr": "cam@example.com",
               "szUserName": "cam", "szPassword": "MailSecret2"},
  "sMmsSet": {"szUrl": "http://mms.example", "szApn": "mmsapn", "szGateway": "10.0.0.1", "szPort": "8080",
              "szAccount": "mmsuser", "szPassword": "MmsSecret3"},
  "szRecp": ["+111", "+222", "a@b.co", "c@d.co"],
  "szRemotePhoneNum": "+4477009", "szRemoteEmail": "remote@example.com",
  "sFenCloudSet": {"szAppKey": "me@cloud.example", "szAppSecret": "CloudSecret4", "szSimCardNum": "123456789012345"},
  "sFtpSet": {"szFtpDir": "/up", "szServer": "ftp.example.com", "szUserName": "ftpuser",
              "szPassword": "FtpSecret5", "iPort": 2121, "iFtpDirType": 1},
  "sLongitude": {"byDir": 1, "byDeg": 123, "byMin": 45, "bySec": 6},
  "sLatitude": {"byDir": 1, "byDeg": 33, "byMin": 7, "bySec": 59},
  "commandBox": true
})";
// Every password set in kSettings, so that a profile exported without --with-passwords can be
// searched for each one in turn.
const char* const kPasswords[] = {"ApnSecret1", "MailSecret2", "MmsSecret3", "CloudSecret4", "FtpSecret5"};

// ClockCtrl 1 (Input) makes the clock bytes come from this JSON rather than from --time. The
// timers, serial characters and time-lapse fields are set away from their defaults, so a round
// trip that dropped any of them would change the file.
const char* const kMenu = R"({
  "CapMode": 2, "ImgSize": 0, "VideoSize": 2, "PicNum": 2, "TimeStamp": 1, "SenseLevel": 3, "SidePir": 0,
  "VideoLength": 30, "Interval": 75, "DateFormat": 1, "BeepSound": 0, "SdCycle": 0, "Language": 9,
  "ClockCtrl": 1, "timeZoneIndex": 3, "ClockYear": 2031, "ClockMonth": 2, "ClockDay": 28, "ClockHour": 23,
  "ClockMinute": 59, "ClockSecond": 58, "Timer1Switch": 1, "Timer1StartHour": 6, "Timer1StartMin": 30,
  "Timer1EndHour": 18, "Timer1EndMin": 45, "Timer2Switch": 1, "Timer2StartHour": 20, "Timer2StartMin": 1,
  "Timer2EndHour": 4, "Timer2EndMin": 2, "SerialSwitch": 1, "SerialChar": [10, 35, 0, 9],
  "TimeLapseSwitch": 0, "TimeLapseHour": 1, "TimeLapseMin": 2, "TimeLapseSec": 3, "MenuTag": 7, "Reserved": 9
})";

class ProfileCommandsTest : public ToolTest {
protected:
    // A card generated from kSettings and kMenu.
    std::filesystem::path sourceCard() {
        // Both files use the same kTime as the later generate runs, so regenerated files can be
        // compared byte for byte.
        auto dir = card("source");
        EXPECT_EQ(RunCli({"generate-4g", dir.string(), "--from", input("s.json", kSettings), "--time", kTime}).code,
                  kExitOk);
        EXPECT_EQ(RunCli({"generate-menu", dir.string(), "--from", input("m.json", kMenu), "--time", kTime}).code,
                  kExitOk);
        return dir;
    }
    // Only builds the path. The file exists only if a command writes it, which the refusal checks
    // rely on.
    std::string profilePath(const char* name) { return (dir_.path() / "inputs" / name).string(); }
};

TEST_F(ProfileCommandsTest, ACardExportedWithPasswordsRegeneratesByteIdenticalFiles) {
    const auto source = sourceCard();
    const std::string profile = profilePath("p.json");
    // Without --with-passwords the profile would hold no secret fields (see the next test), so the
    // regenerated CFG.BIN could not match the source's.
    const ToolRun exported = RunCli({"export-profile", source.string(), "--to", profile, "--with-passwords"});
    ASSERT_EQ(exported.code, kExitOk) << exported.err;
#ifndef _WIN32
    using std::filesystem::perms;
    // A profile carrying passwords must grant no group or other permission bits.
    EXPECT_EQ(std::filesystem::status(profile).permissions() & (perms::group_all | perms::others_all), perms::none);
#endif

    const auto target = card("target");
    // generate-all writes both files from the one profile, with the same kTime as the source card.
    const ToolRun generated = RunCli({"generate-all", target.string(), "--from", profile, "--time", kTime});
    ASSERT_EQ(generated.code, kExitOk) << generated.err;
    EXPECT_EQ(ReadAll(target / "CFG.BIN"), ReadAll(source / "CFG.BIN"));
    EXPECT_EQ(ReadAll(target / "menu.dat"), ReadAll(source / "menu.dat"));

    // The single-record commands read a profile's part the same way.
    const auto single = card("single");
    // generate-4g and generate-menu each accept the whole profile and take their own part of it,
    // giving the same bytes as generate-all.
    ASSERT_EQ(RunCli({"generate-4g", single.string(), "--from", profile, "--time", kTime}).code, kExitOk);
    ASSERT_EQ(RunCli({"generate-menu", single.string(), "--from", profile, "--time", kTime}).code, kExitOk);
    EXPECT_EQ(ReadAll(single / "CFG.BIN"), ReadAll(source / "CFG.BIN"));
    EXPECT_EQ(ReadAll(single / "menu.dat"), ReadAll(source / "menu.dat"));
}

// Export without --with-passwords: the server name must still be present, which shows the FTP
// block was exported, while each entry of kPasswords must be absent from the text.
TEST_F(ProfileCommandsTest, AProfileExportedWithoutPasswordsHoldsNone) {
    const auto source = sourceCard();
    const std::string profile = profilePath("p.json");
    ASSERT_EQ(RunCli({"export-profile", source.string(), "--to", profile}).code, kExitOk);
    const auto bytes = ReadAll(profile);
    const std::string text(bytes.begin(), bytes.end());
    ASSERT_NE(text.find("ftp.example.com"), std::string::npos);
    for (const char* password : kPasswords) EXPECT_EQ(text.find(password), std::string::npos) << password;
}

// A card is read as the Camera setup page's first opening reads it: a Video
// Length beyond its list is ten seconds, and is generated so; a value that no
// list has refuses the card, naming the field.
TEST_F(ProfileCommandsTest, ACardIsExportedAsItsPageFirstOpensIt) {
    const auto source = sourceCard();
    auto plain = DecodedFile(source / "menu.dat");
    // Byte 7 is VideoLength. 59 is the last entry of its list (see show_test), so 60 is one past
    // it.
    plain[7] = 60;  // VideoLength
    // The card file is stored encoded, so the edited plain bytes are encoded again before being
    // written back.
    testing_support::WriteAll(source / "menu.dat", file_fakes::EncodedCopy(plain));
    const std::string profile = profilePath("p.json");
    const ToolRun exported = RunCli({"export-profile", source.string(), "--to", profile, "--with-passwords"});
    ASSERT_EQ(exported.code, kExitOk) << exported.err;
    const auto bytes = ReadAll(profile);
    // The export maps the unlisted 60 to 9, the value the comment above calls ten seconds, and
    // generate-all then writes 9 into byte 7.
    EXPECT_EQ(nlohmann::json::parse(std::string(bytes.begin(), bytes.end()))["cameraMenu"]["VideoLength"], 9);
    const auto target = card("target");
    ASSERT_EQ(RunCli({"generate-all", target.string(), "--from", profile, "--time", kTime}).code, kExitOk);
    EXPECT_EQ(DecodedFile(target / "menu.dat")[7], 9);

    // CapMode's list is 0..2, so 3 is refused rather than mapped. plain still holds VideoLength
    // 60, which on its own would be accepted.
    plain[0] = 3;  // CapMode: no such mode
    testing_support::WriteAll(source / "menu.dat", file_fakes::EncodedCopy(plain));
    const ToolRun refused = RunCli({"export-profile", source.string(), "--to", profilePath("q.json")});
    EXPECT_EQ(refused.code, kExitFailed);
    EXPECT_NE(refused.err.find(R"("CapMode" is 3, out of range 0..2)"), std::string::npos) << refused.err;
    // A refused export leaves no profile file behind.
    EXPECT_FALSE(std::filesystem::exists(profilePath("q.json")));
}

TEST_F(ProfileCommandsTest, RefusalsNameTheCauseAndWriteNothing) {
    const auto source = sourceCard();
    // With menu.dat removed, the source card holds only CFG.BIN, which the export must refuse.
    std::filesystem::remove(source / "menu.dat");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const auto target = card("target");
    const std::string flat = input("flat.json", kSettings);
    // A wrong type inside a nested record: the port is a JSON string. The message names the field
    // by its full dotted path.
    const std::string badField = input("bad.json", R"({"version": 1, "sendSettings": {"sFtpSet": {"iPort": "21"}},
                                                        "cameraMenu": {}})");
    // bySendBy accepts 0..4, so 9 is out of range.
    const std::string badChannel = input("channel.json", R"({"version": 1, "sendSettings": {"bySendBy": 9},
                                                             "cameraMenu": {}})");
    // With ClockCtrl 1 the JSON clock is used, so month 13 is refused under the "clock mode Input"
    // wording.
    const std::string badClock = input("clock.json", R"({"version": 1, "sendSettings": {"bySendBy": 0},
                                                         "cameraMenu": {"ClockCtrl": 1, "ClockMonth": 13}})");
    // kSettings is a bare settings record without the version and sendSettings wrapping, so
    // generate-all does not take it as a profile. The export case fails with kExitFailed; the
    // input refusals use kExitBadInput.
    const Case cases[] = {
        {{"export-profile", source.string(), "--to", profilePath("x.json")}, kExitFailed, "holds no menu.dat"},
        {{"generate-all", target.string(), "--from", flat}, kExitBadInput, "is not a profile"},
        {{"generate-all", target.string(), "--from", badField}, kExitBadInput, R"("sendSettings.sFtpSet.iPort" must be an integer)"},
        {{"generate-all", target.string(), "--from", badChannel}, kExitBadInput, R"("sendSettings.bySendBy" is 9, out of range 0..4)"},
        {{"generate-all", target.string(), "--from", badClock}, kExitBadInput, "clock mode Input"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunCli(c.args);
        EXPECT_EQ(run.code, c.code) << c.args[0] << " " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // All four refused generate-all runs left the target folder without any file, so every check
    // comes before the first write.
    EXPECT_TRUE(filesIn(target).empty());
    EXPECT_FALSE(std::filesystem::exists(profilePath("x.json")));
}

}  // namespace
}  // namespace tool_test

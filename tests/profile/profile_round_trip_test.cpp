// A profile carries every field of both records unchanged, and passwords
// only when asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "profile/json_text.h"
#include "profile/profile.h"
#include "support/test_support.h"

namespace {

using profile::Profile;
using testing_support::ReadAll;
using testing_support::TempDir;

// A string field as a cleared record holds it.
template <std::size_t N>
void SetText(char (&field)[N], const char* text) {
    // Clearing all N bytes first matters because the tests compare whole records with memcmp: the
    // terminator and every byte after it must be zero. Longer text is cut, so an 8-byte field
    // takes at most 7 characters.
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

// Every keyed field of both records set to a value of its own inside its
// range (strings: printable ASCII to the width their page stores); reserved
// bytes stay zero.
Profile EveryFieldSet() {
    Profile p;
    int counter = 1;
    // Walks each field of the layout. A field with a count above one is an array whose elements
    // lie size bytes apart, starting at offset.
    auto fill = [&](const profile::RecordLayout& layout, uint8_t* record) {
        for (const auto& field : layout.fields) {
            for (int i = 0; i < field.count; ++i) {
                uint8_t* at = record + field.offset + field.size * static_cast<std::size_t>(i);
                if (field.kind == profile::FieldKind::Str) {
                    // Each string gets exactly stored characters from '!' + counter % 90, that is
                    // '!' (33) through 'z' (122). The counter rises at every character, so
                    // neighbouring fields differ.
                    for (int k = 0; k < field.stored; ++k) at[k] = static_cast<uint8_t>('!' + (counter++ % 90));
                } else {
                    // The span is capped at 40001 values, and the multiplier scatters the counter
                    // inside it: for a field from 0 to 255 and counter 3, 3 * 7919 = 23757, and
                    // 23757 % 256 = 205.
                    const int64_t span = std::min<int64_t>(field.max - field.min, 40000) + 1;
                    const int64_t value = field.min + (static_cast<int64_t>(counter++) * 7919) % span;
                    std::memcpy(at, &value, field.size);  // little-endian: the low bytes
                }
            }
        }
    };
    fill(profile::SendSetLayout(), reinterpret_cast<uint8_t*>(&p.sendSet));
    fill(profile::MenuLayout(), reinterpret_cast<uint8_t*>(&p.menu));
    // These overrides come after fill, whose values ignore rules that tie one field to another or
    // allow only a single value.
    p.sendSet.byOperatorCountry = 5;  // a country with two operators
    p.sendSet.byOperator = 1;
    p.sendSet.bySendBy = 3;           // bits 0..6 only
    p.sendSet.uwStructFlag = kStructFlag;  // the one value the field takes
    // Passwords of their own, so that a search of a file finds only them.
    SetText(p.sendSet.sSmtpSet.sz3GSmtpPassword, "apn-Pw.123456789012345678901234");  // its stored 31
    SetText(p.sendSet.sSmtpSet.szPassword, "mail-Pw");
    SetText(p.sendSet.sMmsSet.szPassword, "mms-Pw");
    SetText(p.sendSet.sFenCloudSet.szAppSecret, "cloud-Pw");
    SetText(p.sendSet.sFtpSet.szPassword, "ftp-Pw");
    // These two values are held beside the records and are checked separately after the round
    // trip.
    p.commandBox = true;
    p.timeZoneIndex = 27;
    return p;
}

// The five passwords of a record.
std::vector<std::string> Passwords(const SendSet& s) {
    // Each char array becomes a string up to its first NUL.
    return {s.sSmtpSet.sz3GSmtpPassword, s.sSmtpSet.szPassword, s.sMmsSet.szPassword, s.sFenCloudSet.szAppSecret,
            s.sFtpSet.szPassword};
}

std::string FileText(const std::filesystem::path& path) {
    const auto bytes = ReadAll(path);
    return {bytes.begin(), bytes.end()};
}

// Saved with passwords, then read into a default Profile. The memcmp on both whole records means
// reserved bytes and string tails must come back too.
TEST(ProfileRoundTrip, EveryFieldOfBothRecordsComesBackWithPasswords) {
    TempDir dir;
    const Profile saved = EveryFieldSet();
    ASSERT_TRUE(profile::WriteProfileFile(dir.path() / "p.json", saved, true));

    Profile opened;  // all zero: every value must come from the file
    const Result outcome = profile::ReadProfileFile(dir.path() / "p.json", opened);
    ASSERT_TRUE(outcome) << outcome.message;
    EXPECT_EQ(std::memcmp(&opened.sendSet, &saved.sendSet, sizeof saved.sendSet), 0);
    EXPECT_EQ(std::memcmp(&opened.menu, &saved.menu, sizeof saved.menu), 0);
    EXPECT_EQ(opened.commandBox, true);
    EXPECT_EQ(opened.timeZoneIndex, 27);
}

TEST(ProfileRoundTrip, WithoutPasswordsTheFileHoldsNoneAndOpeningKeepsTheHeldOnes) {
    TempDir dir;
    const Profile saved = EveryFieldSet();
    const auto path = dir.path() / "p.json";
    ASSERT_TRUE(profile::WriteProfileFile(path, saved, false));
    const std::string text = FileText(path);
    for (const std::string& password : Passwords(saved.sendSet)) {
        // An empty password would be found at position 0 of any text, so each must hold characters
        // for the search to mean anything.
        ASSERT_FALSE(password.empty());
        EXPECT_EQ(text.find(password), std::string::npos) << password;
    }

    // Only three passwords are set here. When reading a file without passwords, those three stay,
    // the MMS one stays empty, and other fields such as the SMTP server still come from the file.
    Profile held;
    std::strcpy(held.sendSet.sSmtpSet.szPassword, "held-mail");
    std::strcpy(held.sendSet.sFtpSet.szPassword, "held-ftp");
    std::strcpy(held.sendSet.sFenCloudSet.szAppSecret, "held-cloud");
    ASSERT_TRUE(profile::ReadProfileFile(path, held));
    EXPECT_STREQ(held.sendSet.sSmtpSet.szPassword, "held-mail");
    EXPECT_STREQ(held.sendSet.sFtpSet.szPassword, "held-ftp");
    EXPECT_STREQ(held.sendSet.sFenCloudSet.szAppSecret, "held-cloud");
    EXPECT_STREQ(held.sendSet.sMmsSet.szPassword, "");
    EXPECT_STREQ(held.sendSet.sSmtpSet.szServer, saved.sendSet.sSmtpSet.szServer);
}

TEST(ProfileRoundTrip, OnlyAProfileWithPasswordsIsReadableByItsOwnerOnly) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX permissions; on Windows the user's profile folder is private by its ACL";
#endif
    TempDir dir;
    using std::filesystem::perms;
    // Group and other bits together: with passwords none of them may be set, and the owner must
    // still be able to read the file.
    const auto others = perms::group_all | perms::others_all;
    ASSERT_TRUE(profile::WriteProfileFile(dir.path() / "with.json", EveryFieldSet(), true));
    EXPECT_EQ(std::filesystem::status(dir.path() / "with.json").permissions() & others, perms::none);
    EXPECT_EQ(std::filesystem::status(dir.path() / "with.json").permissions() & perms::owner_read, perms::owner_read);
    // Replacing it without passwords gives a file of the usual permissions.
    ASSERT_TRUE(profile::WriteProfileFile(dir.path() / "with.json", EveryFieldSet(), false));
    // Some group or other bit appears again, so each save sets the mode anew rather than keeping
    // the old file's.
    EXPECT_NE(std::filesystem::status(dir.path() / "with.json").permissions() & others, perms::none);
}

TEST(ProfileRoundTrip, TheShapeIsTheVersionAndBothRecordsAsShowPrintsThem) {
    profile::Json json;
    // ProfileToJson gives the document without writing a file. The three top-level keys are the
    // only ones, commandBox sits inside sendSettings and timeZoneIndex inside cameraMenu, and
    // leaving out passwords drops only those keys.
    ASSERT_TRUE(profile::ProfileToJson(EveryFieldSet(), false, json));
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json["version"], 1);
    EXPECT_EQ(json["sendSettings"]["IF_SEND_BY_APP_SET_FLG"], true);
    EXPECT_EQ(json["sendSettings"]["commandBox"], true);
    EXPECT_EQ(json["sendSettings"]["sFtpSet"].count("szPassword"), 0u);
    EXPECT_EQ(json["sendSettings"]["sFtpSet"].count("szServer"), 1u);
    EXPECT_EQ(json["cameraMenu"]["timeZoneIndex"], 27);
    EXPECT_EQ(json["cameraMenu"]["SerialChar"].size(), 4u);
}

TEST(ProfileRoundTrip, WhatCouldNotBeReadBackIsNotSavedAndNamed) {
    struct Case {
        void (*spoil)(Profile&);
        Problem problem;
        const char* field;
    };
    // 0xC0 never occurs in valid UTF-8 text, and a flag of 0 and a zone of 40 lie outside their
    // ranges. The save fails with the same problem and field a read would give.
    const Case cases[] = {
        {[](Profile& p) { p.sendSet.szRemoteEmail[3] = static_cast<char>(0xC0); }, Problem::NotText,
         "sendSettings.szRemoteEmail"},
        // A card may carry 18 digits; at most 15 are read.
        {[](Profile& p) { SetText(p.sendSet.sFenCloudSet.szSimCardNum, "123456789012345678"); },
         Problem::TooLong, "sendSettings.sFenCloudSet.szSimCardNum"},
        {[](Profile& p) { p.sendSet.uwStructFlag = 0; }, Problem::OutOfRange, "sendSettings.uwStructFlag"},
        {[](Profile& p) { p.timeZoneIndex = 40; }, Problem::OutOfRange, "cameraMenu.timeZoneIndex"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Profile p = EveryFieldSet();
        c.spoil(p);
        const Result outcome = profile::WriteProfileFile(dir.path() / "p.json", p, true);
        EXPECT_EQ(outcome.problem, c.problem) << c.field;
        EXPECT_EQ(outcome.field, c.field);
        // No file exists afterwards, not even a partial one.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "p.json"));
    }
}

}  // namespace

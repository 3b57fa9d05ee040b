// The checks of "Generate": each one's text, their order per channel, the
// address rule.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "generation/generate_support.h"
#include "text/common_texts.h"
#include "text/generate_texts.h"

namespace generate_test {
namespace {

using Tweak = void (*)(GenerationInput&, SendSet&);

// One broken entry each.
void noRecipient(GenerationInput& in, SendSet&) { in.recipients[2] = in.recipients[3] = ""; }
void email1Bad(GenerationInput& in, SendSet&) { in.recipients[2] = "first.last@host"; }
void email2Bad(GenerationInput& in, SendSet&) { in.recipients[3] = "nobody"; }
void remoteShortPhone(GenerationInput& in, SendSet&) {
    in.remoteIntervalPosition = 3;
    in.remotePhone = "1234";
}
void remoteBadEmail(GenerationInput& in, SendSet&) {
    in.remoteIntervalPosition = 3;
    in.remoteEmail = "rc@example";
}
void noApn(GenerationInput&, SendSet& s) { s.sSmtpSet.sz3GSmtpApN[0] = '\0'; }
void noMailServer(GenerationInput&, SendSet& s) { s.sSmtpSet.szServer[0] = '\0'; }
void mailPort0(GenerationInput&, SendSet& s) { s.sSmtpSet.iPort = 0; }
void badSender(GenerationInput&, SendSet& s) { std::strcpy(s.sSmtpSet.szAddr, "cam.example@com"); }
void noMailPassword(GenerationInput&, SendSet& s) { s.sSmtpSet.szPassword[0] = '\0'; }
void noFtpServer(GenerationInput&, SendSet& s) { s.sFtpSet.szServer[0] = '\0'; }
void ftpPort0(GenerationInput&, SendSet& s) { s.sFtpSet.iPort = 0; }
void noFtpUser(GenerationInput&, SendSet& s) { s.sFtpSet.szUserName[0] = '\0'; }
void noFtpPassword(GenerationInput&, SendSet& s) { s.sFtpSet.szPassword[0] = '\0'; }
void noAppKey(GenerationInput&, SendSet& s) { s.sFenCloudSet.szAppKey[0] = '\0'; }
void noSim(GenerationInput&, SendSet& s) { s.sFenCloudSet.szSimCardNum[0] = '\0'; }
// Remote control on with the command box unchecked: FTP and cloud are
// checked against the mail parameters.
void remoteOnNoMailServer(GenerationInput& in, SendSet& s) {
    in.remoteIntervalPosition = 12;
    noMailServer(in, s);
}

struct CheckCase {
    const char* name;
    int channel;
    Tweak tweak;
    const TextPair* message;
};

const CheckCase kChecks[] = {
    {"EmailNoRecipient", kEmail, noRecipient, &txt::kGenNoRecipient},
    {"EmailAddress1", kEmail, email1Bad, &txt::kGenEmail1},
    {"EmailAddress2", kEmail, email2Bad, &txt::kGenEmail2},
    {"EmailRemotePhone", kEmail, remoteShortPhone, &txt::kGenRemotePhone},
    {"EmailRemoteEmail", kEmail, remoteBadEmail, &txt::kGenRemoteEmail},
    {"EmailApn", kEmail, noApn, &txt::kGenApn},
    {"EmailServer", kEmail, noMailServer, &txt::kGenMailServer},
    {"EmailPort", kEmail, mailPort0, &txt::kGenMailPort},
    {"EmailSender", kEmail, badSender, &txt::kGenSenderAddress},
    {"EmailPassword", kEmail, noMailPassword, &txt::kGenMailPassword},
    {"FtpRemotePhone", kFtp, remoteShortPhone, &txt::kGenRemotePhone},
    {"FtpRemoteEmail", kFtp, remoteBadEmail, &txt::kGenRemoteEmail},
    {"FtpApn", kFtp, noApn, &txt::kGenApn},
    {"FtpServer", kFtp, noFtpServer, &txt::kGenFtpServer},
    {"FtpPort", kFtp, ftpPort0, &txt::kGenFtpPort},
    {"FtpUser", kFtp, noFtpUser, &txt::kGenFtpUser},
    {"FtpPassword", kFtp, noFtpPassword, &txt::kGenFtpPassword},
    {"FtpRemoteMailServer", kFtp, remoteOnNoMailServer, &txt::kGenMailServer},
    {"CloudRemotePhone", kCloud, remoteShortPhone, &txt::kGenRemotePhone},
    {"CloudRemoteEmail", kCloud, remoteBadEmail, &txt::kGenRemoteEmail},
    {"CloudApn", kCloud, noApn, &txt::kGenApn},
    {"CloudRegisteredMail", kCloud, noAppKey, &txt::kGenRegisteredMail},
    {"CloudSimNumber", kCloud, noSim, &txt::kGenSimNumber},
    {"CloudRemoteMailServer", kCloud, remoteOnNoMailServer, &txt::kGenMailServer},
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class GenerateCheckTest : public GenerateTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(GenerateCheckTest, RejectsWithItsTextAndWritesNothing) {
    const CheckCase& c = GetParam();
    GenerationInput in = ValidInput(c.channel);
    c.tweak(in, g_sSendSet);

    const GenerationOutcome outcome = Generate(in);

    ASSERT_EQ(outcome.result, GenerationResult::Rejected);
    ASSERT_NE(outcome.message, nullptr);
    EXPECT_EQ(outcome.message, c.message) << Tr(*outcome.message, 1);
    EXPECT_EQ(outcome.caption, &txt::kWarning);
    EXPECT_FALSE(std::filesystem::exists(cfgPath()));
    EXPECT_EQ(diag_.text().find("Generate fail!"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EachCheck, GenerateCheckTest, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GenerateTest, ValidEntriesPassEveryChannel) {
    for (int channel : {kClose4G, kEmail, kFtp, kCloud}) {
        FillValidRecord(g_sSendSet);
        const GenerationOutcome outcome = Generate(ValidInput(channel));
        EXPECT_EQ(outcome.result, GenerationResult::Success) << "channel position " << channel;
        EXPECT_EQ(outcome.message, &txt::kGenerateSuccess);
        EXPECT_EQ(outcome.caption, &txt::kNotice);
    }
}

struct OrderedCheck {
    Tweak tweak;
    const TextPair* message;
};

// Breaks checks i..end at once: check i must be the one reported.
void expectFirstFailureWins(int channel, const std::vector<OrderedCheck>& checks) {
    for (std::size_t i = 0; i < checks.size(); ++i) {
        FillValidRecord(g_sSendSet);
        GenerationInput in = ValidInput(channel);
        for (std::size_t k = i; k < checks.size(); ++k) checks[k].tweak(in, g_sSendSet);
        const GenerationOutcome outcome = Generate(in);
        ASSERT_EQ(outcome.result, GenerationResult::Rejected)
            << "channel " << channel << ", from check " << i;
        EXPECT_EQ(outcome.message, checks[i].message)
            << "channel " << channel << ", from check " << i << ": got "
            << (outcome.message ? outcome.message->en : "(none)");
    }
}

TEST_F(GenerateTest, EmailChecksRunInOrder) {
    expectFirstFailureWins(kEmail, {{email1Bad, &txt::kGenEmail1},
                                    {email2Bad, &txt::kGenEmail2},
                                    {remoteShortPhone, &txt::kGenRemotePhone},
                                    {remoteBadEmail, &txt::kGenRemoteEmail},
                                    {noApn, &txt::kGenApn},
                                    {noMailServer, &txt::kGenMailServer},
                                    {mailPort0, &txt::kGenMailPort},
                                    {badSender, &txt::kGenSenderAddress},
                                    {noMailPassword, &txt::kGenMailPassword}});
}

TEST_F(GenerateTest, FtpChecksRunInOrder) {
    expectFirstFailureWins(kFtp, {{remoteShortPhone, &txt::kGenRemotePhone},
                                  {remoteBadEmail, &txt::kGenRemoteEmail},
                                  {noApn, &txt::kGenApn},
                                  {noFtpServer, &txt::kGenFtpServer},
                                  {ftpPort0, &txt::kGenFtpPort},
                                  {noFtpUser, &txt::kGenFtpUser},
                                  {noFtpPassword, &txt::kGenFtpPassword}});
}

TEST_F(GenerateTest, CloudChecksRunInOrder) {
    expectFirstFailureWins(kCloud, {{remoteShortPhone, &txt::kGenRemotePhone},
                                    {remoteBadEmail, &txt::kGenRemoteEmail},
                                    {noApn, &txt::kGenApn},
                                    {noAppKey, &txt::kGenRegisteredMail},
                                    {noSim, &txt::kGenSimNumber}});
}

TEST_F(GenerateTest, EmailNeedsOnlyOneValidRecipient) {
    GenerationInput in = ValidInput(kEmail);
    in.recipients[2] = "";
    in.recipients[3] = "two@example.com";
    EXPECT_EQ(Generate(in).result, GenerationResult::Success);
}

TEST_F(GenerateTest, PhoneRecipientsAreNeverChecked) {
    GenerationInput in = ValidInput(kEmail);
    in.recipients[0] = "1";
    in.recipients[1] = "+";
    EXPECT_EQ(Generate(in).result, GenerationResult::Success);
}

TEST_F(GenerateTest, CommandBoxSwitchesFtpBetweenMailAndFtpChecks) {
    // Remote on, box unchecked: the mail parameters are checked, not FTP's.
    GenerationInput in = ValidInput(kFtp);
    in.remoteIntervalPosition = 5;
    noFtpServer(in, g_sSendSet);
    EXPECT_EQ(Generate(in).result, GenerationResult::Success);

    FillValidRecord(g_sSendSet);
    noMailPassword(in, g_sSendSet);
    EXPECT_EQ(Generate(in).message, &txt::kGenMailPassword);

    // Box checked: the remote e-mail is not looked at and FTP is checked.
    FillValidRecord(g_sSendSet);
    in.commandBox = true;
    in.remoteEmail = "not an address";
    noMailPassword(in, g_sSendSet);
    EXPECT_EQ(Generate(in).result, GenerationResult::Success);
    noFtpServer(in, g_sSendSet);
    EXPECT_EQ(Generate(in).message, &txt::kGenFtpServer);
}

TEST_F(GenerateTest, RemoteOffChecksNoRemoteField) {
    GenerationInput in = ValidInput(kEmail);
    in.remotePhone = "";
    in.remoteEmail = "";
    g_sSendSet.byRemoteSwitch = 1;
    ASSERT_EQ(Generate(in).result, GenerationResult::Success);
    EXPECT_EQ(fileByte(3), 0);   // byRemoteSwitch
    EXPECT_EQ(fileByte(4), 25);  // byRemoteInterval
}

TEST_F(GenerateTest, RemotePhoneNeedsFiveCharacters) {
    GenerationInput in = ValidInput(kEmail);
    in.remoteIntervalPosition = 3;
    in.remotePhone = "1234";
    EXPECT_EQ(Generate(in).message, &txt::kGenRemotePhone);
    EXPECT_FALSE(std::filesystem::exists(cfgPath()));

    in.remotePhone = "12345";
    ASSERT_EQ(Generate(in).result, GenerationResult::Success);
    EXPECT_EQ(fileByte(3), 1);
    EXPECT_EQ(fileByte(4), 3);
    EXPECT_EQ(fileText(898, 6), std::string("12345\0", 6));
}

TEST_F(GenerateTest, CloseFourGWritesWithoutChecksAndKeepsRemoteAsLeft) {
    std::memset(&g_sSendSet, 0, sizeof g_sSendSet);
    g_sSendSet.uwStructFlag = kStructFlag;
    g_sSendSet.byRemoteSwitch = 1;
    g_sSendSet.byRemoteInterval = 7;
    GenerationInput in;  // every field empty, remote "Remote Off"
    in.channelPosition = kClose4G;
    in.time = LocalTime{2026, 1, 2, 3, 4, 5};

    ASSERT_EQ(Generate(in).result, GenerationResult::Success);
    EXPECT_EQ(fileByte(0), 0x80);  // bySendBy 0 with the app flag
    EXPECT_EQ(fileByte(3), 1);
    EXPECT_EQ(fileByte(4), 7);
}

TEST_F(GenerateTest, NoChannelSelectedIsCloseFourG) {
    std::memset(&g_sSendSet, 0, sizeof g_sSendSet);
    g_sSendSet.uwStructFlag = kStructFlag;
    GenerationInput in;
    in.channelPosition = -1;
    ASSERT_EQ(Generate(in).result, GenerationResult::Success);
    EXPECT_EQ(fileByte(0), 0x80);
}

struct AddressCase {
    const char* text;
    std::size_t count;
    bool valid;
};

TEST(AddressRule, SomeDotAfterAnAt) {
    const AddressCase cases[] = {
        {"a@b.c", 5, true},    {"a@.b", 4, true},   {"a.b@c", 5, false},
        {"@.", 2, true},       {"ab", 2, false},    {"ab.c", 4, false},  // a dot but no '@'
        {"", 0, false},        {"a@b.c", 3, false},                      // counting ends before the '.'
        {"a@b.c", 4, true},                                              // ... and just after it
        {"a@b\0.c", 6, false},                                           // scanning stops at a NUL
        {"a.b@c.d", 7, true},  {"x@y", 3, false},
    };
    for (const AddressCase& c : cases)
        EXPECT_EQ(IsValidAddress(c.text, c.count), c.valid) << c.text << "/" << c.count;
    EXPECT_FALSE(IsValidAddress(nullptr, 5));
}

// A recipient is checked only over its stored length.
TEST_F(GenerateTest, RecipientCheckedOverItsLength) {
    GenerationInput in = ValidInput(kEmail);
    in.recipients[2] = std::string("to@example\0.com", 15);  // the text ends at the NUL
    EXPECT_EQ(Generate(in).message, &txt::kGenEmail1);
    EXPECT_EQ(g_sSendSet.uwRecpLen[2], 10);
}

}  // namespace
}  // namespace generate_test

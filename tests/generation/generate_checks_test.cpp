// The checks of "Generate": each one's text, their order per channel, the
// address rule.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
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
void NoRecipient(GenerationInput& in, SendSet&) { in.recipients[2] = in.recipients[3] = ""; }
// Has an '@' but no dot after it; the dot before the '@' does not count under the address rule
// tested below.
void Email1Bad(GenerationInput& in, SendSet&) { in.recipients[2] = "first.last@host"; }
void Email2Bad(GenerationInput& in, SendSet&) { in.recipients[3] = "nobody"; }
// Position 3 turns remote control on, so the remote phone is checked, and four characters is one
// short of the five needed.
void RemoteShortPhone(GenerationInput& in, SendSet&) {
    in.remoteIntervalPosition = 3;
    in.remotePhone = "1234";
}
// The remote e-mail has an '@' but no dot after it.
void RemoteBadEmail(GenerationInput& in, SendSet&) {
    in.remoteIntervalPosition = 3;
    in.remoteEmail = "rc@example";
}
// A leading NUL empties the C string and leaves the rest of the buffer as it was.
void NoApn(GenerationInput&, SendSet& s) { s.sSmtpSet.sz3GSmtpApN[0] = '\0'; }
void NoMailServer(GenerationInput&, SendSet& s) { s.sSmtpSet.szServer[0] = '\0'; }
void MailPort0(GenerationInput&, SendSet& s) { s.sSmtpSet.iPort = 0; }
// The only dot comes before the '@', so the sender address fails the rule.
void BadSender(GenerationInput&, SendSet& s) { std::strcpy(s.sSmtpSet.szAddr, "cam.example@com"); }
void NoMailPassword(GenerationInput&, SendSet& s) { s.sSmtpSet.szPassword[0] = '\0'; }
void NoFtpServer(GenerationInput&, SendSet& s) { s.sFtpSet.szServer[0] = '\0'; }
void FtpPort0(GenerationInput&, SendSet& s) { s.sFtpSet.iPort = 0; }
void NoFtpUser(GenerationInput&, SendSet& s) { s.sFtpSet.szUserName[0] = '\0'; }
void NoFtpPassword(GenerationInput&, SendSet& s) { s.sFtpSet.szPassword[0] = '\0'; }
void NoAppKey(GenerationInput&, SendSet& s) { s.sFenCloudSet.szAppKey[0] = '\0'; }
void NoSim(GenerationInput&, SendSet& s) { s.sFenCloudSet.szSimCardNum[0] = '\0'; }
// Remote control on with the command box unchecked: FTP and cloud are
// checked against the mail parameters.
void RemoteOnNoMailServer(GenerationInput& in, SendSet& s) {
    in.remoteIntervalPosition = 12;
    NoMailServer(in, s);
}

// One rejection case: the channel to build valid input for, the single break applied, and the text
// expected. The text is compared by address against the shared text constants.
struct CheckCase {
    const char* name;
    int channel;
    Tweak tweak;
    const TextPair* message;
};

// The remote phone and e-mail checks appear for every checked channel, while the recipient checks
// appear only for e-mail. Close 4G has no entry because it runs no checks.
const CheckCase kChecks[] = {
    {"EmailNoRecipient", kEmail, NoRecipient, &txt::kGenNoRecipient},
    {"EmailAddress1", kEmail, Email1Bad, &txt::kGenEmail1},
    {"EmailAddress2", kEmail, Email2Bad, &txt::kGenEmail2},
    {"EmailRemotePhone", kEmail, RemoteShortPhone, &txt::kGenRemotePhone},
    {"EmailRemoteEmail", kEmail, RemoteBadEmail, &txt::kGenRemoteEmail},
    {"EmailApn", kEmail, NoApn, &txt::kGenApn},
    {"EmailServer", kEmail, NoMailServer, &txt::kGenMailServer},
    {"EmailPort", kEmail, MailPort0, &txt::kGenMailPort},
    {"EmailSender", kEmail, BadSender, &txt::kGenSenderAddress},
    {"EmailPassword", kEmail, NoMailPassword, &txt::kGenMailPassword},
    {"FtpRemotePhone", kFtp, RemoteShortPhone, &txt::kGenRemotePhone},
    {"FtpRemoteEmail", kFtp, RemoteBadEmail, &txt::kGenRemoteEmail},
    {"FtpApn", kFtp, NoApn, &txt::kGenApn},
    {"FtpServer", kFtp, NoFtpServer, &txt::kGenFtpServer},
    {"FtpPort", kFtp, FtpPort0, &txt::kGenFtpPort},
    {"FtpUser", kFtp, NoFtpUser, &txt::kGenFtpUser},
    {"FtpPassword", kFtp, NoFtpPassword, &txt::kGenFtpPassword},
    {"FtpRemoteMailServer", kFtp, RemoteOnNoMailServer, &txt::kGenMailServer},
    {"CloudRemotePhone", kCloud, RemoteShortPhone, &txt::kGenRemotePhone},
    {"CloudRemoteEmail", kCloud, RemoteBadEmail, &txt::kGenRemoteEmail},
    {"CloudApn", kCloud, NoApn, &txt::kGenApn},
    {"CloudRegisteredMail", kCloud, NoAppKey, &txt::kGenRegisteredMail},
    {"CloudSimNumber", kCloud, NoSim, &txt::kGenSimNumber},
    {"CloudRemoteMailServer", kCloud, RemoteOnNoMailServer, &txt::kGenMailServer},
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class GenerateCheckTest : public GenerateTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(GenerateCheckTest, RejectsWithItsTextAndWritesNothing) {
    const CheckCase& c = GetParam();
    GenerationInput in = ValidInput(c.channel);
    // The tweak may edit the input or the fixture's record rec_, and generate sees both.
    c.tweak(in, rec_);

    const GenerationOutcome outcome = generate(in);

    ASSERT_EQ(outcome.result.problem, Problem::Rejected);
    ASSERT_NE(outcome.message, nullptr);
    // Pointers are compared, so a different constant with equal text still fails; the translated
    // text goes to the failure output.
    EXPECT_EQ(outcome.message, c.message) << Tr(*outcome.message, 1);
    EXPECT_EQ(outcome.caption, &txt::kWarning);
    // A rejection happens before any write, so no CFG.BIN appears in the fixture folder.
    EXPECT_FALSE(std::filesystem::exists(cfgPath()));
    // "Generate fail!" belongs to a failed write, not to a rejected entry.
    EXPECT_EQ(diag_.text().find("Generate fail!"), std::string::npos);
}

// Each instance is named after its case, e.g. EachCheck/GenerateCheckTest.FtpPort.
INSTANTIATE_TEST_SUITE_P(EachCheck, GenerateCheckTest, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// Close 4G is included, though it checks nothing, so every channel is shown to accept valid
// entries.
TEST_F(GenerateTest, ValidEntriesPassEveryChannel) {
    for (int channel : {kClose4G, kEmail, kFtp, kCloud}) {
        // A successful generate leaves rec_ as read back from the file, so the record is refilled
        // before each channel.
        FillValidRecord(rec_);
        const GenerationOutcome outcome = generate(ValidInput(channel));
        EXPECT_EQ(outcome.result.problem, Problem::None) << "channel position " << channel;
        EXPECT_EQ(outcome.message, &txt::kGenerateSuccess);
        EXPECT_EQ(outcome.caption, &txt::kNotice);
    }
}

// One step of a channel's check sequence, listed in the order the checks must run.
struct OrderedCheck {
    Tweak tweak;
    const TextPair* message;
};

// Breaks checks i..end at once: check i must be the one reported.
void ExpectFirstFailureWins(int channel, SendSet& rec,
                            const std::function<GenerationOutcome(const GenerationInput&)>& generate,
                            const std::vector<OrderedCheck>& checks) {
    // For checks A, B, C: i=0 breaks all three and must report A, i=1 breaks B and C and must
    // report B, and i=2 breaks only C. A check running too early would report its own text in
    // place of the earlier one.
    for (std::size_t i = 0; i < checks.size(); ++i) {
        FillValidRecord(rec);
        GenerationInput in = ValidInput(channel);
        // Tweaks accumulate in one input; both remote tweaks set position 3, so combining them
        // undoes nothing.
        for (std::size_t k = i; k < checks.size(); ++k) checks[k].tweak(in, rec);
        const GenerationOutcome outcome = generate(in);
        ASSERT_EQ(outcome.result.problem, Problem::Rejected)
            << "channel " << channel << ", from check " << i;
        EXPECT_EQ(outcome.message, checks[i].message)
            << "channel " << channel << ", from check " << i << ": got "
            << (outcome.message ? outcome.message->en : "(none)");
    }
}

// E-mail checks the recipient addresses first, then the remote fields and the APN, then the mail
// server settings, ending with the password.
TEST_F(GenerateTest, EmailChecksRunInOrder) {
    ExpectFirstFailureWins(kEmail, rec_, generator(), {{Email1Bad, &txt::kGenEmail1},
                                    {Email2Bad, &txt::kGenEmail2},
                                    {RemoteShortPhone, &txt::kGenRemotePhone},
                                    {RemoteBadEmail, &txt::kGenRemoteEmail},
                                    {NoApn, &txt::kGenApn},
                                    {NoMailServer, &txt::kGenMailServer},
                                    {MailPort0, &txt::kGenMailPort},
                                    {BadSender, &txt::kGenSenderAddress},
                                    {NoMailPassword, &txt::kGenMailPassword}});
}

// FTP has no recipient checks; its server, port, user and password come after the remote fields
// and the APN.
TEST_F(GenerateTest, FtpChecksRunInOrder) {
    ExpectFirstFailureWins(kFtp, rec_, generator(), {{RemoteShortPhone, &txt::kGenRemotePhone},
                                  {RemoteBadEmail, &txt::kGenRemoteEmail},
                                  {NoApn, &txt::kGenApn},
                                  {NoFtpServer, &txt::kGenFtpServer},
                                  {FtpPort0, &txt::kGenFtpPort},
                                  {NoFtpUser, &txt::kGenFtpUser},
                                  {NoFtpPassword, &txt::kGenFtpPassword}});
}

// Cloud ends with the app key, reported with the registered-mail text, and then the SIM number.
TEST_F(GenerateTest, CloudChecksRunInOrder) {
    ExpectFirstFailureWins(kCloud, rec_, generator(), {{RemoteShortPhone, &txt::kGenRemotePhone},
                                    {RemoteBadEmail, &txt::kGenRemoteEmail},
                                    {NoApn, &txt::kGenApn},
                                    {NoAppKey, &txt::kGenRegisteredMail},
                                    {NoSim, &txt::kGenSimNumber}});
}

// Either e-mail recipient is enough: slot 2 empty with slot 3 valid passes.
TEST_F(GenerateTest, EmailNeedsOnlyOneValidRecipient) {
    GenerationInput in = ValidInput(kEmail);
    in.recipients[2] = "";
    in.recipients[3] = "two@example.com";
    EXPECT_EQ(generate(in).result.problem, Problem::None);
}

// Slots 0 and 1 hold phone numbers, which accept any text, even a single character.
TEST_F(GenerateTest, PhoneRecipientsAreNeverChecked) {
    GenerationInput in = ValidInput(kEmail);
    in.recipients[0] = "1";
    in.recipients[1] = "+";
    EXPECT_EQ(generate(in).result.problem, Problem::None);
}

TEST_F(GenerateTest, CommandBoxSwitchesFtpBetweenMailAndFtpChecks) {
    // Remote on, box unchecked: the mail parameters are checked, not FTP's.
    GenerationInput in = ValidInput(kFtp);
    // A non-zero position turns remote on; with the command box unchecked, FTP is then checked
    // against the mail settings, so a missing FTP server passes.
    in.remoteIntervalPosition = 5;
    NoFtpServer(in, rec_);
    EXPECT_EQ(generate(in).result.problem, Problem::None);

    // The record is refilled, but in keeps remote on and the box unchecked, so the missing mail
    // password is reported.
    FillValidRecord(rec_);
    NoMailPassword(in, rec_);
    EXPECT_EQ(generate(in).message, &txt::kGenMailPassword);

    // Box checked: the remote e-mail is not looked at and FTP is checked.
    FillValidRecord(rec_);
    // Checking the box switches FTP back to its own settings: a bad remote e-mail and a missing
    // mail password both pass.
    in.commandBox = true;
    in.remoteEmail = "not an address";
    NoMailPassword(in, rec_);
    EXPECT_EQ(generate(in).result.problem, Problem::None);
    // rec_ is not refilled, so the mail password is still missing, yet only the FTP server is
    // reported.
    NoFtpServer(in, rec_);
    EXPECT_EQ(generate(in).message, &txt::kGenFtpServer);
}

TEST_F(GenerateTest, RemoteOffChecksNoRemoteField) {
    GenerationInput in = ValidInput(kEmail);
    in.remotePhone = "";
    in.remoteEmail = "";
    // The record says switch on, but remote off writes switch 0 and interval 25 whatever the
    // record held.
    rec_.byRemoteSwitch = 1;
    ASSERT_EQ(generate(in).result.problem, Problem::None);
    EXPECT_EQ(fileByte(3), 0);   // byRemoteSwitch
    EXPECT_EQ(fileByte(4), 25);  // byRemoteInterval
}

// Five characters is the bound: "1234" is rejected and "12345" passes.
TEST_F(GenerateTest, RemotePhoneNeedsFiveCharacters) {
    GenerationInput in = ValidInput(kEmail);
    in.remoteIntervalPosition = 3;
    in.remotePhone = "1234";
    EXPECT_EQ(generate(in).message, &txt::kGenRemotePhone);
    EXPECT_FALSE(std::filesystem::exists(cfgPath()));

    in.remotePhone = "12345";
    ASSERT_EQ(generate(in).result.problem, Problem::None);
    EXPECT_EQ(fileByte(3), 1);
    EXPECT_EQ(fileByte(4), 3);
    // The remote phone field starts at offset 898; the five digits are followed by a NUL.
    EXPECT_EQ(fileText(898, 6), std::string("12345\0", 6));
}

// Close 4G writes even with every field empty, and keeps switch 1 and interval 7 from the record
// instead of deriving them from the interval list.
TEST_F(GenerateTest, CloseFourGWritesWithoutChecksAndKeepsRemoteAsLeft) {
    rec_ = SendSet{};
    rec_.uwStructFlag = kStructFlag;
    rec_.byRemoteSwitch = 1;
    rec_.byRemoteInterval = 7;
    GenerationInput in;  // every field empty, remote "Remote Off"
    in.channelPosition = kClose4G;
    in.time = LocalTime{2026, 1, 2, 3, 4, 5};

    ASSERT_EQ(generate(in).result.problem, Problem::None);
    EXPECT_EQ(fileByte(0), 0x80);  // bySendBy 0 with the app flag
    EXPECT_EQ(fileByte(3), 1);
    EXPECT_EQ(fileByte(4), 7);
}

// Position -1 falls back to Close 4G: byte 0 is the 0x80 flag over bySendBy 0.
TEST_F(GenerateTest, NoChannelSelectedIsCloseFourG) {
    rec_ = SendSet{};
    rec_.uwStructFlag = kStructFlag;
    GenerationInput in;
    in.channelPosition = -1;
    ASSERT_EQ(generate(in).result.problem, Problem::None);
    EXPECT_EQ(fileByte(0), 0x80);
}

// An address, how many characters of it the rule may read, and the expected verdict.
struct AddressCase {
    const char* text;
    std::size_t count;
    bool valid;
};

TEST(AddressRule, SomeDotAfterAnAt) {
    // Valid means a '.' appears somewhere after an '@' within the first count characters and
    // before any NUL; nothing is needed around them, so "@." passes.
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
    // A null pointer is invalid whatever count is given.
    EXPECT_FALSE(IsValidAddress(nullptr, 5));
}

// A recipient is checked only over its stored length.
TEST_F(GenerateTest, RecipientCheckedOverItsLength) {
    GenerationInput in = ValidInput(kEmail);
    in.recipients[2] = std::string("to@example\0.com", 15);  // the text ends at the NUL
    // Only the 10 characters before the NUL are stored, and "to@example" has no dot after its '@'.
    EXPECT_EQ(generate(in).message, &txt::kGenEmail1);
    EXPECT_EQ(rec_.uwRecpLen[2], 10);
}

}  // namespace
}  // namespace generate_test

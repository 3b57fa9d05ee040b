// What the user does on the Parameter page before leaving it: the channel,
// operator source, country and operator lists, the directory type and the
// fields that filter or mirror what is typed.
#include <ostream>

#include "param_page_fixture.h"
#include "pages/four_g_state.h"

namespace param_test {
namespace {

// The six MMS edits are checked as a group because each operator-source change empties, masks or
// locks all six together.
const int kMmsFields[] = {P::kMmsUrl,  P::kMmsApn,     P::kMmsGateway,
                          P::kMmsPort, P::kMmsAccount, P::kMmsPassword};
// These are the access-point edits. Unlike the MMS edits, they become enabled in manual input so
// the user can type an APN, account and password.
const int kApnFields[] = {P::kApn, P::kApnAccount, P::kApnPassword};
// These are the five e-mail edits. The command-box test expects every one of them disabled while
// remote control is on.
const int kMailFields[] = {P::kMailServer, P::kMailPort, P::kMailAddress, P::kMailAccount, P::kMailPassword};

// Compares each MMS string in the global record with the operator table row at (country, op). The
// call with country -1 stands for the case where every field is expected empty.
void ExpectMmsOf(int country, int op) {
    const OperatorMms row = OperatorMmsOf(country, op);
    const MmsSet& m = g_sSendSet.sMmsSet;
    EXPECT_STREQ(m.szUrl, row.url);
    EXPECT_STREQ(m.szApn, row.apn);
    EXPECT_STREQ(m.szGateway, row.gateway);
    EXPECT_STREQ(m.szPort, row.port);
    EXPECT_STREQ(m.szAccount, row.account);
    EXPECT_STREQ(m.szPassword, row.password);
}

// Does the same check for the access-point triple, which the page keeps in the SMTP settings
// rather than in the MMS settings.
void ExpectApnOf(int country, int op) {
    const OperatorApn row = OperatorApnOf(country, op);
    EXPECT_STREQ(g_sSendSet.sSmtpSet.sz3GSmtpApN, row.apn);
    EXPECT_STREQ(g_sSendSet.sSmtpSet.sz3GSmtpAccount, row.account);
    EXPECT_STREQ(g_sSendSet.sSmtpSet.sz3GSmtpPassword, row.password);
}

// The page's channels, as the channel list names them.
class EveryChannel : public ParamPageTest, public testing::WithParamInterface<const char*> {};

// Each channel walks the same path: pick a table row, switch to Manual Input, then switch back to
// Select Operator.
TEST_P(EveryChannel, ManualInputEmptiesTheOperatorValuesAndSelectOperatorBringsChinaBack) {
    const std::string channel = GetParam();
    open();
    pickText(P::kChannel, channel);
    pickText(P::kCountry, "Deutschland");
    pickText(P::kOperator, "T-Mobile");
    // Deutschland / T-Mobile is table row (2, 1). The page copies that row into the record as soon
    // as the operator is picked, before any Next Page.
    ExpectApnOf(2, 1);

    pickText(P::kSource, "Manual Input");
    // Manual input moves the country to index 43. That is one past the 43 real countries numbered
    // 0 to 42, and both lists hold only the single entry "Others".
    EXPECT_EQ(g_sSendSet.byOperatorCountry, 43);
    for (int list : {P::kCountry, P::kOperator}) {
        EXPECT_EQ(d().control(list).entries, std::vector<std::string>{"Others"});
        EXPECT_EQ(shown(list), "Others");
        EXPECT_FALSE(d().enabled(list));
    }
    // The MMS values are cleared and unmasked but stay locked, so manual input offers no way to
    // type them.
    for (int id : kMmsFields) {
        EXPECT_EQ(d().text(id), "") << id;
        EXPECT_FALSE(d().control(id).masked) << id;
        EXPECT_FALSE(d().enabled(id)) << id;
    }
    // The access-point values are cleared, unmasked and unlocked, so the user can type their own.
    for (int id : kApnFields) {
        EXPECT_EQ(d().text(id), "") << id;
        EXPECT_FALSE(d().control(id).masked) << id;
        EXPECT_TRUE(d().enabled(id)) << id;
    }
    ExpectMmsOf(-1, 0);  // all empty
    ExpectApnOf(-1, 0);

    // Switching back does not restore Deutschland. Both indices reset to 0, the full 43-country
    // list returns, and row (0, 0) is loaded into the record and into the APN edit.
    pickText(P::kSource, "Select Operator");
    EXPECT_EQ(g_sSendSet.byOperatorCountry, 0);
    EXPECT_EQ(g_sSendSet.byOperator, 0);
    EXPECT_EQ(shown(P::kCountry), "China");
    EXPECT_EQ(d().count(P::kCountry), 43);
    EXPECT_EQ(shown(P::kOperator), "China Unicom");
    EXPECT_TRUE(d().enabled(P::kCountry));
    EXPECT_TRUE(d().enabled(P::kOperator));
    ExpectMmsOf(0, 0);
    ExpectApnOf(0, 0);
    EXPECT_EQ(d().text(P::kApn), OperatorApnOf(0, 0).apn);
    // In table mode the access-point and MMS values are masked again, and the access-point edits
    // are locked.
    for (int id : kApnFields) {
        EXPECT_TRUE(d().control(id).masked) << id;
        EXPECT_FALSE(d().enabled(id)) << id;
    }
    for (int id : kMmsFields) EXPECT_TRUE(d().control(id).masked) << id;
}

// A country change always resets the operator to index 0 and reloads both table rows for the new
// pair.
TEST_P(EveryChannel, ChangingTheCountrySelectsItsFirstOperator) {
    open();
    pickText(P::kChannel, GetParam());
    pickText(P::kOperator, "China Telecom");
    ExpectApnOf(0, 2);
    ExpectMmsOf(0, 2);
    // Russia is country 12 with ten operators (0 to 9). The operator list is rebuilt and its first
    // entry is selected, so row (12, 0) replaces China Telecom's row (0, 2).
    pickText(P::kCountry, "Russia");
    EXPECT_EQ(g_sSendSet.byOperatorCountry, 12);
    EXPECT_EQ(g_sSendSet.byOperator, 0);
    EXPECT_EQ(shown(P::kOperator), "A Mobile");
    EXPECT_EQ(d().count(P::kOperator), 10);
    ExpectApnOf(12, 0);
    ExpectMmsOf(12, 0);
    // Regression: the access-point fields showed the previous operator's
    // values in the FTP and cloud channels, and "Next Page" stored them.
    pickText(P::kOperator, "Velcom");
    // Velcom is Russia's last operator, index 9. The APN edit must show its row, not row (12, 0)
    // from the country change.
    EXPECT_EQ(d().text(P::kApn), OperatorApnOf(12, 9).apn);
    EXPECT_EQ(d().text(P::kApnAccount), OperatorApnOf(12, 9).account);
    // next() asserts that the dialog ended with kNextPage. The record must still hold row (12, 9)
    // after the page stores its fields.
    next();
    ExpectApnOf(12, 9);
    ExpectMmsOf(12, 9);
}

// pickText selects by text, so each value must be an exact entry of the channel list.
INSTANTIATE_TEST_SUITE_P(ParamPage, EveryChannel, testing::Values("Email", "FTP", "Camera Cloud System"));

// Re-selecting the entries already shown must run no change handler. diag_ stays empty, and
// operator 3 (O2) is not reset to 0 the way a real country change would reset it.
TEST_F(ParamPageTest, PickingTheChoiceAlreadyMadeChangesNothing) {
    open();
    pickText(P::kCountry, "Deutschland");
    pickText(P::kOperator, "O2");
    diag_.clear();
    pickText(P::kCountry, "Deutschland");
    pickText(P::kOperator, "O2");
    pickText(P::kSource, "Select Operator");
    EXPECT_EQ(diag_.text(), "");
    EXPECT_EQ(shown(P::kOperator), "O2");
    EXPECT_EQ(g_sSendSet.byOperator, 3);
}

// The bool chooses remote control: true writes 3 into the remote-interval byte, while false keeps
// PlainRecord's 25, which its comment calls off.
class CloseFourG : public ParamPageTest, public testing::WithParamInterface<bool> {};

TEST_P(CloseFourG, DisablesEverythingAndClearsTheFields) {
    const bool remote = GetParam();
    // Channel byte 2 is e-mail. The mail, MMS and APN strings are planted so the test can see
    // which of them the screen clears.
    Image image = PlainRecord(2);
    if (remote) image[off::kRemoteInterval] = 3;
    PutString(image, off::kMailServer, "smtp.example.com");
    PutString(image, off::kMmsUrl, "http://mms");
    PutString(image, off::kApn, "apn.test");
    writeCfg(image);
    open();
    pickText(P::kChannel, "Close 4G");
    // Close 4G writes channel 0 into the record at once, not only on Next Page.
    EXPECT_EQ(g_sSendSet.bySendBy, 0);
    for (int list : {P::kSource, P::kCountry, P::kOperator}) EXPECT_FALSE(d().enabled(list)) << list;
    EXPECT_EQ(shown(P::kCountry), "China");  // contents kept
    // Every edit control on the dialog is disabled, whichever channel it belongs to.
    for (const ui::Control& c : d().controls()) {
        if (c.kind == ui::ControlKind::Edit) {
            EXPECT_FALSE(c.enabled) << c.id;
        }
    }
    for (int id : kMmsFields) EXPECT_EQ(d().text(id), "") << id;
    for (int id : kApnFields) EXPECT_EQ(d().text(id), "") << id;
    // With remote control on, the mail server text stays on screen (though disabled). Without it,
    // the mail server text is emptied with the rest.
    EXPECT_EQ(d().text(P::kMailServer), remote ? "smtp.example.com" : "");
    // Only the screen: the record keeps its values.
    EXPECT_STREQ(g_sSendSet.sSmtpSet.szServer, "smtp.example.com");
    EXPECT_STREQ(g_sSendSet.sSmtpSet.sz3GSmtpApN, "apn.test");
    EXPECT_STREQ(g_sSendSet.sMmsSet.szUrl, "http://mms");
    // The channel handler logs the debug flag, which is 0 here.
    EXPECT_NE(diag_.text().find("DebugFlag = 0\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(ParamPage, CloseFourG, testing::Values(false, true));

// The cloud look reuses the FTP edits for other values. Returning to FTP must reload the record's
// FTP server, user and port, discarding both the text typed before the switch and the text typed
// in the cloud look.
TEST_F(ParamPageTest, FtpCloudFtpShowsTheRecordsFtpValuesAgain) {
    Image image = PlainRecord(3);
    PutString(image, off::kFtpServer, "ftp.example.com");
    PutU32(image, off::kFtpPort, 2121);
    PutString(image, off::kFtpUser, "cam");
    PutString(image, off::kAppKey, "me@example.com");
    writeCfg(image);
    open();
    typeOver(P::kFtpServer, "typed.example.com");
    typeOver(P::kFtpUser, "someone");

    pickText(P::kChannel, "Camera Cloud System");
    // s_eFtpEditUse is the global flag set while the FTP edits carry cloud values. The next test
    // shows that only FTP clears it.
    EXPECT_TRUE(s_eFtpEditUse);
    EXPECT_EQ(d().text(P::kFtpGroup), "Camera Cloud System Parameters");
    EXPECT_EQ(d().text(P::kFtpServer), "me@example.com");
    // The directory group is hidden in the cloud look.
    EXPECT_FALSE(d().visible(P::kDirGroup));
    typeOver(P::kFtpServer, "other@example.com");

    pickText(P::kChannel, "FTP");
    EXPECT_FALSE(s_eFtpEditUse);
    EXPECT_EQ(d().text(P::kFtpGroup), "FTP Settings");
    EXPECT_EQ(d().text(P::kFtpServerLabel), "Server");
    EXPECT_EQ(d().text(P::kFtpPortLabel), "Port");
    EXPECT_EQ(d().text(P::kFtpUserLabel), "User Name");
    EXPECT_EQ(d().text(P::kFtpPasswordLabel), "Password");
    EXPECT_EQ(d().text(P::kFtpServer), "ftp.example.com");
    EXPECT_EQ(d().text(P::kFtpUser), "cam");
    EXPECT_EQ(d().text(P::kFtpPort), "2121");
    // The FTP look also brings back the directory group, the masked password, the unmasked port
    // and the 60-character server limit.
    EXPECT_TRUE(d().visible(P::kDirGroup));
    EXPECT_TRUE(d().visible(P::kFtpPassword));
    EXPECT_TRUE(d().control(P::kFtpPassword).masked);
    EXPECT_FALSE(d().control(P::kFtpPort).masked);
    EXPECT_EQ(d().control(P::kFtpServer).limit, 60);
}

// Picking Email after the cloud channel keeps the cloud flag and caption and only locks the FTP
// edits. Only picking FTP undoes the cloud look.
TEST_F(ParamPageTest, TheCloudLookKeepsWhenAnotherChannelIsChosen) {
    open();
    pickText(P::kChannel, "Camera Cloud System");
    pickText(P::kChannel, "Email");
    EXPECT_TRUE(s_eFtpEditUse);
    EXPECT_EQ(d().text(P::kFtpGroup), "Camera Cloud System Parameters");
    EXPECT_FALSE(d().enabled(P::kFtpServer));
}

// Describes one typing case: the channel to pick first, the field id, the keys typed, and the text
// the field must hold afterwards.
struct FilterCase {
    const char* channel;
    int field;
    const char* typed;
    const char* kept;
    // Gives each case a short name in gtest output instead of a byte dump of the struct.
    friend void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.channel << " field " << c.field; }
};

class TypedText : public ParamPageTest, public testing::WithParamInterface<FilterCase> {};

// The field is emptied and then typed key by key, so each rejected key is dropped as it arrives,
// not when the page is left.
TEST_P(TypedText, DigitFieldsDropOtherCharactersAtOnce) {
    const FilterCase& c = GetParam();
    open();
    pickText(P::kChannel, c.channel);
    d().replace(c.field, "");
    d().type(c.field, c.typed);
    EXPECT_EQ(d().text(c.field), c.kept);
}

// Filtering depends on the channel's look, not only on the field. The FTP user edit accepts any
// character in FTP but only digits in the cloud look, where "+86 138-0000" keeps 861380000, while
// the port edit takes letters there.
INSTANTIATE_TEST_SUITE_P(
    ParamPage, TypedText,
    testing::Values(FilterCase{"Email", P::kMailPort, "2x5", "25"},
                    FilterCase{"Email", P::kMailPort, "a-1 2", "12"},
                    FilterCase{"FTP", P::kFtpPort, "2x1", "21"},
                    FilterCase{"FTP", P::kFtpUser, "cam-01", "cam-01"},
                    // In the cloud look the port field is the login password
                    // and the user name field the SIM card number.
                    FilterCase{"Camera Cloud System", P::kFtpPort, "pa55-word", "pa55-word"},
                    FilterCase{"Camera Cloud System", P::kFtpUser, "+86 138-0000", "861380000"}));

// Start from "25" with the caret between the digits. The rejected "x" must leave the caret at 1,
// so the next "8" lands there and gives "285" rather than "258".
TEST_F(ParamPageTest, ALetterInTheMailPortGoesAndTheCaretStaysThere) {
    open();
    d().replace(P::kMailPort, "2");
    d().type(P::kMailPort, "5");
    d().setCaret(P::kMailPort, 1);
    d().type(P::kMailPort, "x");
    EXPECT_EQ(d().text(P::kMailPort), "25");
    EXPECT_EQ(d().caret(P::kMailPort), 1);
    d().type(P::kMailPort, "8");
    EXPECT_EQ(d().text(P::kMailPort), "285");
}

// Each edit of the address copies the whole text into the account, "cam@ex" then "cam@e". Emptying
// the address leaves the last copy in place, and the account itself ignores typed keys.
TEST_F(ParamPageTest, EmailAddressMirrorsIntoTheAccount) {
    open();
    typeOver(P::kMailAddress, "cam@ex");
    EXPECT_EQ(d().text(P::kMailAccount), "cam@ex");
    d().backspace(P::kMailAddress);
    EXPECT_EQ(d().text(P::kMailAccount), "cam@e");
    d().replace(P::kMailAddress, "");
    EXPECT_EQ(d().text(P::kMailAccount), "cam@e");
    // The account cannot be typed into.
    d().type(P::kMailAccount, "x");
    EXPECT_EQ(d().text(P::kMailAccount), "cam@e");
}

// The cloud look caps the registered mail at 32 characters and the SIM number at 16. Back in FTP,
// the same server edit takes all 60 again.
TEST_F(ParamPageTest, RegisteredMailStopsAtThirtyTwoCharacters) {
    open();
    pickText(P::kChannel, "Camera Cloud System");
    typeOver(P::kFtpServer, std::string(60, 'm'));
    EXPECT_EQ(d().text(P::kFtpServer), std::string(32, 'm'));
    typeOver(P::kFtpUser, std::string(20, '1'));
    EXPECT_EQ(d().text(P::kFtpUser), std::string(16, '1'));
    pickText(P::kChannel, "FTP");
    typeOver(P::kFtpServer, std::string(60, 'f'));
    EXPECT_EQ(d().text(P::kFtpServer), std::string(60, 'f'));
}

// Specify writes directory type 1 and unlocks the directory edit, which holds "/". Root writes 0,
// locks the edit, and puts "/" back on screen and in szFtpDir, so the typed "/up" is lost.
TEST_F(ParamPageTest, DirectoryTypeEnablesTheDirectory) {
    open();
    pickText(P::kChannel, "FTP");
    pickText(P::kDirType, "Specify");
    EXPECT_EQ(g_sSendSet.sFtpSet.iFtpDirType, 1);
    EXPECT_TRUE(d().enabled(P::kDir));
    EXPECT_EQ(d().text(P::kDir), "/");
    typeOver(P::kDir, "/up");
    pickText(P::kDirType, "Root");
    EXPECT_EQ(g_sSendSet.sFtpSet.iFtpDirType, 0);
    EXPECT_FALSE(d().enabled(P::kDir));
    EXPECT_EQ(d().text(P::kDir), "/");
    EXPECT_STREQ(g_sSendSet.sFtpSet.szFtpDir, "/");
}

// g_bCommandBox together with remote interval 1 (remote on) locks all mail edits on opening. Once
// the flag is cleared, picking FTP recomputes the states: the server unlocks, while the account
// stays locked as the address's mirror.
TEST_F(ParamPageTest, CommandBoxKeepsTheMailFieldsOffWithRemoteControl) {
    g_bCommandBox = true;
    Image image = PlainRecord(3);
    image[off::kRemoteInterval] = 1;
    writeCfg(image);
    open();
    for (int id : kMailFields) EXPECT_FALSE(d().enabled(id)) << id;
    g_bCommandBox = false;
    pickText(P::kChannel, "FTP");
    EXPECT_TRUE(d().enabled(P::kMailServer));
    EXPECT_FALSE(d().enabled(P::kMailAccount));
}

// Closing the window leaves the record byte-identical to the working copy. Reopening shows the
// country and operator picked before closing, because picks reach the record at once, while the
// typed mail server never reached it.
TEST_F(ParamPageTest, CloseAndReopenShowsTheRecordAsLeft) {
    open();
    pickText(P::kCountry, "Deutschland");
    pickText(P::kOperator, "E-Plus");
    typeOver(P::kMailServer, "typed.but.not.stored");
    close();
    EXPECT_EQ(std::memcmp(&g_sSendSetCopy, &g_sSendSet, sizeof g_sSendSet), 0);

    open();
    EXPECT_EQ(shown(P::kCountry), "Deutschland");
    EXPECT_EQ(shown(P::kOperator), "E-Plus");
    ExpectApnOf(2, 2);
    ExpectMmsOf(2, 2);
    // E-Plus is operator index 2 of Deutschland, so row (2, 2) is in the record and in the APN
    // edit.
    EXPECT_EQ(d().text(P::kApn), OperatorApnOf(2, 2).apn);
    EXPECT_EQ(d().text(P::kMailServer), "");
}

}  // namespace
}  // namespace param_test

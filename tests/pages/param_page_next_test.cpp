// "Next Page": which fields reach the record, at which offsets and widths,
// and the working copy that hands the record to the Send page.
#include <ostream>

#include "generation/generate.h"
#include "pages/field_text.h"
#include "param_page_fixture.h"
#include "text/generate_texts.h"
#include "pages/four_g_state.h"

namespace param_test {
namespace {

// In e-mail with manual input, every typed access-point and mail value must reach the record on
// Next Page, at the CFG.BIN offsets given in the fixture.
TEST_F(ParamPageTest, EmailWithManualInputStoresTheTypedAccount) {
    open();
    pickText(P::kSource, "Manual Input");
    typeOver(P::kApn, "internet.example");
    typeOver(P::kApnAccount, "user");
    typeOver(P::kApnPassword, "pw");
    typeOver(P::kMailServer, "smtp.example.com");
    typeOver(P::kMailPort, "587");
    typeOver(P::kMailAddress, "cam@example.com");
    typeOver(P::kMailPassword, "secret");
    diag_.clear();
    next();

    // record() copies the first 1320 bytes of g_sSendSet, so fields are checked as the file
    // layout, not through struct members.
    const Image r = record();
    // The channel is stored as plain 2, without the 0x80 bit that PlainRecord sets in images it
    // writes.
    EXPECT_EQ(r[off::kSendBy], 2);
    EXPECT_EQ(r[off::kCountry], 43);
    EXPECT_EQ(r[off::kStructFlag], 22);
    // Each width is the whole field size: 61 bytes for the APN and server, 49 for addresses, 33
    // for accounts and passwords. stringAt stops at the first zero byte within that width.
    EXPECT_EQ(stringAt(off::kApn, 61), "internet.example");
    EXPECT_EQ(stringAt(off::kApnAccount, 33), "user");
    EXPECT_EQ(stringAt(off::kApnPassword, 33), "pw");
    EXPECT_EQ(stringAt(off::kMailServer, 61), "smtp.example.com");
    EXPECT_EQ(u32At(off::kMailPort), 587u);
    EXPECT_EQ(stringAt(off::kMailAddress, 49), "cam@example.com");
    // The mail user slot holds the address because the account edit mirrors it.
    EXPECT_EQ(stringAt(off::kMailUser, 49), "cam@example.com");
    EXPECT_EQ(stringAt(off::kMailPassword, 33), "secret");
    // Every byte from the MMS URL to the end of the 33-byte MMS password is zero, because manual
    // input emptied those fields and they were stored empty.
    for (std::size_t i = off::kMmsUrl; i < off::kMmsPassword + 33; ++i) EXPECT_EQ(r[i], 0) << i;
    // The FTP port keeps 21 from the default record even though the channel is e-mail.
    EXPECT_EQ(u32At(off::kFtpPort), 21u);
    // After Next Page, the working copy equals the record in all 1320 bytes.
    EXPECT_EQ(record(g_sSendSetCopy), r);
    // The log text is pinned exactly and in this order, so changing any of these lines, including
    // the FTP line's server text, breaks this check.
    EXPECT_EQ(diag_.text(),
              "g_sSendSet.byRemoteSwitch=0\n"
              "** szServer:smtp.example.com\n"
              ":: NEXT_PAGE, OperatorCountry=43, uwMaxSendImgNum=0\n"
              ":: NEXT_PAGE, FTP Server=smtp.example.com, FTP Port=21\n");
}

// With Select Operator, Next Page reloads the row from the table using the chosen indices: Korea
// is 42 and LG U+ is 1.
TEST_F(ParamPageTest, SelectOperatorReloadsTheTableRowOnNextPage) {
    open();
    pickText(P::kCountry, "Korea");
    pickText(P::kOperator, "LG U+");
    diag_.clear();
    next();
    // rfind with position 0 only matches at the start, so this line must be the first one logged.
    EXPECT_EQ(diag_.text().rfind("lCountrySel = 42, lrOperatorIndex = 1\n", 0), 0u);
    EXPECT_EQ(stringAt(off::kApn, 61), OperatorApnOf(42, 1).apn);
    EXPECT_EQ(stringAt(off::kMmsUrl, 61), OperatorMmsOf(42, 1).url);
    // The MMS port of row (42, 1) is expected to be empty in its 9-byte field.
    EXPECT_EQ(stringAt(off::kMmsPort, 9), "");
}

// Describes one width case: count keys of typed go into field, and then size bytes at offset must
// hold stored leading copies followed only by zeros.
struct WidthCase {
    const char* channel;
    bool manual;  // access-point fields take typing only in manual mode
    int field;
    char typed;
    int count;
    std::size_t offset;
    std::size_t size;
    std::size_t stored;
    friend void PrintTo(const WidthCase& c, std::ostream* os) {
        *os << c.channel << " field " << c.field << " x" << c.count;
    }
};

class StoredWidth : public ParamPageTest, public testing::WithParamInterface<WidthCase> {};

// The edit must accept all count keys (checked by the ASSERT). The cut happens only when Next Page
// stores the text.
TEST_P(StoredWidth, OnlyTheLeadingCharactersAreTaken) {
    const WidthCase& c = GetParam();
    open();
    pickText(P::kChannel, c.channel);
    if (c.manual) pickText(P::kSource, "Manual Input");
    // The directory edit is unlocked only with Specify.
    if (c.field == P::kDir) pickText(P::kDirType, "Specify");
    typeOver(c.field, std::string(static_cast<std::size_t>(c.count), c.typed));
    ASSERT_EQ(d().text(c.field).size(), static_cast<std::size_t>(c.count)) << "the field's typing limit";
    next();
    EXPECT_EQ(stringAt(c.offset, c.size), std::string(c.stored, c.typed));
    for (std::size_t i = c.offset + c.stored; i < c.offset + c.size; ++i) EXPECT_EQ(record()[i], 0) << i;
}

// The stored counts are pinned per field. The FTP server keeps 59 of 60 characters in 61 bytes,
// while the mail server keeps all 60. The FTP user keeps 43 of 48 in 49 bytes. The SIM number
// keeps 15 of 16 in 19 bytes.
INSTANTIATE_TEST_SUITE_P(
    ParamPage, StoredWidth,
    testing::Values(WidthCase{"FTP", false, P::kFtpUser, 'u', 48, off::kFtpUser, 49, 43},
                    WidthCase{"FTP", false, P::kFtpServer, 's', 60, off::kFtpServer, 61, 59},
                    WidthCase{"FTP", false, P::kFtpPassword, 'p', 32, off::kFtpPassword, 33, 31},
                    WidthCase{"FTP", false, P::kDir, 'd', 32, off::kFtpDir, 33, 31},
                    WidthCase{"FTP", true, P::kApn, 'a', 60, off::kApn, 61, 59},
                    WidthCase{"Camera Cloud System", true, P::kApnAccount, 'c', 32, off::kApnAccount, 33, 31},
                    WidthCase{"Camera Cloud System", false, P::kFtpServer, 'k', 32, off::kAppKey, 33, 32},
                    WidthCase{"Camera Cloud System", false, P::kFtpPort, 'w', 32, off::kAppSecret, 33, 32},
                    WidthCase{"Camera Cloud System", false, P::kFtpUser, '7', 16, off::kSimNum, 19, 15},
                    WidthCase{"Email", true, P::kApnPassword, 'q', 32, off::kApnPassword, 33, 31},
                    WidthCase{"Email", false, P::kMailServer, 'm', 60, off::kMailServer, 61, 60},
                    WidthCase{"Email", false, P::kMailAddress, 'e', 48, off::kMailAddress, 49, 48},
                    WidthCase{"Email", false, P::kMailPassword, 'x', 32, off::kMailPassword, 33, 32}));

// In the FTP channel, Next Page stores server, port, user, password, directory type and directory.
// With remote control on, it also stores the mail server.
TEST_F(ParamPageTest, FtpStoresItsFieldsAndTheDirectory) {
    Image image = PlainRecord(3);
    image[off::kRemoteInterval] = 2;  // remote control on: the mail account is read too
    writeCfg(image);
    open();
    typeOver(P::kFtpServer, "ftp.example.com");
    typeOver(P::kFtpPort, "2121");
    typeOver(P::kFtpUser, "cam");
    typeOver(P::kFtpPassword, "pw");
    pickText(P::kDirType, "Specify");
    typeOver(P::kDir, "/up");
    typeOver(P::kMailServer, "smtp.example.com");
    diag_.clear();
    next();
    EXPECT_EQ(record()[off::kSendBy], 3);
    EXPECT_EQ(stringAt(off::kFtpServer, 61), "ftp.example.com");
    // The port is read from four bytes low byte first, as PutU32 writes it.
    EXPECT_EQ(u32At(off::kFtpPort), 2121u);
    EXPECT_EQ(stringAt(off::kFtpUser, 49), "cam");
    EXPECT_EQ(stringAt(off::kFtpPassword, 33), "pw");
    // Directory type is a four-byte value, 1 for Specify.
    EXPECT_EQ(u32At(off::kFtpDirType), 1u);
    EXPECT_EQ(stringAt(off::kFtpDir, 33), "/up");
    EXPECT_EQ(stringAt(off::kMailServer, 61), "smtp.example.com");
    // The remote switch is logged as 1 from interval 2, followed by the mail server that was read.
    EXPECT_NE(diag_.text().find("g_sSendSet.byRemoteSwitch=1\n** szServer:smtp.example.com\n"),
              std::string::npos);
    EXPECT_NE(diag_.text().find(":: NEXT_PAGE, FTP Server=smtp.example.com, FTP Port=2121\n"),
              std::string::npos);
}

// The cloud channel stores its three edits as app key, app secret and SIM number. The FTP server
// planted in CFG.BIN stays untouched.
TEST_F(ParamPageTest, CloudStoresTheAccountAndLeavesTheFtpFields) {
    Image image = PlainRecord(3);
    PutString(image, off::kFtpServer, "ftp.example.com");
    writeCfg(image);
    open();
    pickText(P::kChannel, "Camera Cloud System");
    typeOver(P::kFtpServer, "me@example.com");
    typeOver(P::kFtpPort, "s3cret!");
    typeOver(P::kFtpUser, "13800000000");
    next();
    EXPECT_EQ(record()[off::kSendBy], 4);
    EXPECT_EQ(stringAt(off::kAppKey, 33), "me@example.com");
    EXPECT_EQ(stringAt(off::kAppSecret, 33), "s3cret!");
    EXPECT_EQ(stringAt(off::kSimNum, 19), "13800000000");
    EXPECT_EQ(stringAt(off::kFtpServer, 61), "ftp.example.com");
    // The factory switch was not used, so the debug flag stays 0 and no debug URL line is logged.
    EXPECT_EQ(record()[off::kDebugFlag], 0);
    EXPECT_EQ(diag_.text().find("*DebugUrl"), std::string::npos);
}

// A cleared port field is port 0, which Generate refuses with the port
// message; only an account whose fields the page does not show keeps its
// stored port.
TEST_F(ParamPageTest, AClearedPortIsPortZeroAndGenerateAsksForIt) {
    // An e-mail record that carries both a mail port (465) and an FTP port (2121), so the test can
    // see which one each pass overwrites.
    Image image = PlainRecord(2);
    PutString(image, off::kMailServer, "smtp.example.com");
    PutU32(image, off::kMailPort, 465);
    PutString(image, off::kFtpServer, "ftp.example.com");
    PutU32(image, off::kFtpPort, 2121);
    writeCfg(image);
    open();
    // The empty port text is stored as 0, and CheckMailAccount then returns the address of the
    // mail-port message.
    d().replace(P::kMailPort, "");
    next();
    EXPECT_EQ(u32At(off::kMailPort), 0u);
    EXPECT_EQ(CheckMailAccount(g_sSendSet.sSmtpSet), &txt::kGenMailPort);

    g_bParamFirstOpen = true;  // a new start: the page reads CFG.BIN again
    open();
    pickText(P::kChannel, "FTP");
    // The fresh read from CFG.BIN brings back 2121, which this pass then clears.
    EXPECT_EQ(d().text(P::kFtpPort), "2121");
    d().replace(P::kFtpPort, "");
    next();
    EXPECT_EQ(u32At(off::kFtpPort), 0u);
    EXPECT_EQ(CheckFtpAccount(g_sSendSet.sFtpSet), &txt::kGenFtpPort);
    // Leaving e-mail without remote control does not read the mail port.
    EXPECT_EQ(u32At(off::kMailPort), 465u);
}

// A port text gives its leading digits (letters after them, as a text
// from outside the typing filter may have, are left out); a text that does
// not start with a digit is no port, which the page reads as port 0.
TEST_F(ParamPageTest, APortTextReadsItsLeadingDigits) {
    // PortNumber gives the value of the leading digits, or nullopt when the text does not start
    // with a digit, including the empty text.
    EXPECT_EQ(PortNumber("587abc"), 587);
    EXPECT_EQ(PortNumber("x25"), std::nullopt);
    EXPECT_EQ(PortNumber(""), std::nullopt);
    // setText skips the typing filter. "0025" stores 25, "8x" stores 8, and the empty text stores
    // 0 through the nullopt case.
    for (const auto& [text, port] : {std::pair{"0025", 25u}, std::pair{"", 0u}, std::pair{"8x", 8u}}) {
        SCOPED_TRACE(text);
        // Each pass opens a new page, so the previous pass's port does not carry over.
        open();
        d().setText(P::kMailPort, text);
        next();
        EXPECT_EQ(u32At(off::kMailPort), port);
    }
}

// Close 4G without remote control changes only two things on Next Page: the channel byte becomes
// 0, and the APN and MMS fields are rewritten from table row (2, 1). "stale.apn" is replaced, and
// the mail and FTP servers stay as read.
TEST_F(ParamPageTest, CloseFourGWithoutRemoteControlOnlyReloadsTheOperatorRow) {
    Image image = PlainRecord(2);
    image[off::kCountry] = 2;
    image[off::kOperator] = 1;
    PutString(image, off::kApn, "stale.apn");
    PutString(image, off::kMailServer, "smtp.example.com");
    PutString(image, off::kFtpServer, "ftp.example.com");
    writeCfg(image);
    open();
    // The snapshot is taken after opening, so it already holds whatever the open step changed.
    SendSet expected = g_sSendSet;
    pickText(P::kChannel, "Close 4G");
    next();
    expected.bySendBy = 0;
    const OperatorApn apn = OperatorApnOf(2, 1);
    const OperatorMms mms = OperatorMmsOf(2, 1);
    // The whole array is zeroed before copying, so the bytes after the terminator match the
    // record's zero padding.
    auto put = [](auto& field, const char* text) {
        std::memset(field, 0, sizeof field);
        std::strcpy(field, text);
    };
    put(expected.sSmtpSet.sz3GSmtpApN, apn.apn);
    put(expected.sSmtpSet.sz3GSmtpAccount, apn.account);
    put(expected.sSmtpSet.sz3GSmtpPassword, apn.password);
    put(expected.sMmsSet.szUrl, mms.url);
    put(expected.sMmsSet.szApn, mms.apn);
    put(expected.sMmsSet.szGateway, mms.gateway);
    put(expected.sMmsSet.szPort, mms.port);
    put(expected.sMmsSet.szAccount, mms.account);
    put(expected.sMmsSet.szPassword, mms.password);
    // Comparing whole 1320-byte images makes any other changed byte fail the test.
    EXPECT_EQ(record(), record(expected));
}

// Regression: typed text is counted in characters but the record holds
// bytes; 32 Chinese characters overflowed a 33-byte field.
TEST_F(ParamPageTest, MultiByteTextNeverOverflowsItsField) {
    // 32 characters are typed into a 33-byte field.
    open();
    pickText(P::kSource, "Manual Input");
    std::string wide;
    for (int i = 0; i < 32; ++i) wide += "密";
    // The edit counts characters, so all 32 three-byte characters fit its 32-character limit.
    typeOver(P::kApnPassword, wide);
    typeOver(P::kMailServer, "smtp.example.com");
    next();
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += "密";
    // Only whole characters are stored. Ten three-byte characters fill 30 bytes, and the byte at
    // +30 is the terminator, so no character is cut and the field does not overflow.
    EXPECT_EQ(stringAt(off::kApnPassword, 33), ten);
    EXPECT_EQ(record()[off::kApnPassword + 30], 0);
    // The mail server field follows the APN password in the record, and it must come through
    // intact.
    EXPECT_EQ(stringAt(off::kMailServer, 61), "smtp.example.com");
}

// The factory test switch is never shown to the user; a factory build that
// shows it gets the debug server fields of the cloud channel.
TEST_F(ParamPageTest, ForcedFactoryTestStoresTheDebugServer) {
    // The switch is hidden and disabled on opening, so the test makes it visible and enabled
    // directly on the dialog before clicking it.
    open();
    pickText(P::kChannel, "Camera Cloud System");
    d().setVisible(P::kFactorySwitch, true);
    d().setEnabled(P::kFactorySwitch, true);
    d().click(P::kFactorySwitch);
    // Clicking it sets the debug flag to 1 and turns the directory group into a factory group: the
    // password edit becomes an unmasked URL, the port label appears, the directory type is hidden,
    // and the directory edit is unlocked.
    EXPECT_EQ(g_sSendSet.byDebugFlag, 1);
    EXPECT_EQ(d().text(P::kDirGroup), "FactoryTest");
    EXPECT_EQ(d().text(P::kFtpPasswordLabel), "URL");
    EXPECT_TRUE(d().visible(P::kFtpPassword));
    EXPECT_FALSE(d().control(P::kFtpPassword).masked);
    EXPECT_TRUE(d().visible(P::kFactoryPortLabel));
    EXPECT_FALSE(d().visible(P::kDirType));
    EXPECT_TRUE(d().enabled(P::kDir));

    // Another channel switches it off again.
    pickText(P::kChannel, "FTP");
    // The log records the flag as 1, as it stood when FTP was picked and before it was cleared.
    EXPECT_NE(diag_.text().find("DebugFlag = 1\n"), std::string::npos);
    EXPECT_EQ(g_sSendSet.byDebugFlag, 0);
    EXPECT_FALSE(d().checked(P::kFactorySwitch));
    EXPECT_EQ(d().text(P::kDirGroup), "Upload to FTP directory (must exist)");
    EXPECT_EQ(d().text(P::kFtpPasswordLabel), "Password");
    EXPECT_FALSE(d().visible(P::kFactoryPortLabel));
    // The directory edit gets its 32-character limit back.
    EXPECT_EQ(d().control(P::kDir).limit, 32);

    pickText(P::kChannel, "Camera Cloud System");
    d().click(P::kFactorySwitch);
    typeOver(P::kFtpPassword, "debug.example.com");
    typeOver(P::kDir, "80a81");
    // In the factory look the directory edit takes digits only, so "80a81" keeps 8081.
    EXPECT_EQ(d().text(P::kDir), "8081");
    diag_.clear();
    next();
    EXPECT_EQ(record()[off::kDebugFlag], 1);
    // The debug port is two bytes, low byte first, at 1256: 8081 is 0x1F91, so the bytes are 0x91
    // then 0x1F. The URL follows at 1258 in 61 bytes.
    EXPECT_EQ(record()[1256] | (record()[1257] << 8), 8081);
    EXPECT_EQ(stringAt(1258, 61), "debug.example.com");
    EXPECT_NE(diag_.text().find("*DebugUrl:debug.example.com\r\n*DebugPort:8081\r\n"), std::string::npos);
}

}  // namespace
}  // namespace param_test

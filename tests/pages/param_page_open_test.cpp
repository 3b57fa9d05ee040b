// Opening the Parameter page: CFG.BIN or the default record on the first
// opening, the working copy afterwards, and how each channel is shown.
#include <ostream>

#include "param_page_fixture.h"
#include "text/language.h"
#include "ui/interface_language.h"
#include "pages/four_g_state.h"

namespace param_test {
namespace {

const int kMmsFields[] = {P::kMmsUrl,  P::kMmsApn,     P::kMmsGateway,
                          P::kMmsPort, P::kMmsAccount, P::kMmsPassword};
const int kApnFields[] = {P::kApn, P::kApnAccount, P::kApnPassword};
// The FTP edits and directory controls are all locked while the page opens on e-mail.
const int kFtpFields[] = {P::kFtpServer, P::kFtpPort, P::kFtpUser, P::kFtpPassword, P::kDirType, P::kDir};

// The fresh save directory has no CFG.BIN, so the page starts from the default record and shows
// the first country and the first of its three operators.
TEST_F(ParamPageTest, WithoutCfgBinOpensOnEmailWithTheFirstCountryAndOperator) {
    open();
    EXPECT_EQ(d().title(), "4G Parameter Settings");
    EXPECT_EQ(d().control(P::kChannel).entries,
              (std::vector<std::string>{"Close 4G", "Email", "FTP", "Camera Cloud System"}));
    EXPECT_EQ(shown(P::kChannel), "Email");
    EXPECT_EQ(shown(P::kSource), "Select Operator");
    EXPECT_EQ(shown(P::kCountry), "China");
    EXPECT_EQ(d().count(P::kCountry), 43);
    EXPECT_EQ(shown(P::kOperator), "China Unicom");
    EXPECT_EQ(d().count(P::kOperator), 3);
    // The default record, shown as e-mail but still channel 1 until stored.
    EXPECT_EQ(g_sSendSet.bySendBy, 2);
    // Structure flag 22 and remote interval 25 come from the default record.
    EXPECT_EQ(g_sSendSet.uwStructFlag, 22);
    EXPECT_EQ(g_sSendSet.byRemoteInterval, 25);
    // The first opening clears g_bParamFirstOpen, so later openings restore from the working copy
    // instead.
    EXPECT_FALSE(g_bParamFirstOpen);
    EXPECT_FALSE(s_eFtpEditUse);
    EXPECT_NE(diag_.text().find("#\t bySendBy=1, byOperatorCountry=0 \t#\n"), std::string::npos);
    EXPECT_NE(diag_.text().find("## s_eFtpEditUse = 0 ##\n"), std::string::npos);

    // Operator table values: shown masked, not editable.
    for (int id : kApnFields) {
        EXPECT_FALSE(d().enabled(id)) << id;
        EXPECT_TRUE(d().control(id).masked) << id;
    }
    for (int id : kMmsFields) {
        EXPECT_FALSE(d().enabled(id)) << id;
        EXPECT_TRUE(d().control(id).masked) << id;
    }
    EXPECT_EQ(d().text(P::kApn), g_sSendSet.sSmtpSet.sz3GSmtpApN);
    // The mail edits other than the account are unlocked because the shown channel is e-mail.
    for (int id : {P::kMailServer, P::kMailPort, P::kMailAddress, P::kMailPassword})
        EXPECT_TRUE(d().enabled(id)) << id;
    // The account and its label stay locked, because the account is only filled by mirroring the
    // address.
    EXPECT_FALSE(d().enabled(P::kMailAccount));
    EXPECT_FALSE(d().enabled(P::kMailAccountLabel));
    EXPECT_TRUE(d().control(P::kMailPassword).masked);
    for (int id : kFtpFields) EXPECT_FALSE(d().enabled(id)) << id;

    // The MMS bearer is fixed at APN and locked, and the language list and factory switch are
    // hidden.
    EXPECT_EQ(shown(P::kMmsBearer), "APN");
    EXPECT_FALSE(d().enabled(P::kMmsBearer));
    EXPECT_FALSE(d().visible(P::kLanguage));
    EXPECT_FALSE(d().visible(P::kFactorySwitch));
    EXPECT_FALSE(d().enabled(P::kFactorySwitch));
    EXPECT_FALSE(d().checked(P::kFactorySwitch));

    // FTP shows the default record's values: port 21, directory "/" and type Root. Root keeps the
    // directory edit locked.
    pickText(P::kChannel, "FTP");
    EXPECT_EQ(d().text(P::kFtpPort), "21");
    EXPECT_EQ(d().text(P::kDir), "/");
    EXPECT_EQ(shown(P::kDirType), "Root");
    EXPECT_FALSE(d().enabled(P::kDir));
    EXPECT_TRUE(d().enabled(P::kFtpServer));
    EXPECT_FALSE(d().control(P::kFtpPort).masked);
    EXPECT_TRUE(d().control(P::kFtpPassword).masked);
}

// Channel 1 has no entry in the channel list, so the page shows e-mail and Next Page writes 2 to
// both the record and the working copy. The debug flag read from the file is cleared when the page
// opens.
TEST_F(ParamPageTest, MmsChannelFromCfgBinOpensOnEmailAndIsStoredAsEmail) {
    Image image = PlainRecord(1);
    PutString(image, off::kMailServer, "smtp.example.com");
    PutU32(image, off::kMailPort, 465);
    PutString(image, off::kMailAddress, "cam@example.com");
    PutString(image, off::kMailUser, "login");
    image[off::kDebugFlag] = 1;
    writeCfg(image);
    open();
    EXPECT_EQ(shown(P::kChannel), "Email");
    EXPECT_EQ(d().text(P::kMailServer), "smtp.example.com");
    EXPECT_EQ(d().text(P::kMailPort), "465");
    EXPECT_EQ(d().text(P::kMailAddress), "cam@example.com");
    EXPECT_EQ(d().text(P::kMailAccount), "login");  // the record's, not the mirrored address
    EXPECT_EQ(g_sSendSet.byDebugFlag, 0);
    next();
    EXPECT_EQ(record()[off::kSendBy], 2);
    EXPECT_EQ(record(g_sSendSetCopy)[off::kSendBy], 2);
    EXPECT_EQ(record()[off::kDebugFlag], 0);
}

// Directory type 1 from the file opens as Specify with the directory edit unlocked. The FTP look
// sets the server limit to 60 and the user limit to 48.
TEST_F(ParamPageTest, FtpRecordOpensInTheFtpLook) {
    Image image = PlainRecord(3);
    PutString(image, off::kFtpServer, "ftp.example.com");
    PutU32(image, off::kFtpPort, 2121);
    PutString(image, off::kFtpUser, "cam");
    PutString(image, off::kFtpPassword, "pw");
    PutU32(image, off::kFtpDirType, 1);
    PutString(image, off::kFtpDir, "/pics");
    writeCfg(image);
    open();
    EXPECT_EQ(shown(P::kChannel), "FTP");
    EXPECT_EQ(d().text(P::kFtpGroup), "FTP Settings");
    EXPECT_EQ(d().text(P::kFtpServer), "ftp.example.com");
    EXPECT_EQ(d().text(P::kFtpPort), "2121");
    EXPECT_EQ(d().text(P::kFtpUser), "cam");
    EXPECT_EQ(d().text(P::kFtpPassword), "pw");
    EXPECT_EQ(shown(P::kDirType), "Specify");
    EXPECT_EQ(d().text(P::kDir), "/pics");
    EXPECT_TRUE(d().enabled(P::kDir));
    EXPECT_EQ(d().control(P::kFtpServer).limit, 60);
    EXPECT_EQ(d().control(P::kFtpUser).limit, 48);
    // Mail fields only with remote control on.
    EXPECT_FALSE(d().enabled(P::kMailServer));
    // The channel and debug flag read from the file are logged with a "\r\n" ending.
    EXPECT_NE(diag_.text().find("~~~SendBy=3, DebugFlag=0~~~\r\n"), std::string::npos);
}

// A cloud record sets s_eFtpEditUse while opening and relabels the FTP edits. The password and all
// directory controls are hidden.
TEST_F(ParamPageTest, CloudRecordOpensInTheCloudLook) {
    Image image = PlainRecord(4);
    PutString(image, off::kAppKey, "me@example.com");
    PutString(image, off::kAppSecret, "secret");
    PutString(image, off::kSimNum, "13800000000");
    writeCfg(image);
    open();
    EXPECT_TRUE(s_eFtpEditUse);
    EXPECT_EQ(shown(P::kChannel), "Camera Cloud System");
    EXPECT_EQ(d().text(P::kFtpGroup), "Camera Cloud System Parameters");
    EXPECT_EQ(d().text(P::kFtpServerLabel), "Registered mail");
    EXPECT_EQ(d().text(P::kFtpPortLabel), "Login Password");
    EXPECT_EQ(d().text(P::kFtpUserLabel), "SIM card phone number");
    EXPECT_EQ(d().text(P::kFtpServer), "me@example.com");
    EXPECT_EQ(d().text(P::kFtpPort), "secret");
    EXPECT_TRUE(d().control(P::kFtpPort).masked);
    EXPECT_EQ(d().text(P::kFtpUser), "13800000000");
    EXPECT_EQ(d().control(P::kFtpServer).limit, 32);
    EXPECT_EQ(d().control(P::kFtpPort).limit, 32);
    EXPECT_EQ(d().control(P::kFtpUser).limit, 16);
    for (int id : {P::kFtpPassword, P::kFtpPasswordLabel, P::kDirGroup, P::kDirType, P::kDir}) {
        EXPECT_FALSE(d().visible(id)) << id;
    }
    EXPECT_FALSE(d().enabled(P::kDir));
    EXPECT_NE(diag_.text().find("## s_eFtpEditUse = 1 ##\n"), std::string::npos);
}

TEST_F(ParamPageTest, CloseFourGWithRemoteControlShowsTheMailAccountDisabled) {
    Image image = PlainRecord(0);
    // Channel 0 with remote control on: the mail server and APN are shown from the file, but
    // everything is locked.
    image[off::kRemoteInterval] = 5;  // read back as remote control on
    PutString(image, off::kMailServer, "smtp.example.com");
    PutString(image, off::kApn, "apn.test");
    // Country 43 is the manual-input index, so the page opens in Manual Input with "Others" lists
    // and an unmasked APN.
    image[off::kCountry] = 43;
    writeCfg(image);
    open();
    EXPECT_EQ(shown(P::kChannel), "Close 4G");
    EXPECT_EQ(d().text(P::kMailServer), "smtp.example.com");
    EXPECT_EQ(d().text(P::kApn), "apn.test");
    EXPECT_FALSE(d().enabled(P::kMailServer));
    EXPECT_FALSE(d().enabled(P::kApn));
    EXPECT_FALSE(d().control(P::kApn).masked);  // manual input
    EXPECT_FALSE(d().enabled(P::kSource));
    EXPECT_EQ(shown(P::kSource), "Manual Input");
    EXPECT_EQ(shown(P::kCountry), "Others");
    EXPECT_EQ(shown(P::kOperator), "Others");
}

// Describes one repair case: the country and operator bytes in the file, the indices expected in
// the record after opening, and the texts the two lists must show.
struct RepairCase {
    uint8_t country, op;
    uint8_t wantCountry, wantOp;
    const char* countryShown;
    const char* operatorShown;
    friend void PrintTo(const RepairCase& c, std::ostream* os) { *os << int(c.country) << "/" << int(c.op); }
};

class OperatorRepair : public ParamPageTest, public testing::WithParamInterface<RepairCase> {};

// An index past its list is replaced by 0 while opening, and an index in range is kept.
TEST_P(OperatorRepair, OutOfRangeChoiceOpensOnTheFirstEntry) {
    const RepairCase& c = GetParam();
    Image image = PlainRecord(2);
    image[off::kCountry] = c.country;
    image[off::kOperator] = c.op;
    writeCfg(image);
    open();
    EXPECT_EQ(g_sSendSet.byOperatorCountry, c.wantCountry);
    EXPECT_EQ(g_sSendSet.byOperator, c.wantOp);
    EXPECT_EQ(shown(P::kCountry), c.countryShown);
    EXPECT_EQ(shown(P::kOperator), c.operatorShown);
}

// Country 44 is past the last index (43), so both indices reset, to China and China Unicom.
// Russia's operator 10 is past 0 to 9 and resets, while 9 is kept. "Others" has a single entry, so
// 12 becomes 0.
INSTANTIATE_TEST_SUITE_P(ParamPage, OperatorRepair,
                         testing::Values(RepairCase{44, 0, 0, 0, "China", "China Unicom"},
                                         RepairCase{12, 10, 12, 0, "Russia", "A Mobile"},
                                         RepairCase{12, 9, 12, 9, "Russia", "Velcom"},
                                         RepairCase{43, 12, 43, 0, "Others", "Others"},
                                         // Poland has one operator: slot 3 has no table row.
                                         RepairCase{14, 3, 14, 0, "Poland", "ERA"}));

// g_iLanguage 0 selects the Chinese texts, so list entries, captions and the language list all
// change. Picking manual input by its Chinese name shows the Chinese "Others".
TEST_F(ParamPageTest, ChineseTexts) {
    g_iLanguage = 0;
    open();
    EXPECT_EQ(d().title(), "4G参数设置");
    EXPECT_EQ(d().control(P::kChannel).entries,
              (std::vector<std::string>{"关闭4G", "邮件", "FTP", "相机云系统"}));
    EXPECT_EQ(shown(P::kSource), "选择运营商参数");
    EXPECT_EQ(shown(P::kCountry), "中国");
    EXPECT_EQ(shown(P::kOperator), "中国联通");
    EXPECT_EQ(shown(P::kLanguage), "中文");
    EXPECT_EQ(d().text(P::kApnLabel), "APN");
    EXPECT_EQ(d().text(P::kDirGroup), "上传到的FTP目录(必须已存在)");
    EXPECT_EQ(d().text(P::kNext), "下一页");
    pickText(P::kSource, "手动输入");
    EXPECT_EQ(shown(P::kCountry), "其他");
}

// After the first open and close, the working copy is the source for later openings. The test
// rewrites the copy with the FTP channel, server "from.copy" and debug flag 1, and writes a cloud
// CFG.BIN that must be ignored.
TEST_F(ParamPageTest, LaterOpeningsRestoreTheRecordFromTheWorkingCopy) {
    open();
    close();
    SetDefaultSendSet(g_sSendSetCopy);
    g_sSendSetCopy.bySendBy = 3;
    std::strcpy(g_sSendSetCopy.sFtpSet.szServer, "from.copy");
    g_sSendSetCopy.byDebugFlag = 1;
    // A CFG.BIN now in the folder is not read again.
    writeCfg(PlainRecord(4));
    open();
    EXPECT_EQ(shown(P::kChannel), "FTP");
    EXPECT_EQ(d().text(P::kFtpServer), "from.copy");
    // The debug flag is cleared on this opening too, even though the copy held 1.
    EXPECT_EQ(g_sSendSet.byDebugFlag, 0);
}

}  // namespace
}  // namespace param_test

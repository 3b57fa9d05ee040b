/*
 * Checks three commands that only read or list. dump-cfg and dump-menu open a card folder's
 * CFG.BIN or menu.dat and print their store lines on the diagnostic channel, leaving out and err
 * empty, and their exit code follows the read result. operators prints the operator table as CSV
 * in the chosen language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_dat/menu_record.h"
#include "support/csv_rows.h"
#include "tool/tool.h"
#include "tool_fixture.h"

namespace tool_test {
namespace {

using testing_support::WriteAll;

using DumpTest = ToolTest;

TEST_F(DumpTest, DumpCfgPrintsOnlyTheStoreLinesAndExitsByTheReadResult) {
    const auto dir = card();
    const ToolRun missing = RunCli({"dump-cfg", dir.string()});
    EXPECT_EQ(missing.code, kExitFailed);
    EXPECT_NE(missing.diag.find("iGetFileSize = 0\nFile szie != struct size!\n"), std::string::npos) << missing.diag;
    EXPECT_TRUE(missing.out.empty());
    EXPECT_TRUE(missing.err.empty());

    // This is a 1320-byte record, the size the store accepts, and it is zero except for two bytes.
    // Byte 0 set to 0x84 is printed as the app flag set with bySendBy 4. Byte 12 set to 22 passes
    // the flag check, which 23 fails below.
    std::vector<uint8_t> plain(1320, 0);
    plain[0] = 0x84;
    plain[12] = 22;
    WriteEncoded(dir / "CFG.BIN", plain);
    const ToolRun good = RunCli({"dump-cfg", dir.string()});
    EXPECT_EQ(good.code, kExitOk);
    EXPECT_NE(good.diag.find("IF_SEND_BY_APP_SET_FLG=1\ng_sSendSet.bySendBy=4\n"), std::string::npos) << good.diag;
    EXPECT_TRUE(good.out.empty());
    EXPECT_TRUE(good.err.empty());

    plain[12] = 23;
    WriteEncoded(dir / "CFG.BIN", plain);
    const ToolRun wrongFlag = RunCli({"dump-cfg", dir.string()});
    EXPECT_EQ(wrongFlag.code, kExitFailed);
    EXPECT_NE(wrongFlag.diag.find("StructFlag is different!\n"), std::string::npos);
}

TEST_F(DumpTest, DumpMenuReadsAsTheFirstOpeningDoes) {
    const auto dir = card();
    EXPECT_EQ(RunCli({"dump-menu", dir.string()}).code, kExitFailed);

    std::vector<uint8_t> plain(44, 0);
    plain[0] = 1;
    plain[14] = 0xE0;  // a clock: dump-menu has none to compare it with
    plain[15] = 0x07;
    WriteEncoded(dir / "menu.dat", plain);
    const ToolRun run = RunCli({"dump-menu", dir.string()});
    EXPECT_EQ(run.code, kExitOk);
    EXPECT_NE(run.diag.find("CapMode = 1\n"), std::string::npos) << run.diag;

    // This file is one byte short of the 44 the store takes and is written without WriteEncoded,
    // so the read fails.
    WriteAll(dir / "menu.dat", std::vector<uint8_t>(43, 0));
    EXPECT_EQ(RunCli({"dump-menu", dir.string()}).code, kExitFailed);
}

TEST(OperatorsTest, PrintsAHeaderAndOneRowPerOperator) {
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        const ToolRun run = RunCli({"operators", "--lang", language});
        ASSERT_EQ(run.code, kExitOk) << run.err;
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
                  "country_index,country,operator_index,operator,apn,apn_user,apn_password,"
                  "mms_url,mms_apn,mms_gateway,mms_port,mms_user,mms_password");
        std::vector<testing_support::CsvRow> rows;
        std::string error;
        ASSERT_TRUE(testing_support::ParseCsv(run.out, rows, error)) << error;
        ASSERT_FALSE(rows.empty());
        rows.erase(rows.begin());  // the header
        // There are 129 operator rows once the header is removed, and each must have all 13
        // columns. The last row is country 42, operator 2.
        ASSERT_EQ(rows.size(), 129u);
        for (const auto& row : rows) EXPECT_EQ(row.size(), 13u) << row[0];
        EXPECT_EQ(rows.front()[1], std::string(language) == "zh" ? "中国" : "China");
        EXPECT_EQ(rows.front()[3], std::string(language) == "zh" ? "中国联通" : "China Unicom");
        EXPECT_EQ(rows.back()[0], "42");
        EXPECT_EQ(rows.back()[2], "2");
    }
    // The blank that ends Sweden's "Tele2 " survives as a quoted field.
    EXPECT_NE(RunCli({"operators"}).out.find(",2,\"Tele2 \","), std::string::npos);
}

}  // namespace
}  // namespace tool_test

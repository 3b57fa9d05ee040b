// The operator table against an independent transcription of the product's
// table: every country, every operator's name, which cells are filled, the
// MMS port and the record field limits; plus the fill and list operations.
#include "operators/operator_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "base/diag.h"
#include "cfg_bin/send_settings.h"
#include "support/test_support.h"

namespace {

struct ExpectedCountry {
    int index;
    const char* en;
    const char* zh;
    int count;
};

// Country index, English, Chinese, operator count.
const ExpectedCountry kCountries[] = {
    {0, "China", "中国", 3},
    {1, "United States", "美国", 2},
    {2, "Deutschland", "德国", 4},
    {3, "United Kingdom", "英国", 8},
    {4, "Canada", "加拿大", 4},
    {5, "Sweden", "瑞典", 3},
    {6, "Slovenia", "斯洛文尼亚", 5},
    {7, "Portugal", "葡萄牙", 2},
    {8, "Turkey", "土耳其", 2},
    {9, "Schweiz", "瑞士", 3},
    {10, "Spain", "西班牙", 4},
    {11, "Slovakia", "斯洛伐克", 3},
    {12, "Russia", "俄罗斯", 10},
    {13, "Romania", "罗马尼亚", 2},
    {14, "Poland", "波兰", 1},
    {15, "Netherlands", "荷兰", 2},
    {16, "Italy", "意大利", 2},
    {17, "Ireland", "爱尔兰", 2},
    {18, "Hungary", "匈牙利", 2},
    {19, "Greece", "希腊", 2},
    {20, "France", "法国", 2},
    {21, "Australia", "澳大利亚", 5},
    {22, "Oesterreich", "奥地利", 2},
    {23, "Brazil", "巴西", 2},
    {24, "Bulgaria", "保加利亚", 3},
    {25, "Croatia", "克罗地亚", 5},
    {26, "Ceska republika", "捷克共和国", 4},
    {27, "Denmark", "丹麦", 2},
    {28, "Finland", "芬兰", 3},
    {29, "New Zealand", "新西兰", 1},
    {30, "Norway", "挪威", 4},
    {31, "South Africa", "南非", 3},
    {32, "Egypt", "埃及", 2},
    {33, "Ukraine", "乌克兰", 5},
    {34, "Lithuania", "立陶宛", 2},
    {35, "India", "印度", 4},
    {36, "Latvia", "拉脱维亚", 1},
    {37, "Namibia", "纳米比亚", 1},
    {38, "Estonia", "爱沙尼亚", 3},
    {39, "Belgium", "比利时", 3},
    {40, "Cyprus", "塞浦路斯", 1},
    {41, "Chile", "智利", 2},
    {42, "Korea", "韩国", 3},
};

// Expected values for one operator slot, identified by country and slot index. The fill patterns
// name the filled cells by position, so "A--" means apn is filled while user and password must be
// empty.
struct ExpectedOperator {
    int country;
    int op;
    const char* en;
    const char* zh;  // nullptr: same as English
    // Which cells are filled, a dash marks a cell that must be empty.
    // APN cells: A apn, U account, P password.
    const char* apnFill;
    // MMS cells: R url, A apn, G gateway, P port, U account, W password.
    const char* mmsFill;
    // Exact text expected in `mms_port`; it is empty exactly where the pattern's fourth MMS letter
    // is '-'.
    const char* port;
};

// The per-country counts in `kCountries` add up to 129 (3+2+4+8+…+3), which equals the number of
// rows here. So with each pair appearing once, every slot below its country's count is covered.
// Example: 42/0 has "R-GP--", so url, gateway and port are filled and mms_apn must stay empty.
const ExpectedOperator kOperators[] = {
    {0, 0, "China Unicom", "中国联通", "A--", "RAGP--", "80"},
    {0, 1, "China Mobile", "中国移动", "A--", "RAGP--", "80"},
    {0, 2, "China Telecom", "中国电信", "AUP", "RAGP--", "80"},
    {1, 0, "T-Mobile", nullptr, "A--", "RAGP--", "8080"},
    {1, 1, "AT&T", nullptr, "A--", "RAGP--", "80"},
    {2, 0, "Vodafone", nullptr, "A--", "RAGP--", "80"},
    {2, 1, "T-Mobile", nullptr, "AUP", "RAGPUW", "8008"},
    {2, 2, "E-Plus", nullptr, "AUP", "RAGPUW", "8080"},
    {2, 3, "O2", nullptr, "A--", "RAGP--", "8080"},
    {3, 0, "Vodafone", nullptr, "AUP", "RAGPUW", "9201"},
    {3, 1, "O2 Payandgo", nullptr, "AUP", "RAGPUW", "8080"},
    {3, 2, "Orange", nullptr, "AUP", "RAGPUW", "8080"},
    {3, 3, "3", nullptr, "AUP", "RAGP--", "8799"},
    {3, 4, "Virgin", nullptr, "AU-", "RAGPU-", "8080"},
    {3, 5, "Vodafone Prepay", nullptr, "AUP", "RAGPUW", "8799"},
    {3, 6, "ASDA Mobile", nullptr, "AUP", "RAGPUW", "9201"},
    {3, 7, "EE", nullptr, "AUP", "RAGPUW", "8080"},
    {4, 0, "Fido", nullptr, "AUP", "RAGPUW", "8080"},
    {4, 1, "Rogers", nullptr, "AUP", "RAGPUW", "80"},
    {4, 2, "Telus", nullptr, "A--", "RAGP--", "80"},
    {4, 3, "Bell", nullptr, "A--", "RAGP--", "80"},
    {5, 0, "Telenor", nullptr, "A--", "RAGP--", "8799"},
    {5, 1, "Telia", nullptr, "A--", "RAGPUW", "8080"},
    {5, 2, "Tele2 ", nullptr, "AUP", "RAGP--", "8080"},
    {6, 0, "Mobitel", nullptr, "AUP", "RAGPUW", "8080"},
    {6, 1, "Izi Mobil", nullptr, "AUP", "RAGPUW", "8080"},
    {6, 2, "Si Mobil", nullptr, "AUP", "RAGPUW", "9201"},
    {6, 3, "Bob", nullptr, "AUP", "RAGPUW", "9201"},
    {6, 4, "Telemach", nullptr, "A--", "RAGPUW", "8080"},
    {7, 0, "Optimus", nullptr, "A--", "RAGP--", "8799"},
    {7, 1, "Vodafone", nullptr, "A--", "RAGPUW", "8799"},
    {8, 0, "Avea", nullptr, "A--", "RAGPUW", "8080"},
    {8, 1, "Turkcell", nullptr, "A--", "RAGPUW", "8080"},
    {9, 0, "Orange", nullptr, "A--", "RAGP--", "8080"},
    {9, 1, "Sunrise", nullptr, "AUP", "RAGPUW", "8080"},
    {9, 2, "Swisscom", nullptr, "A--", "RAGP--", "8080"},
    {10, 0, "Orange", nullptr, "AUP", "RAGPUW", "8080"},
    {10, 1, "Vodafone", nullptr, "AUP", "RAGPUW", "80"},
    {10, 2, "Telstra", nullptr, "AUP", "RAGP--", "8080"},
    {10, 3, "Movistar", nullptr, "AUP", "RAGPUW", "8080"},
    {11, 0, "T-Mobile", nullptr, "A--", "RAGPUW", "8080"},
    {11, 1, "Orange", nullptr, "A--", "RAGPUW", "8799"},
    {11, 2, "O2", nullptr, "A--", "RAGP--", "8080"},
    {12, 0, "A Mobile", nullptr, "AUP", "RAGPU-", "9201"},
    {12, 1, "Beeline", nullptr, "AUP", "RAGPUW", "8080"},
    {12, 2, "Megafon", nullptr, "AUP", "RAGPUW", "8080"},
    {12, 3, "MTS", nullptr, "AUP", "RAGPUW", "8080"},
    {12, 4, "Tele2", nullptr, "A--", "RAGP--", "8080"},
    {12, 5, "Yota", nullptr, "A--", "RAGP--", "8080"},
    {12, 6, "Rostelecom", nullptr, "A--", "RAGP--", "8080"},
    {12, 7, "Motiv", nullptr, "AUP", "RAGPUW", "8080"},
    {12, 8, "letai", nullptr, "A--", "RAGP--", "8080"},
    {12, 9, "Velcom", nullptr, "AUP", "RAGPUW", "8080"},
    {13, 0, "Telekom", nullptr, "A--", "RAGPUW", "8080"},
    {13, 1, "Vodafone", nullptr, "A--", "RAGPUW", "8080"},
    {14, 0, "ERA", nullptr, "AUP", "RAGPUW", "8080"},
    {15, 0, "T-Mobile", nullptr, "A--", "RAGPUW", "8080"},
    {15, 1, "Vodafone", nullptr, "AUP", "RAGPUW", "8799"},
    {16, 0, "TIM", nullptr, "A--", "RAGP--", "80"},
    {16, 1, "Vodafone", nullptr, "A--", "RAGP--", "8080"},
    {17, 0, "Meteor", nullptr, "AUP", "RAGPUW", "8799"},
    {17, 1, "Vodafone", nullptr, "AUP", "RAGPUW", "80"},
    {18, 0, "T-Mobile", nullptr, "A--", "RAGP--", "8080"},
    {18, 1, "Vodafone", nullptr, "AUP", "RAGPUW", "8080"},
    {19, 0, "T-Cosmote", nullptr, "A--", "RAGP--", "8080"},
    {19, 1, "Vodafone", nullptr, "A--", "RAGPUW", "8080"},
    {20, 0, "Bouygues", nullptr, "A--", "RAGP--", "8080"},
    {20, 1, "Orange", nullptr, "AUP", "RAGPUW", "8080"},
    {21, 0, "Optus", nullptr, "A--", "RAGP--", "8070"},
    {21, 1, "Telstra", nullptr, "AUP", "RAGP--", "80"},
    {21, 2, "Vodafone", nullptr, "A--", "RAGP--", "8080"},
    {21, 3, "Three", nullptr, "AUP", "RAGP--", "8799"},
    {21, 4, "AldiMobile", nullptr, "A--", "RAGP--", "80"},
    {22, 0, "A1", nullptr, "AU-", "RAGP--", "8001"},
    {22, 1, "T-Mobile", nullptr, "AU-", "RAGP--", "80"},
    {23, 0, "Brazil Telecom", nullptr, "AUP", "RAGPUW", "8080"},
    {23, 1, "Claro", nullptr, "AUP", "RAGPUW", "8080"},
    {24, 0, "Telenor", nullptr, "A--", "RAGPU-", "8004"},
    {24, 1, "M-tel", nullptr, "A--", "RAGPUW", "8080"},
    {24, 2, "Vivacom", nullptr, "AUP", "RAGPU-", "8080"},
    {25, 0, "VIPNet", nullptr, "A--", "RAGP--", "8080"},
    {25, 1, "T-mobile", nullptr, "A--", "RAGP--", "8080"},
    {25, 2, "Tele2", nullptr, "A--", "RAGP--", "8080"},
    {25, 3, "Tomato", nullptr, "A--", "RAGP--", "8080"},
    {25, 4, "Bonbon", nullptr, "A--", "RAGP--", "8080"},
    {26, 0, "Eurotel", nullptr, "A--", "RAGP--", "8080"},
    {26, 1, "O2", nullptr, "A--", "RAGP--", "8080"},
    {26, 2, "T-Mobile", nullptr, "AUP", "RAGPUW", "80"},
    {26, 3, "Vodafone", nullptr, "A--", "RAGPUW", "80"},
    {27, 0, "TDC", nullptr, "AUP", "RAGP--", "8080"},
    {27, 1, "Telia", nullptr, "AUP", "RAGP--", "8080"},
    {28, 0, "DNA", nullptr, "A--", "RAGPUW", "8080"},
    {28, 1, "Sonera", nullptr, "A--", "RAGP--", "80"},
    {28, 2, "Elisa", nullptr, "AUP", "RAGP--", "80"},
    {29, 0, "Vodafone", nullptr, "A--", "RAGP--", "8080"},
    {30, 0, "Teila N", nullptr, "A--", "RAGP--", "8080"},
    {30, 1, "Telenor", nullptr, "A--", "RAGP--", "8080"},
    {30, 2, "Tele2", nullptr, "A--", "RAGP--", "8080"},
    {30, 3, "NetworkNorway", nullptr, "A--", "RAGPU-", "80"},
    {31, 0, "Cell C", nullptr, "A--", "RAGP--", "8080"},
    {31, 1, "Vodacom", nullptr, "A--", "RAGP--", "8080"},
    {31, 2, "MTN", nullptr, "A--", "RAGPUW", "8080"},
    {32, 0, "MobilNil", nullptr, "A--", "RAGP--", "8080"},
    {32, 1, "Vodafone", nullptr, "AUP", "RAGP--", "8080"},
    {33, 0, "KiyvStar", nullptr, "AUP", "RAGPUW", "8080"},
    {33, 1, "MTS", nullptr, "A--", "RAGP--", "8080"},
    {33, 2, "LIFE", nullptr, "A--", "RAGP--", "8080"},
    {33, 3, "Beeline UA", nullptr, "A--", "RAGP--", "8080"},
    {33, 4, "UMC Ukraine", nullptr, "A--", "RAGP--", "8080"},
    {34, 0, "Omnitel", nullptr, "AUP", "RAGPUW", "8080"},
    {34, 1, "Omnitel Ezio", nullptr, "AUP", "RAGPUW", "8080"},
    {35, 0, "Idea", nullptr, "A--", "RAGP--", "8080"},
    {35, 1, "BPL", nullptr, "AU-", "RAGP--", "8080"},
    {35, 2, "Airtel", nullptr, "A--", "RAGP--", "8080"},
    {35, 3, "VodaFone", nullptr, "A--", "RAGP--", "8080"},
    {36, 0, "LMT", nullptr, "A--", "RAGP--", "8080"},
    {37, 0, "MTC", nullptr, "AUP", "RAGPUW", "80"},
    {38, 0, "EMT", nullptr, "AU-", "RAGP--", "8080"},
    {38, 1, "ELISA", nullptr, "AU-", "RAGP--", "8000"},
    {38, 2, "TELE2", nullptr, "AU-", "RAGP--", "9201"},
    {39, 0, "Proximus", nullptr, "A--", "RAGP--", "80"},
    {39, 1, "Mobistar", nullptr, "AUP", "RAGP--", "8080"},
    {39, 2, "Base", nullptr, "A--", "RAGP--", "8080"},
    {40, 0, "Cyta", nullptr, "AUP", "RAGPU-", "8080"},
    {41, 0, "Telefonica", nullptr, "AUP", "RAGPUW", "8080"},
    {41, 1, "Entel", nullptr, "AUP", "RAGPUW", "8080"},
    {42, 0, "SKT", nullptr, "A--", "R-GP--", "9093"},
    {42, 1, "LG U+", nullptr, "A--", "R-----", ""},
    {42, 2, "KTF", nullptr, "A--", "R-----", ""},
};

// Cells that the pattern wants filled but that no source gives; they stay
// empty until a value is found (the data's NOTES.md and source column say
// the same). A cell leaving this list must be filled, one joining it empty.
struct KnownGap {
    // `country`, `op` and `cell` name the gap; `cell` uses the same column names as `CellsOf`.
    int country;
    int op;
    const char* cell;
};
// Every entry must sit on a cell whose pattern letter is not '-'; TranscriptionIsComplete checks
// this. OperatorRowTest then requires such cells to be empty while listed and non-empty once the
// entry is removed.
const KnownGap kKnownGaps[] = {
    // Three UK publishes no user name or password.
    {3, 3, "apn_user"},
    {3, 3, "apn_password"},
    // Fido publishes no MMS credentials for ltemobile.apn.
    {4, 0, "mms_user"},
    {4, 0, "mms_password"},
    // Bell's only proxy host name is 20 bytes; no address is published.
    {4, 3, "mms_gateway"},
    // No Telstra network in Spain; telstra.internet takes no credentials.
    {10, 2, "apn_user"},
    {10, 2, "apn_password"},
    // A-Mobile (Abkhazia): no published settings found at all.
    {12, 0, "apn"},
    {12, 0, "apn_user"},
    {12, 0, "apn_password"},
    {12, 0, "mms_url"},
    {12, 0, "mms_apn"},
    {12, 0, "mms_gateway"},
    {12, 0, "mms_user"},
    // Motiv and letai: no source has an MMS entry for 250-35 or 250-27.
    {12, 7, "mms_url"},
    {12, 7, "mms_apn"},
    {12, 7, "mms_gateway"},
    {12, 7, "mms_user"},
    {12, 7, "mms_password"},
    {12, 8, "mms_url"},
    {12, 8, "mms_apn"},
    {12, 8, "mms_gateway"},
    // Vodafone Ireland and Hungary publish no MMS credentials.
    {17, 1, "mms_user"},
    {17, 1, "mms_password"},
    {18, 1, "mms_user"},
    {18, 1, "mms_password"},
    // Telstra, TDC, Telia DK and Elisa publish no APN credentials.
    {21, 1, "apn_user"},
    {21, 1, "apn_password"},
    {27, 0, "apn_user"},
    {27, 0, "apn_password"},
    {27, 1, "apn_user"},
    {27, 1, "apn_password"},
    {28, 2, "apn_user"},
    {28, 2, "apn_password"},
    // NetworkNorway publishes no MMS user name.
    {30, 3, "mms_user"},
    // BPL's user name is the subscriber's own phone number.
    {35, 1, "apn_user"},
    // MTC Namibia: no published MMS settings found.
    {37, 0, "mms_url"},
    {37, 0, "mms_apn"},
    {37, 0, "mms_gateway"},
    {37, 0, "mms_user"},
    {37, 0, "mms_password"},
    // EMT and Elisa Estonia publish no APN user name.
    {38, 0, "apn_user"},
    {38, 1, "apn_user"},
    // Cyta: no source gives a user name or password for the data APN.
    {40, 0, "apn_user"},
    {40, 0, "apn_password"},
};

// A linear scan. `cell` is a `std::string`, so `==` compares text, not pointers.
bool IsKnownGap(int country, int op, const std::string& cell) {
    for (const KnownGap& gap : kKnownGaps) {
        if (gap.country == country && gap.op == op && cell == gap.cell) return true;
    }
    return false;
}

// One value of an operator's row, paired with the column name, its destination field size and its
// pattern letter.
struct Cell {
    const char* column;
    const char* value;
    std::size_t fieldSize;  // of the record field it is copied into, NUL included
    char code;              // fill code, '-' = must be empty
};

// Pairs each looked-up value with its pattern letter by position: `apnFill[0..2]` and
// `mmsFill[0..5]`, in the order R A G P U W. The sizes include the NUL, so they allow 60, 32, 32,
// 60, 60, 16, 8, 32 and 32 bytes of text, the same limits the loader enforces.
std::vector<Cell> CellsOf(const ExpectedOperator& e) {
    const OperatorApn apn = OperatorApnOf(e.country, e.op);
    const OperatorMms mms = OperatorMmsOf(e.country, e.op);
    return {
        {"apn", apn.apn, 61, e.apnFill[0]},
        {"apn_user", apn.account, 33, e.apnFill[1]},
        {"apn_password", apn.password, 33, e.apnFill[2]},
        {"mms_url", mms.url, 61, e.mmsFill[0]},
        {"mms_apn", mms.apn, 61, e.mmsFill[1]},
        {"mms_gateway", mms.gateway, 17, e.mmsFill[2]},
        {"mms_port", mms.port, 9, e.mmsFill[3]},
        {"mms_user", mms.account, 33, e.mmsFill[4]},
        {"mms_password", mms.password, 33, e.mmsFill[5]},
    };
}

// Guards the transcription above: 129 operators, each country's slots
// 0..count-1 listed once, every gap on a cell the pattern wants filled.
TEST(OperatorTableData, TranscriptionIsComplete) {
    EXPECT_EQ(std::size(kCountries), 43u);
    EXPECT_EQ(std::size(kOperators), 129u);
    std::set<std::pair<int, int>> seen;
    for (const ExpectedOperator& e : kOperators) {
        // An ASSERT rather than an EXPECT, because the next line indexes `kCountries` with
        // `e.country`.
        ASSERT_TRUE(e.country >= 0 && e.country < 43);
        EXPECT_LT(e.op, kCountries[e.country].count) << e.en;
        // `insert().second` is false for a pair already seen, which flags a duplicate row.
        EXPECT_TRUE(seen.insert({e.country, e.op}).second) << e.en;
    }
    for (const KnownGap& gap : kKnownGaps) {
        // Set by the matching cell of the single row for this pair; stays false if no row has the
        // pair or the column name does not exist.
        bool onFilledCell = false;
        for (const ExpectedOperator& e : kOperators) {
            if (e.country != gap.country || e.op != gap.op) continue;
            for (const Cell& cell : CellsOf(e)) {
                // Comparing against a `std::string` compares the text of `column`, not its
                // address.
                if (cell.column == std::string(gap.cell)) onFilledCell = cell.code != '-';
            }
        }
        EXPECT_TRUE(onFilledCell) << gap.country << "/" << gap.op << " " << gap.cell;
    }
}

TEST(OperatorTableData, CountriesNamesAndCounts) {
    for (const ExpectedCountry& c : kCountries) {
        SCOPED_TRACE(c.en);
        // Language 1 selects English and language 0 Chinese throughout these lookups.
        EXPECT_STREQ(CountryName(c.index, 1), c.en);
        EXPECT_STREQ(CountryName(c.index, 0), c.zh);
        EXPECT_EQ(OperatorCount(c.index), c.count);
    }
}

void PrintTo(const ExpectedOperator& e, std::ostream* os) { *os << e.country << "/" << e.op << " " << e.en; }

class OperatorRowTest : public ::testing::TestWithParam<ExpectedOperator> {};

TEST_P(OperatorRowTest, NamePatternPortAndFieldLimits) {
    const ExpectedOperator& e = GetParam();
    EXPECT_STREQ(OperatorName(e.country, e.op, 1), e.en);
    // A `nullptr` in `zh` means the Chinese lookup must return the English name.
    EXPECT_STREQ(OperatorName(e.country, e.op, 0), e.zh != nullptr ? e.zh : e.en);
    // Every operator in the count must name a source for its values.
    EXPECT_STRNE(OperatorSource(e.country, e.op), "");
    for (const Cell& cell : CellsOf(e)) {
        SCOPED_TRACE(cell.column);
        ASSERT_NE(cell.value, nullptr);
        // Strictly less than the field size, so the terminating NUL still fits; for example
        // mms_port may hold up to 8 digits in its 9-byte field.
        EXPECT_LT(std::strlen(cell.value), cell.fieldSize) << cell.value;
        // Three cases: '-' demands empty; a listed gap must still be empty, which forces the list
        // to be updated when data arrives; any other filled letter demands a non-empty value.
        if (cell.code == '-') {
            EXPECT_STREQ(cell.value, "") << "the pattern wants this cell empty";
        } else if (IsKnownGap(e.country, e.op, cell.column)) {
            EXPECT_STREQ(cell.value, "") << "filled now: take it off kKnownGaps and NOTES.md";
        } else {
            EXPECT_STRNE(cell.value, "");
        }
    }
    EXPECT_STREQ(OperatorMmsOf(e.country, e.op).port, e.port);
}

// Names like "c12_op9". These are unique because TranscriptionIsComplete proves each pair appears
// once.
std::string RowName(const ::testing::TestParamInfo<ExpectedOperator>& info) {
    return "c" + std::to_string(info.param.country) + "_op" + std::to_string(info.param.op);
}

INSTANTIATE_TEST_SUITE_P(AllRows, OperatorRowTest, ::testing::ValuesIn(kOperators), RowName);

TEST(OperatorTableData, SlotsBeyondTheCountAreEmpty) {
    for (const ExpectedCountry& c : kCountries) {
        // Slots run up to 9, the highest index any country uses (see
        // RussiaHasTheHighestOperatorIndex). For a one-operator country this covers slots 1
        // through 9.
        for (int op = c.count; op < 10; ++op) {
            SCOPED_TRACE(std::string(c.en) + " slot " + std::to_string(op));
            // An all-'-' pattern, used only so `CellsOf` can fetch the values; all nine must be
            // empty.
            const ExpectedOperator beyond{c.index, op, "", nullptr, "---", "------", ""};
            for (const Cell& cell : CellsOf(beyond)) EXPECT_STREQ(cell.value, "") << cell.column;
            // Lithuania keeps two names beyond its count; they are never offered.
            const char* name = c.index != 34 ? "" : op == 2 ? "Tele2 Pildyk" : op == 3 ? "Bite" : "";
            EXPECT_STREQ(OperatorName(c.index, op, 0), name);
            EXPECT_STREQ(OperatorName(c.index, op, 1), name);
        }
    }
}

TEST(OperatorTableLists, CountryListInBothLanguages) {
    const auto zh = CountryListEntries(0);
    const auto en = CountryListEntries(1);
    // Exactly 43 entries, index-aligned with the countries, so index 43 ("Others") is not part of
    // this list.
    ASSERT_EQ(zh.size(), 43u);
    ASSERT_EQ(en.size(), 43u);
    for (const ExpectedCountry& c : kCountries) {
        EXPECT_EQ(zh[static_cast<std::size_t>(c.index)], c.zh);
        EXPECT_EQ(en[static_cast<std::size_t>(c.index)], c.en);
    }
}

TEST(OperatorTableLists, OperatorListsHoldTheFirstCountNames) {
    using V = std::vector<std::string>;
    EXPECT_EQ(OperatorListEntries(0, 0), (V{"中国联通", "中国移动", "中国电信"}));
    EXPECT_EQ(OperatorListEntries(0, 1), (V{"China Unicom", "China Mobile", "China Telecom"}));
    // A trailing blank in a name is kept in the list entry as well.
    EXPECT_EQ(OperatorListEntries(5, 1), (V{"Telenor", "Telia", "Tele2 "}));
    // Lithuania offers two although its row names four.
    EXPECT_EQ(OperatorListEntries(34, 0), (V{"Omnitel", "Omnitel Ezio"}));
    EXPECT_EQ(OperatorListEntries(34, 1), (V{"Omnitel", "Omnitel Ezio"}));
    const auto russia = OperatorListEntries(12, 1);
    // Ten entries, the largest count, ending at index 9.
    ASSERT_EQ(russia.size(), 10u);
    EXPECT_EQ(russia[9], "Velcom");
    for (const ExpectedCountry& c : kCountries) {
        // For every country the list length equals `OperatorCount`.
        EXPECT_EQ(OperatorListEntries(c.index, 1).size(), static_cast<std::size_t>(c.count)) << c.en;
    }
}

TEST(OperatorTableLists, RussiaHasTheHighestOperatorIndex) {
    int highest = 0;
    for (int country = 0; country < kCountryCount; ++country) {
        // The highest index is count minus one; with no country above 10 operators, the result is
        // 9.
        highest = std::max(highest, OperatorCount(country) - 1);
    }
    EXPECT_EQ(highest, 9);
    EXPECT_EQ(OperatorCount(12), 10);
    EXPECT_STREQ(OperatorName(12, 9, 0), "Velcom");
}

TEST(OperatorTableLists, OneOperatorCountries) {
    std::set<int> single;
    for (int country = 0; country < kCountryCount; ++country) {
        if (OperatorCount(country) == 1) single.insert(country);
    }
    // The five countries whose count is 1.
    EXPECT_EQ(single, (std::set<int>{14, 29, 36, 37, 40}));
    EXPECT_EQ(OperatorListEntries(14, 1), std::vector<std::string>{"ERA"});
}

TEST(OperatorTableLists, OthersAndIndexesOutsideTheTable) {
    // Index 43 acts as "Others": its list holds one entry and it has a name in slot 0, yet its
    // count is 0.
    EXPECT_EQ(OperatorListEntries(43, 0), std::vector<std::string>{"其他"});
    EXPECT_EQ(OperatorListEntries(43, 1), std::vector<std::string>{"Others"});
    EXPECT_STREQ(CountryName(43, 0), "其他");
    EXPECT_STREQ(CountryName(43, 1), "Others");
    EXPECT_STREQ(OperatorName(43, 0, 1), "Others");
    EXPECT_STREQ(OperatorName(43, 1, 1), "");
    EXPECT_EQ(OperatorCount(43), 0);
    // Negative indexes, indexes past 43 and the int extremes all give a count of 0, empty names
    // and an empty list.
    for (int country : {-1, 44, INT_MIN, INT_MAX}) {
        EXPECT_EQ(OperatorCount(country), 0);
        EXPECT_STREQ(CountryName(country, 1), "");
        EXPECT_STREQ(OperatorName(country, 0, 1), "");
        EXPECT_TRUE(OperatorListEntries(country, 1).empty());
    }
    // For a valid country, operator indexes -1 and 10 fall outside the ten slots and give "".
    EXPECT_STREQ(OperatorName(0, -1, 1), "");
    EXPECT_STREQ(OperatorName(0, 10, 1), "");
}

// Fill and clear, checked on the record's bytes at their file offsets.
class OperatorFillTest : public ::testing::Test {
protected:
    // A non-zero byte written over the whole record, so any byte a fill or clear writes, including
    // a zero, shows up as changed.
    static constexpr uint8_t kJunk = 0xA5;
    DiagCapture quiet_;  // keeps FillMmsFromTable's line off the test output
    // Value-initialized, so every byte starts as zero until `fillWithJunk()` runs.
    SendSet rec_{};

    // Offsets below are byte offsets from the start of the `SendSet` record.
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(&rec_); }

    void fillWithJunk() { std::memset(&rec_, kJunk, sizeof rec_); }

    // The field holds `expected`, then zeros up to its end.
    ::testing::AssertionResult fieldIs(std::size_t offset, std::size_t size, const std::string& expected) {
        // The value needs room for at least one NUL inside the field.
        if (expected.size() >= size) return ::testing::AssertionFailure() << "value too long";
        const std::string actual(reinterpret_cast<const char*>(bytes() + offset), expected.size());
        if (actual != expected) {
            return ::testing::AssertionFailure() << "at " << offset << ": \"" << actual << "\"";
        }
        // Every byte after the value, up to the field's end, must be zero. A copy that wrote only
        // the string and its NUL over older text would fail here.
        for (std::size_t i = expected.size(); i < size; ++i) {
            if (bytes()[offset + i] != 0) {
                return ::testing::AssertionFailure() << "byte " << offset + i << " is not zero";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Checks the half-open range [from, to) against the junk byte.
    bool untouched(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            if (bytes()[i] != kJunk) return false;
        }
        return true;
    }

    // The access-point fields (28..154) and the MMS fields (348..561) only.
    void expectNeighboursUntouched() {
        // The APN fields are 28+61=89, 89+33=122 and 122+33=155; the MMS fields run
        // 348→409→470→487→496→529→562. The ranges between and around them must keep the junk byte.
        EXPECT_TRUE(untouched(0, 28));
        EXPECT_TRUE(untouched(155, 348));
        EXPECT_TRUE(untouched(562, 1320));
    }
};

TEST_F(OperatorFillTest, ChinaTelecomFillsApnAndMmsButNoMmsCredentials) {
    fillWithJunk();
    // Country 0, slot 2 has patterns "AUP" and "RAGP--".
    FillMmsFromTable(rec_.sMmsSet, 0, 2);
    FillApnFromTable(rec_.sSmtpSet, 0, 2);
    const OperatorApn apn = OperatorApnOf(0, 2);
    const OperatorMms mms = OperatorMmsOf(0, 2);
    // These six values are non-empty, so matching them below proves they were copied and not just
    // zeroed.
    for (const char* value : {apn.apn, apn.account, apn.password, mms.url, mms.apn, mms.gateway}) {
        EXPECT_STRNE(value, "");
    }
    EXPECT_TRUE(fieldIs(28, 61, apn.apn));
    EXPECT_TRUE(fieldIs(89, 33, apn.account));
    EXPECT_TRUE(fieldIs(122, 33, apn.password));
    EXPECT_TRUE(fieldIs(348, 61, mms.url));
    EXPECT_TRUE(fieldIs(409, 61, mms.apn));
    EXPECT_TRUE(fieldIs(470, 17, mms.gateway));
    EXPECT_TRUE(fieldIs(487, 9, "80"));
    // mms_user and mms_password have '-' in the pattern, so they are zero-filled over the junk.
    EXPECT_TRUE(fieldIs(496, 33, ""));
    EXPECT_TRUE(fieldIs(529, 33, ""));
    expectNeighboursUntouched();
}

TEST_F(OperatorFillTest, KoreaLgUplusFillsOnlyTheUrl) {
    fillWithJunk();
    // Country 42, slot 1 has patterns "A--" and "R-----": only the APN and the MMS URL carry text.
    FillMmsFromTable(rec_.sMmsSet, 42, 1);
    FillApnFromTable(rec_.sSmtpSet, 42, 1);
    EXPECT_STRNE(OperatorApnOf(42, 1).apn, "");
    EXPECT_TRUE(fieldIs(28, 61, OperatorApnOf(42, 1).apn));
    EXPECT_TRUE(fieldIs(89, 33, ""));
    EXPECT_TRUE(fieldIs(122, 33, ""));
    EXPECT_STRNE(OperatorMmsOf(42, 1).url, "");
    EXPECT_TRUE(fieldIs(348, 61, OperatorMmsOf(42, 1).url));
    // The five MMS fields after the URL, including the port, whose expected text here is empty,
    // must be all zeros.
    for (auto [offset, size] : {std::pair{409, 61}, {470, 17}, {487, 9}, {496, 33}, {529, 33}}) {
        EXPECT_TRUE(fieldIs(static_cast<std::size_t>(offset), static_cast<std::size_t>(size), ""));
    }
    expectNeighboursUntouched();
}

TEST_F(OperatorFillTest, FillMmsPrintsTheChoiceFillApnPrintsNothing) {
    DiagCapture capture;
    FillMmsFromTable(rec_.sMmsSet, 12, 9);
    // The MMS fill writes the chosen country and operator on the diagnostic output; `DiagCapture`
    // collects that text.
    EXPECT_EQ(capture.text(), "lCountrySel = 12, lrOperatorIndex = 9\n");
    capture.clear();
    FillApnFromTable(rec_.sSmtpSet, 12, 9);
    EXPECT_EQ(capture.text(), "");
    // Country 12, slot 9 expects port "8080", so the fill went ahead while the line was printed.
    EXPECT_TRUE(fieldIs(487, 9, "8080"));
}

// Regression: a choice outside the table must copy empty strings, never read
// past the table or leave the previous operator's values behind.
TEST_F(OperatorFillTest, ChoicesOutsideTheTableCopyEmptyStrings) {
    // 43 is "Others", which has a count of 0. 0/3 and 12/10 are one past the last slot, and 34/2
    // is a named slot beyond Lithuania's count. The rest are negative or extreme values.
    const std::pair<int, int> choices[] = {{-1, 0}, {43, 0}, {44, 0},  {INT_MIN, INT_MAX}, {0, -1},
                                           {0, 3},  {34, 2}, {12, 10}, {42, INT_MAX}};
    for (auto [country, op] : choices) {
        SCOPED_TRACE(std::to_string(country) + "/" + std::to_string(op));
        // Refilled each round, so zeros left by the previous choice cannot hide a field that was
        // not written.
        fillWithJunk();
        DiagCapture capture;
        FillMmsFromTable(rec_.sMmsSet, country, op);
        FillApnFromTable(rec_.sSmtpSet, country, op);
        // The line is printed with the raw values even when the choice lies outside the table.
        EXPECT_EQ(capture.text(), "lCountrySel = " + std::to_string(country) +
                                      ", lrOperatorIndex = " + std::to_string(op) + "\n");
        for (auto [offset, size] : {std::pair{28, 61},
                                    {89, 33},
                                    {122, 33},
                                    {348, 61},
                                    {409, 61},
                                    {470, 17},
                                    {487, 9},
                                    {496, 33},
                                    {529, 33}}) {
            EXPECT_TRUE(fieldIs(static_cast<std::size_t>(offset), static_cast<std::size_t>(size), ""));
        }
        expectNeighboursUntouched();
    }
}

TEST_F(OperatorFillTest, ClearFunctionsZeroFillTheWholeFields) {
    fillWithJunk();
    ClearMmsSet(rec_.sMmsSet);
    // `ClearMmsSet` zeroes exactly bytes 348..561 (214 bytes) and nothing around them.
    for (std::size_t i = 348; i < 562; ++i) ASSERT_EQ(bytes()[i], 0) << "byte " << i;
    EXPECT_TRUE(untouched(0, 348));
    EXPECT_TRUE(untouched(562, 1320));

    fillWithJunk();
    ClearApnSet(rec_.sSmtpSet);
    // `ClearApnSet` zeroes exactly bytes 28..154 (127 bytes).
    for (std::size_t i = 28; i < 155; ++i) ASSERT_EQ(bytes()[i], 0) << "byte " << i;
    EXPECT_TRUE(untouched(0, 28));
    EXPECT_TRUE(untouched(155, 1320));
}

TEST_F(OperatorFillTest, ALongerValueIsReplacedCompletelyByAShorterOne) {
    FillApnFromTable(rec_.sSmtpSet, 21, 3);  // Three AU: "3services", "a", "a"
    FillMmsFromTable(rec_.sMmsSet, 21, 3);
    // Country 0, slot 0 has "A--", so its empty user must fully replace the "a" written before.
    FillApnFromTable(rec_.sSmtpSet, 0, 0);
    FillMmsFromTable(rec_.sMmsSet, 0, 0);
    EXPECT_TRUE(fieldIs(28, 61, OperatorApnOf(0, 0).apn));
    EXPECT_TRUE(fieldIs(89, 33, ""));
    EXPECT_TRUE(fieldIs(348, 61, OperatorMmsOf(0, 0).url));
    // Writing only "80" and its NUL over "8799" would leave '9' at byte 490; `fieldIs` rejects
    // that with "byte 490 is not zero".
    EXPECT_TRUE(fieldIs(487, 9, "80"));
}

}  // namespace

// The reader of the operator data files: the CSV dialect and the checks that
// keep a broken data file from reaching the program.
#include "operators/operator_data.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<CsvRow>;

// One accepted input: `name` becomes the test name, and `rows` is the exact field split `ParseCsv`
// must produce for `text`.
struct GoodCsv {
    const char* name;
    std::string text;
    Rows rows;
};

// Lets gtest print the case name instead of dumping the struct's bytes when a case fails.
void PrintTo(const GoodCsv& c, std::ostream* os) { *os << c.name; }

class CsvParseGood : public ::testing::TestWithParam<GoodCsv> {};

TEST_P(CsvParseGood, SplitsIntoFields) {
    Rows rows;
    std::string error;
    // `ParseCsv` reports success through its result and leaves the reason in `error` otherwise;
    // the reason is printed only if parsing fails.
    ASSERT_TRUE(ParseCsv(GetParam().text, rows, error)) << error;
    EXPECT_EQ(rows, GetParam().rows);
}

// Rules these cases pin down: empty text gives zero rows, not one empty row; ",," is three empty
// fields; a last line without a line end is still a row; CRLF splits like LF; a doubled quote
// inside quotes yields one quote, and "" is an empty field; a line end inside quotes stays in the
// field; trailing blanks are kept; UTF-8 bytes pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParseGood,
    ::testing::Values(GoodCsv{"Empty", "", {}},
                      GoodCsv{"PlainWithEmptyFields", "a,,c\n,,\n", {{"a", "", "c"}, {"", "", ""}}},
                      GoodCsv{"NoFinalLineEnd", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
                      GoodCsv{"CrLf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
                      GoodCsv{"CommaInQuotes", "\"x, y\",z\n", {{"x, y", "z"}}},
                      GoodCsv{"DoubledQuote", "\"say \"\"hi\"\"\",\"\"\n", {{"say \"hi\"", ""}}},
                      GoodCsv{"LineEndInQuotes", "\"a\nb\",c\n", {{"a\nb", "c"}}},
                      GoodCsv{"TrailingBlankKept", "\"Tele2 \",Tele2 \n", {{"Tele2 ", "Tele2 "}}},
                      GoodCsv{"Utf8", "中国,中国移动\n", {{"中国", "中国移动"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One refused input: `error` is the complete expected message, including the 1-based line number.
struct BadCsv {
    const char* name;
    std::string text;
    const char* error;
};

void PrintTo(const BadCsv& c, std::ostream* os) { *os << c.name; }

class CsvParseBad : public ::testing::TestWithParam<BadCsv> {};

TEST_P(CsvParseBad, IsRefusedWithTheLine) {
    Rows rows;
    std::string error;
    EXPECT_FALSE(ParseCsv(GetParam().text, rows, error));
    // Only the message is compared; what `rows` holds after a failure is left unchecked.
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParseBad,
    ::testing::Values(BadCsv{"UnclosedQuote", "a,b\n\"c,d\n", "line 2: quoted field is not closed"},
                      BadCsv{"QuoteInsideField", "a,b\"c\n", "line 1: quote inside an unquoted field"},
                      BadCsv{"TextAfterClosingQuote", "a\n\"b\"c,d\n",
                             "line 2: text after the closing quote"},
                      BadCsv{"BareCr", "a,b\rc\n", "line 1: CR without LF"},
                      BadCsv{"NulByte", std::string("a,b\nc\0d\n", 8), "line 2: NUL byte"},
                      BadCsv{"NulInQuotes", std::string("\"a\0\"\n", 5), "line 1: NUL byte"}),
    [](const auto& info) { return std::string(info.param.name); });

// The built-in files with one change applied.
struct Mutation {
    const char* name;
    int file;  // 0 operators.csv, 1 countries.csv, 2 operator_names.csv
    // The first occurrence of `from` in the chosen built-in file is replaced by `to`.
    std::string from;
    std::string to;
    const char* error;  // a part of the message
};

void PrintTo(const Mutation& m, std::ostream* os) { *os << m.name; }

class LoadMutated : public ::testing::TestWithParam<Mutation> {};

TEST_P(LoadMutated, IsRefused) {
    const Mutation& m = GetParam();
    // Copies of the three embedded files, so each case changes only its own copy.
    std::string files[3] = {std::string(EmbeddedOperatorsCsv()), std::string(EmbeddedCountriesCsv()),
                            std::string(EmbeddedOperatorNamesCsv())};
    std::string& file = files[m.file];
    const auto at = file.find(m.from);
    // If the data changes and `from` no longer occurs, the case fails here instead of passing
    // without having tested anything.
    ASSERT_NE(at, std::string::npos) << "the data no longer holds: " << m.from;
    file.replace(at, m.from.size(), m.to);
    OperatorTableData table;
    std::string error;
    // All three files are loaded together, so the cross-file checks also run.
    EXPECT_FALSE(LoadOperatorTable(files[0], files[1], files[2], table, error));
    EXPECT_NE(error.find(m.error), std::string::npos) << error;
}

// The length cases sit one byte past the limits that ValuesUpToTheFieldLimitLoad accepts: 61 bytes
// against 60 for apn, 33 against 32 for the account, a 20-byte gateway against 16, and a 9-digit
// port against 8. Deleting country row 42 leaves 42 countries where 43 are required, and doubling
// a line end adds a row with 1 field.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadMutated,
    ::testing::Values(
        Mutation{"UnclosedQuote", 0, ",xml 450-08 'KT'", ",\"xml 450-08 'KT'",
                 "line 130: quoted field is not closed"},
        Mutation{"MissingColumn", 0, "0,China,0,China Unicom,3gnet,", "0,China,0,China Unicom,",
                 "operators.csv: row 1 has 13 fields"},
        Mutation{"RenamedHeader", 0, "mms_port", "port", "operators.csv: header"},
        Mutation{"ApnTooLong", 0, ",3gnet,", "," + std::string(61, 'x') + ",", "apn \"xxx"},
        Mutation{"AccountTooLong", 0, ",ctnet@mycdma.cn,", "," + std::string(33, 'x') + ",",
                 "apn_user \"xxx"},
        Mutation{"GatewayTooLong", 0, ",10.0.0.172,", ",proxy.mobile.att.net,",
                 "mms_gateway \"proxy.mobile.att.net\" is longer than 16 bytes"},
        Mutation{"PortNotDecimal", 0, ",10.0.0.172,80,", ",10.0.0.172,8o,", "mms_port \"8o\""},
        Mutation{"PortTooLong", 0, ",10.0.0.172,80,", ",10.0.0.172,123456789,", "mms_port"},
        Mutation{"NonAsciiValue", 0, ",3gnet,", ",3gnét,", "apn is not printable ASCII"},
        Mutation{"OperatorBeyondCount", 0, "0,China,2,China Telecom", "0,China,3,China Telecom",
                 "operator index \"3\" is not below the count 3 of China"},
        Mutation{"OperatorTwice", 0, "0,China,1,China Mobile", "0,China,0,China Mobile",
                 "operator 0/0 given twice"},
        Mutation{"CountryOutOfRange", 0, "42,Korea,2,", "43,Korea,2,", "country index \"43\""},
        Mutation{"CountryNameMismatch", 0, "1,United States,0,", "1,USA,0,", "country \"USA\""},
        Mutation{"EmptyOperatorName", 0, "0,China,1,China Mobile,", "0,China,1,,", "empty operator name"},
        Mutation{"MissingOperator", 1, "34,Lithuania,立陶宛,2", "34,Lithuania,立陶宛,3",
                 "no row for Lithuania operator 2"},
        Mutation{"CountZero", 1, "14,Poland,波兰,1", "14,Poland,波兰,0", "operator count \"0\""},
        Mutation{"CountTooHigh", 1, "12,Russia,俄罗斯,10", "12,Russia,俄罗斯,11", "operator count \"11\""},
        Mutation{"CountriesOutOfOrder", 1, "1,United States", "2,United States",
                 "country index \"2\" is not 1"},
        Mutation{"CountryMissing", 1, "42,Korea,韩国,3\n", "", "42 countries, not 43"},
        Mutation{"EmptyChineseCountry", 1, "0,China,中国,3", "0,China,,3", "empty country name"},
        Mutation{"SignedIndex", 1, "0,China,中国,3", "+0,China,中国,3", "country index \"+0\""},
        Mutation{"BlankLine", 1, "\n1,United States", "\n\n1,United States",
                 "countries.csv: row 2 has 1 fields"},
        Mutation{"NameMismatch", 2, "0,2,China Telecom,", "0,2,China Telecoms,",
                 "\"China Telecoms\" is not \"China Telecom\""},
        Mutation{"NameSlotOutOfRange", 2, "34,3,Bite", "34,10,Bite", "index 34/10 is outside the table"},
        Mutation{"NameTwice", 2, "34,3,Bite", "34,2,Bite", "operator 34/2 given twice"},
        Mutation{"EmptyChineseName", 2, "0,1,China Mobile,中国移动", "0,1,China Mobile,",
                 "empty operator name"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values exactly at each limit must load: 60-byte APN, 32-byte user and password, 16-byte gateway,
// 8-digit port.
TEST(OperatorDataLoad, ValuesUpToTheFieldLimitLoad) {
    std::string operators(EmbeddedOperatorsCsv());
    // The complete row text for country 0, operator 0, up to its source column, so the replacement
    // keeps the remaining cells intact.
    const std::string row = "0,China,0,China Unicom,3gnet,,,http://mmsc.myuni.com.cn,3gwap,10.0.0.172,80,";
    const std::string longest = "0,China,0,China Unicom," + std::string(60, 'a') + "," +
                                std::string(32, 'u') + "," + std::string(32, 'p') +
                                ",http://mmsc.myuni.com.cn,3gwap," + std::string(16, 'g') + ",12345678,";
    const auto at = operators.find(row);
    ASSERT_NE(at, std::string::npos);
    operators.replace(at, row.size(), longest);
    OperatorTableData table;
    std::string error;
    ASSERT_TRUE(
        LoadOperatorTable(operators, EmbeddedCountriesCsv(), EmbeddedOperatorNamesCsv(), table, error))
        << error;
    // `apn[0]` is the APN; `mms[2]` and `mms[3]` are the gateway and port, matching the column
    // order of the replaced row.
    EXPECT_EQ(table.countries[0].slots[0].apn[0], std::string(60, 'a'));
    EXPECT_EQ(table.countries[0].slots[0].mms[2], std::string(16, 'g'));
    EXPECT_EQ(table.countries[0].slots[0].mms[3], "12345678");
}

TEST(OperatorDataLoad, AnEmptyFileIsRefused) {
    OperatorTableData table;
    std::string error;
    // An empty operators file fails at the header check before any row is read.
    EXPECT_FALSE(LoadOperatorTable("", EmbeddedCountriesCsv(), EmbeddedOperatorNamesCsv(), table, error));
    EXPECT_NE(error.find("operators.csv: header"), std::string::npos) << error;
}

TEST(OperatorDataLoad, BuiltInFilesLoadWithCrLfLineEnds) {
    // Inserts a CR before every LF, turning each line end into CRLF.
    auto crlf = [](std::string_view text) {
        std::string out;
        for (char c : text) {
            if (c == '\n') out += '\r';
            out += c;
        }
        return out;
    };
    OperatorTableData table;
    std::string error;
    ASSERT_TRUE(LoadOperatorTable(crlf(EmbeddedOperatorsCsv()), crlf(EmbeddedCountriesCsv()),
                                  crlf(EmbeddedOperatorNamesCsv()), table, error))
        << error;
    // CR is removed at line ends, but the trailing blank in this English name (`name[1]`)
    // survives; `name[0]` holds the Chinese name.
    EXPECT_EQ(table.countries[5].slots[2].name[1], "Tele2 ");
    EXPECT_EQ(table.countries[0].slots[2].name[0], "中国电信");
}

}  // namespace

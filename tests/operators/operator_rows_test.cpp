// The table built into the program holds exactly what the data files say:
// every name, count and cell, byte for byte (the generator escapes quotes,
// backslashes and non-ASCII text into C++ literals; a slip there shows here).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "operators/operator_table.h"
#include "support/csv_rows.h"

namespace {

using testing_support::CsvRow;

// The data rows of a data file (its header checked by the generator).
std::vector<CsvRow> DataRows(const char* name) {
    const std::string path = std::string(TRAILCFG_SOURCE_DIR) + "/src/operators/data/" + name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<CsvRow> rows;
    std::string error;
    EXPECT_TRUE(in.good() || in.eof()) << path;
    EXPECT_TRUE(testing_support::ParseCsv(text.str(), rows, error)) << path << ": " << error;
    if (!rows.empty()) rows.erase(rows.begin());
    return rows;
}

TEST(OperatorRows, CountriesAsInTheirFile) {
    const auto rows = DataRows("countries.csv");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kCountryCount));
    for (int c = 0; c < kCountryCount; ++c) {
        const CsvRow& row = rows[static_cast<std::size_t>(c)];
        EXPECT_EQ(CountryName(c, 1), row[1]);
        EXPECT_EQ(CountryName(c, 0), row[2]);
        EXPECT_EQ(std::to_string(OperatorCount(c)), row[3]);
    }
}

TEST(OperatorRows, EveryOperatorCellAsInItsFile) {
    const auto rows = DataRows("operators.csv");
    ASSERT_EQ(rows.size(), 129u);
    for (const CsvRow& row : rows) {
        const int c = std::stoi(row[0]);
        const int op = std::stoi(row[2]);
        SCOPED_TRACE(row[0] + "/" + row[2]);
        EXPECT_EQ(OperatorName(c, op, 1), row[3]);
        const OperatorApn apn = OperatorApnOf(c, op);
        const OperatorMms mms = OperatorMmsOf(c, op);
        const char* const cells[] = {apn.apn,      apn.account,          apn.password, mms.url,
                                     mms.apn,      mms.gateway,          mms.port,     mms.account,
                                     mms.password, OperatorSource(c, op)};
        for (std::size_t k = 0; k < std::size(cells); ++k)
            EXPECT_EQ(cells[k], row[4 + k]) << "column " << 4 + k;
    }
}

TEST(OperatorRows, NamesFileGivesBothLanguages) {
    const auto rows = DataRows("operator_names.csv");
    ASSERT_FALSE(rows.empty());
    for (const CsvRow& row : rows) {
        const int c = std::stoi(row[0]);
        const int op = std::stoi(row[1]);
        EXPECT_EQ(OperatorName(c, op, 1), row[2]);
        EXPECT_EQ(OperatorName(c, op, 0), row[3]);
    }
}

}  // namespace

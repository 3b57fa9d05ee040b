// The operator table's data: three CSV files (src/operators/data/) embedded
// into the library at build time and parsed once, strictly, on first use.
//
//   operators.csv       one row per (country, operator) in use: English name,
//                       the 3 access-point and 6 MMS strings, and their source
//   countries.csv       43 rows: English and Chinese country name, operator count
//   operator_names.csv  names that operators.csv does not carry: Chinese names
//                       where they differ, and name slots beyond a country's count
//
// The CSV dialect: comma separated, LF or CRLF line ends, fields optionally in
// double quotes (a quoted field may hold commas, line ends and "" for a quote).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kTableCountries = 43;
inline constexpr int kTableOperatorSlots = 10;

// Field sizes of the record that the values are copied into (terminating NUL
// included), in table order: APN, account, password; URL, APN, gateway, port,
// account, password.
inline constexpr std::array<std::size_t, 3> kApnFieldSizes = {61, 33, 33};
inline constexpr std::array<std::size_t, 6> kMmsFieldSizes = {61, 61, 17, 9, 33, 33};

struct OperatorSlot {
    std::string name[2];  // [language]: 0 Chinese, 1 English
    std::array<std::string, 3> apn;
    std::array<std::string, 6> mms;
    std::string source;
};

struct CountryEntry {
    std::string name[2];  // [language]
    int count = 0;
    std::array<OperatorSlot, kTableOperatorSlots> slots;
};

struct OperatorTableData {
    std::array<CountryEntry, kTableCountries> countries;
};

using CsvRow = std::vector<std::string>;

// Splits CSV text into rows of fields. Fails (with the line number in `error`)
// on an unterminated quote, a quote inside an unquoted field, text after a
// closing quote, a bare CR or a NUL byte. An empty text has no rows.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error);

// Builds the table from the three files. Strict: exact headers and column
// counts, every country 0..42 once and in order, counts 1..10, every operator
// slot below the count given once and no other, names matching across files,
// values printable ASCII that fit their record fields, ports decimal.
// On failure `out` is left unspecified and `error` says where.
bool LoadOperatorTable(std::string_view operatorsCsv, std::string_view countriesCsv,
                       std::string_view namesCsv, OperatorTableData& out, std::string& error);

// The files as built into the program (generated source).
std::string_view EmbeddedOperatorsCsv();
std::string_view EmbeddedCountriesCsv();
std::string_view EmbeddedOperatorNamesCsv();

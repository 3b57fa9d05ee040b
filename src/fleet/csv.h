// The comma-separated text of the camera list and the report: fields split
// at commas, a field in double quotes may hold commas, line breaks and
// doubled quotes. Rows end at LF or CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fleet {

struct CsvRow {
    int line = 0;  // where the row starts, counting from 1
    std::vector<std::string> fields;
};

struct CsvText {
    std::vector<CsvRow> rows;  // blank lines left out
    int unclosedQuoteLine = 0; // the line of a quote never closed; 0 when none
};

CsvText ParseCsv(std::string_view text);

// One field as written: quoted when it holds a comma, a quote, a line break
// or leading or trailing spaces.
std::string CsvField(std::string_view text);
// One row with its line end (CR LF, as spreadsheets on both systems read it).
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace fleet

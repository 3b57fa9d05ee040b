// A strict CSV reader for tests that check CSV text (the operator data files,
// the tool's operator listing): comma separated, LF or CRLF line ends, fields
// optionally in double quotes ("" for a quote, commas and line ends allowed).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using CsvRow = std::vector<std::string>;

// Splits CSV text into rows of fields. Fails (with the line number in `error`)
// on an unterminated quote, a quote inside an unquoted field, text after a
// closing quote, a bare CR or a NUL byte. An empty text has no rows.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error);

}  // namespace testing_support

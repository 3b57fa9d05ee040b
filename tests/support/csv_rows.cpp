#include "support/csv_rows.h"

namespace testing_support {

namespace {

std::string LineText(int line) { return "line " + std::to_string(line); }

}  // namespace

bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error) {
    rows.clear();
    CsvRow row;
    std::string field;
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (n == 0) return true;
    for (;;) {
        // One field starts at i.
        field.clear();
        if (i < n && text[i] == '"') {
            const int openLine = line;
            ++i;
            for (;;) {
                if (i >= n) {
                    error = LineText(openLine) + ": quoted field is not closed";
                    return false;
                }
                const char c = text[i++];
                if (c == '"') {
                    if (i < n && text[i] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                if (c == '\0') {
                    error = LineText(line) + ": NUL byte";
                    return false;
                }
                if (c == '\n') ++line;
                field += c;
            }
            if (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                error = LineText(line) + ": text after the closing quote";
                return false;
            }
        } else {
            while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                if (text[i] == '"') {
                    error = LineText(line) + ": quote inside an unquoted field";
                    return false;
                }
                if (text[i] == '\0') {
                    error = LineText(line) + ": NUL byte";
                    return false;
                }
                field += text[i++];
            }
        }
        row.push_back(field);
        if (i < n && text[i] == ',') {
            ++i;
            continue;
        }
        // End of the row: a line end or the end of the text.
        if (i < n && text[i] == '\r') {
            if (i + 1 >= n || text[i + 1] != '\n') {
                error = LineText(line) + ": CR without LF";
                return false;
            }
            ++i;
        }
        if (i < n) ++i;  // the LF
        rows.push_back(std::move(row));
        row.clear();
        ++line;
        if (i >= n) return true;
    }
}

}  // namespace testing_support

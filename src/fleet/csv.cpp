/*
 * Splits CSV text into rows of fields in one pass, keeping a line counter so each row knows the
 * file line it starts on; CsvField and CsvLine do the reverse. ReadField reads one field, quoted
 * or not, and ParseCsv joins fields at commas until a line end, dropping blank rows.
 */
#include "fleet/csv.h"

namespace fleet {

namespace {

// Reads one field starting at `at`; leaves `at` on the comma or line end
// after it. False when a quoted field is not closed.
bool ReadField(std::string_view text, std::size_t& at, int& line, std::string& field) {
    field.clear();
    if (at < text.size() && text[at] == '"') {
        ++at;
        for (;;) {
            if (at >= text.size()) return false;
            const char c = text[at++];
            if (c == '"') {
                // A doubled quote inside quotes is one quote character.
                if (at < text.size() && text[at] == '"') {
                    field += '"';
                    ++at;
                    continue;
                }
                break;
            }
            // Line breaks inside quotes still count, so later rows keep their true line numbers.
            if (c == '\n') ++line;
            field += c;
        }
    }
    // Unquoted text, or what follows a closing quote, runs to the separator.
    while (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r') field += text[at++];
    return true;
}

// An empty line reads as one empty field; a line of only commas is kept.
bool IsBlank(const CsvRow& row) { return row.fields.size() == 1 && row.fields[0].empty(); }

}  // namespace

CsvText ParseCsv(std::string_view text) {
    CsvText parsed;
    // Stripped first, so the first header cell compares equal.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // the byte order mark some editors write
    std::size_t at = 0;
    int line = 1;
    while (at < text.size()) {
        CsvRow row;
        row.line = line;
        for (;;) {
            std::string field;
            const int fieldLine = line;
            if (!ReadField(text, at, line, field)) {
                // Parsing stops at the line the open quote started on; rows already read stay in
                // parsed.
                parsed.unclosedQuoteLine = fieldLine;
                return parsed;
            }
            row.fields.push_back(std::move(field));
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            break;
        }
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
        ++line;
        if (!IsBlank(row)) parsed.rows.push_back(std::move(row));
    }
    return parsed;
}

std::string CsvField(std::string_view text) {
    // Edge spaces are quoted too, so a spreadsheet keeps them.
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) line += ',';
        line += CsvField(fields[i]);
    }
    line += "\r\n";
    return line;
}

}  // namespace fleet

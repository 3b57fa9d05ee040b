/*
 * Loads the operator table from three CSV texts into an OperatorTableData, checking each file
 * strictly and reporting the first problem as a message that names the file and row. ParseCsv
 * splits text into rows of fields, and readTable adds the header and column-count checks.
 * loadCountries, loadOperators and loadNames then fill the table in that order. Each later step
 * relies on what the earlier ones stored: first country names and operator counts, then operator
 * names. LoadOperatorTable resets the output and runs the three steps, stopping at the first
 * failure, so after a false return the table may be partly filled.
 */
#include "operators/operator_data.h"

#include <optional>

namespace {

std::string lineText(int line) { return "line " + std::to_string(line); }

// An empty string counts as decimal, so callers that need a digit must check for emptiness
// themselves, as parseIndex does.
bool isDecimal(const std::string& text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// A non-negative decimal number without sign or blanks, below `limit`.
std::optional<int> parseIndex(const std::string& text, int limit) {
    // At most four digits keeps the value at or below 9999, so the accumulation below cannot
    // overflow an int. Example: "042" with limit 43 gives 42, while "43" gives nullopt.
    if (text.empty() || text.size() > 4 || !isDecimal(text)) return std::nullopt;
    int value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    if (value >= limit) return std::nullopt;
    return value;
}

// Accepts only bytes 0x20 (space) through 0x7E. Tabs, line ends and every byte of a multibyte
// UTF-8 character fail.
bool isPrintableAscii(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

// Parses `text` and checks its header line; the data rows follow in `rows`.
bool readTable(std::string_view text, const char* file, std::string_view header, std::vector<CsvRow>& rows,
               std::string& error) {
    // The parser's message is prefixed with the file name, so the caller can tell which of the
    // three texts failed.
    if (!ParseCsv(text, rows, error)) {
        error = std::string(file) + ": " + error;
        return false;
    }
    // The header is compared as its fields rejoined with commas, so a header whose fields are
    // quoted still matches.
    std::string actual;
    if (!rows.empty()) {
        for (std::size_t i = 0; i < rows[0].size(); ++i) {
            if (i != 0) actual += ',';
            actual += rows[0][i];
        }
    }
    if (rows.empty() || actual != header) {
        error = std::string(file) + ": header is not \"" + std::string(header) + "\"";
        return false;
    }
    // Every data row must have exactly as many fields as the header, which lets the loaders index
    // row[k] up to the header's width without further bounds checks. The header counts as row 0,
    // matching the r + 1 numbering the loaders use.
    const std::size_t columns = rows[0].size();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].size() != columns) {
            error = std::string(file) + ": row " + std::to_string(i) + " has " +
                    std::to_string(rows[i].size()) + " fields, not " + std::to_string(columns);
            return false;
        }
    }
    rows.erase(rows.begin());
    return true;
}

const char* const kApnColumns[3] = {"apn", "apn_user", "apn_password"};
const char* const kMmsColumns[6] = {"mms_url",  "mms_apn",  "mms_gateway",
                                    "mms_port", "mms_user", "mms_password"};

bool loadCountries(std::string_view text, OperatorTableData& out, std::string& error) {
    std::vector<CsvRow> rows;
    if (!readTable(text, "countries.csv", "country_index,country,country_zh,operator_count", rows, error)) {
        return false;
    }
    if (rows.size() != kTableCountries) {
        error = "countries.csv: " + std::to_string(rows.size()) + " countries, not 43";
        return false;
    }
    for (int i = 0; i < kTableCountries; ++i) {
        const CsvRow& row = rows[static_cast<std::size_t>(i)];
        const std::string where = "countries.csv row " + std::to_string(i + 1) + ": ";
        // Each row's index must equal its position, so the countries are listed in order 0, 1, 2,
        // ... with none missing or repeated.
        const auto index = parseIndex(row[0], kTableCountries);
        if (!index || *index != i) {
            error = where + "country index \"" + row[0] + "\" is not " + std::to_string(i);
            return false;
        }
        // The limit kTableOperatorSlots + 1 together with the zero check allows 1 through
        // kTableOperatorSlots operators.
        const auto count = parseIndex(row[3], kTableOperatorSlots + 1);
        if (!count || *count == 0) {
            error = where + "operator count \"" + row[3] + "\" is not 1..10";
            return false;
        }
        if (row[1].empty() || row[2].empty()) {
            error = where + "empty country name";
            return false;
        }
        CountryEntry& country = out.countries[static_cast<std::size_t>(i)];
        // Index 1 takes the country column, which operators.csv must repeat exactly; index 0 takes
        // the country_zh column.
        country.name[1] = row[1];
        country.name[0] = row[2];
        country.count = *count;
    }
    return true;
}

// Needs loadCountries to have run on the same table, since each row is checked against the stored
// country name and operator count.
bool loadOperators(std::string_view text, OperatorTableData& out, std::string& error) {
    std::vector<CsvRow> rows;
    if (!readTable(text, "operators.csv",
                   "country_index,country,operator_index,operator,apn,apn_user,apn_password,"
                   "mms_url,mms_apn,mms_gateway,mms_port,mms_user,mms_password,source",
                   rows, error)) {
        return false;
    }
    // Marks each country/operator pair as it is given. This rejects a repeat, and after the loop
    // it requires a row for every slot below each country's count.
    bool seen[kTableCountries][kTableOperatorSlots] = {};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        const std::string where = "operators.csv row " + std::to_string(r + 1) + ": ";
        const auto c = parseIndex(row[0], kTableCountries);
        if (!c) {
            error = where + "country index \"" + row[0] + "\" is not 0..42";
            return false;
        }
        CountryEntry& country = out.countries[static_cast<std::size_t>(*c)];
        if (row[1] != country.name[1]) {
            error = where + "country \"" + row[1] + "\" is not \"" + country.name[1] + "\"";
            return false;
        }
        // The index must be below this country's count: with a count of 3, only 0, 1 and 2 are
        // accepted.
        const auto op = parseIndex(row[2], country.count);
        if (!op) {
            error = where + "operator index \"" + row[2] + "\" is not below the count " +
                    std::to_string(country.count) + " of " + country.name[1];
            return false;
        }
        if (seen[*c][*op]) {
            error = where + "operator " + row[0] + "/" + row[2] + " given twice";
            return false;
        }
        seen[*c][*op] = true;
        if (row[3].empty()) {
            error = where + "empty operator name";
            return false;
        }
        OperatorSlot& slot = country.slots[static_cast<std::size_t>(*op)];
        // Both names start as the operators.csv name; operator_names.csv may replace them later.
        slot.name[0] = row[3];
        slot.name[1] = row[3];
        // Columns 4 through 12 are the three APN fields and then the six MMS fields, in header
        // order. k picks the column name and size limit from the matching arrays.
        for (std::size_t k = 0; k < 9; ++k) {
            const std::string& value = row[4 + k];
            const char* column = k < 3 ? kApnColumns[k] : kMmsColumns[k - 3];
            const std::size_t size = k < 3 ? kApnFieldSizes[k] : kMmsFieldSizes[k - 3];
            if (!isPrintableAscii(value)) {
                error = where + column + " is not printable ASCII";
                return false;
            }
            // A value must be shorter than its field size: a size of 32 allows at most 31 bytes.
            if (value.size() >= size) {
                error = where + column + " \"" + value + "\" is longer than " + std::to_string(size - 1) +
                        " bytes";
                return false;
            }
            if (k < 3) {
                slot.apn[k] = value;
            } else {
                slot.mms[k - 3] = value;
            }
        }
        // mms[3] holds the mms_port column. An empty port passes, because isDecimal accepts an
        // empty string.
        if (!isDecimal(slot.mms[3])) {
            error = where + "mms_port \"" + slot.mms[3] + "\" is not decimal";
            return false;
        }
        slot.source = row[13];
    }
    // Every slot below a country's count must have appeared; slots at or above the count stay
    // unset.
    for (int c = 0; c < kTableCountries; ++c) {
        const CountryEntry& country = out.countries[static_cast<std::size_t>(c)];
        for (int op = 0; op < country.count; ++op) {
            if (!seen[c][op]) {
                error = "operators.csv: no row for " + country.name[1] + " operator " + std::to_string(op);
                return false;
            }
        }
    }
    return true;
}

// Runs after loadOperators. Indices may reach any slot, not only those below the count, and a slot
// need not appear at all.
bool loadNames(std::string_view text, OperatorTableData& out, std::string& error) {
    std::vector<CsvRow> rows;
    if (!readTable(text, "operator_names.csv", "country_index,operator_index,operator,operator_zh", rows,
                   error)) {
        return false;
    }
    bool seen[kTableCountries][kTableOperatorSlots] = {};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        const std::string where = "operator_names.csv row " + std::to_string(r + 1) + ": ";
        const auto c = parseIndex(row[0], kTableCountries);
        const auto op = parseIndex(row[1], kTableOperatorSlots);
        if (!c || !op) {
            error = where + "index " + row[0] + "/" + row[1] + " is outside the table";
            return false;
        }
        if (seen[*c][*op]) {
            error = where + "operator " + row[0] + "/" + row[1] + " given twice";
            return false;
        }
        seen[*c][*op] = true;
        if (row[2].empty() || row[3].empty()) {
            error = where + "empty operator name";
            return false;
        }
        CountryEntry& country = out.countries[static_cast<std::size_t>(*c)];
        OperatorSlot& slot = country.slots[static_cast<std::size_t>(*op)];
        // A slot in use takes its English name from operators.csv; both must agree.
        if (*op < country.count && row[2] != slot.name[1]) {
            error = where + "\"" + row[2] + "\" is not \"" + slot.name[1] + "\" of operators.csv";
            return false;
        }
        // For a slot in use this rewrites the same English name; for an unused slot it sets both
        // names.
        slot.name[1] = row[2];
        slot.name[0] = row[3];
    }
    return true;
}

}  // namespace

// Reads comma-separated text with double-quoted fields, where a doubled quote stands for one quote
// and a quoted field may span lines. A row ends at LF or CRLF. A final line end adds no empty row,
// but a blank line inside the text gives a row of one empty field. Empty text gives no rows and
// success. On failure, rows keeps the rows already read.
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
            // An unclosed quote is reported at the line where it opened, since line has moved on
            // by the time the text ends.
            const int openLine = line;
            ++i;
            for (;;) {
                if (i >= n) {
                    error = lineText(openLine) + ": quoted field is not closed";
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
                    error = lineText(line) + ": NUL byte";
                    return false;
                }
                if (c == '\n') ++line;
                field += c;
            }
            // Only a separator, a line end or the end of the text may follow a closing quote, so
            // "ab"c is refused.
            if (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                error = lineText(line) + ": text after the closing quote";
                return false;
            }
        } else {
            while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                if (text[i] == '"') {
                    error = lineText(line) + ": quote inside an unquoted field";
                    return false;
                }
                if (text[i] == '\0') {
                    error = lineText(line) + ": NUL byte";
                    return false;
                }
                field += text[i++];
            }
        }
        row.push_back(field);
        // A comma always starts another field, so a trailing comma adds a last empty field: "a,"
        // yields two fields.
        if (i < n && text[i] == ',') {
            ++i;
            continue;
        }
        // End of the row: a line end or the end of the text.
        if (i < n && text[i] == '\r') {
            if (i + 1 >= n || text[i + 1] != '\n') {
                error = lineText(line) + ": CR without LF";
                return false;
            }
            ++i;
        }
        // At the end of the text there is no LF to skip, so the last row needs no line end.
        if (i < n) ++i;  // the LF
        rows.push_back(std::move(row));
        row.clear();
        ++line;
        if (i >= n) return true;
    }
}

bool LoadOperatorTable(std::string_view operatorsCsv, std::string_view countriesCsv,
                       std::string_view namesCsv, OperatorTableData& out, std::string& error) {
    // The table is reset first, and the steps run in this order because each needs the previous
    // one's data. The && stops at the first failure and leaves that step's message in error.
    out = OperatorTableData{};
    return loadCountries(countriesCsv, out, error) && loadOperators(operatorsCsv, out, error) &&
           loadNames(namesCsv, out, error);
}

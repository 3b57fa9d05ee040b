#include "support/csv_rows.h"

namespace testing_support {

namespace {

// Walks the text field by field; each step fails with the line it is on.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    bool done() const { return i_ >= text_.size(); }
    const std::string& error() const { return error_; }

    // One field, quoted or plain, starting at the reader's position.
    bool readField(std::string& field) {
        field.clear();
        return peek('"') ? readQuoted(field) : readPlain(field);
    }

    // After a field: true with `more` set when a comma follows; otherwise
    // takes the row's line end (LF, CRLF or the end of the text).
    bool endField(bool& more) {
        more = peek(',');
        if (more) {
            ++i_;
            return true;
        }
        if (peek('\r')) {
            if (i_ + 1 >= text_.size() || text_[i_ + 1] != '\n') return fail(line_, "CR without LF");
            ++i_;
        }
        if (!done()) ++i_;  // the LF
        ++line_;
        return true;
    }

private:
    bool peek(char c) const { return i_ < text_.size() && text_[i_] == c; }
    bool atFieldEnd() const { return done() || peek(',') || peek('\n') || peek('\r'); }

    bool fail(int line, const char* what) {
        error_ = "line " + std::to_string(line) + ": " + what;
        return false;
    }

    bool readQuoted(std::string& field) {
        const int openLine = line_;
        ++i_;
        for (;;) {
            if (done()) return fail(openLine, "quoted field is not closed");
            const char c = text_[i_++];
            if (c == '"') {
                if (!peek('"')) break;
                field += '"';
                ++i_;
                continue;
            }
            if (c == '\0') return fail(line_, "NUL byte");
            if (c == '\n') ++line_;
            field += c;
        }
        if (!atFieldEnd()) return fail(line_, "text after the closing quote");
        return true;
    }

    bool readPlain(std::string& field) {
        while (!atFieldEnd()) {
            if (peek('"')) return fail(line_, "quote inside an unquoted field");
            if (peek('\0')) return fail(line_, "NUL byte");
            field += text_[i_++];
        }
        return true;
    }

    std::string_view text_;
    std::size_t i_ = 0;
    int line_ = 1;
    std::string error_;
};

}  // namespace

bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error) {
    rows.clear();
    CsvReader reader(text);
    CsvRow row;
    std::string field;
    bool more = false;  // a comma ended the last field: one more follows
    while (more || !reader.done()) {
        if (!reader.readField(field) || !reader.endField(more)) {
            error = reader.error();
            return false;
        }
        row.push_back(field);
        if (more) continue;
        rows.push_back(std::move(row));
        row.clear();
    }
    return true;
}

}  // namespace testing_support

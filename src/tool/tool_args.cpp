/*
 * Checks the command-line values the commands share and prepares text for a terminal. The check
 * functions stop at the first broken rule by throwing a bad-input error through BadInput.
 * CardCheckPasses is different: it writes its finding to err and returns false, so the caller
 * stops. ConsoleText turns message-box line breaks into "\n" and then passes the result to
 * TerminalSafe with Keep, so escaping is always the last step before the console.
 */
#include "tool/tool_args.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/save_dir.h"
#include "tool/tool_error.h"
#include "volumes/card_check.h"

namespace tool {

namespace {

// The limit CheckSaveDir applies, counted in UTF-8 characters rather than bytes.
constexpr std::size_t kSaveDirMaxChars = 259;

// Two or four digits at text[pos..pos+count).
bool ReadDigits(const std::string& text, std::size_t pos, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

void CheckSaveDir(const std::string& dir) {
    if (dir.empty()) BadInput("the folder name is empty");
    // Characters, not bytes: a Chinese character takes three bytes of UTF-8.
    const auto characters = std::count_if(dir.begin(), dir.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
    // Only bytes that are not continuation bytes (10xxxxxx) are counted, so "D:\中" is 6 bytes but
    // 4 characters.
    if (static_cast<std::size_t>(characters) > kSaveDirMaxChars) {
        BadInput("folder " + Quoted(dir) + " is longer than " + std::to_string(kSaveDirMaxChars) + " characters");
    }
    // With ec, status never throws; a failed query yields a status that exists() rejects, so it is
    // reported as "does not exist".
    std::error_code ec;
    const auto status = std::filesystem::status(Utf8Path(dir), ec);
    // Existence is tested before the folder type, so a missing path gets its own message.
    if (!std::filesystem::exists(status)) BadInput("folder " + Quoted(dir) + " does not exist");
    if (!std::filesystem::is_directory(status)) BadInput(Quoted(dir) + " is not a folder");
}

void CheckRegularFile(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(Utf8Path(path), ec);
    if (!std::filesystem::exists(status)) BadInput(Quoted(path) + " does not exist");
    if (!std::filesystem::is_regular_file(status)) BadInput(Quoted(path) + " is not a regular file");
}

LocalTime ParseTimeArg(const std::string& text) {
    LocalTime t;
    // The length test comes first, so indices 4..18 are safe; the separators are checked before
    // any digits are read.
    const bool shaped = text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
                        text[13] == ':' && text[16] == ':' && ReadDigits(text, 0, 4, t.year) &&
                        ReadDigits(text, 5, 2, t.month) && ReadDigits(text, 8, 2, t.day) &&
                        ReadDigits(text, 11, 2, t.hour) && ReadDigits(text, 14, 2, t.minute) &&
                        ReadDigits(text, 17, 2, t.second);
    if (!shaped) BadInput("--time " + Quoted(text) + " is not of the form YYYY-MM-DDTHH:MM:SS");
    // DaysInMonth is reached only once month is known to be 1..12. "2024-13-01T00:00:00" has the
    // right shape but fails here on the month. Lower bounds on hour, minute and second are not
    // needed, because digits never give a negative value.
    const bool valid = t.year >= 1900 && t.year <= 2099 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                       t.day <= DaysInMonth(t.year, t.month) && t.hour <= 23 && t.minute <= 59 && t.second <= 59;
    if (!valid) BadInput("--time " + Quoted(text) + " is not a valid time of the years 1900..2099");
    return t;
}

bool CardCheckPasses(const std::string& dir, int language, std::ostream& err) {
    const volumes::CardCheck check = volumes::CheckCard(dir);
    if (check.finding == volumes::CardFinding::Ok) return true;
    // One line: what is wrong, then the rule.
    std::string finding = volumes::CardFindingText(check, language);
    // Each "\r\n" becomes one space, and the search resumes at that space: "No file.\r\nRule"
    // becomes "No file. Rule".
    for (std::size_t at = finding.find("\r\n"); at != std::string::npos; at = finding.find("\r\n", at)) {
        finding.replace(at, 2, " ");
    }
    // ToolLine escapes whatever control characters remain, keeping the finding on one line.
    ToolLine(err, Quoted(dir) + ": " + finding);
    return false;
}

std::string ConsoleText(std::string_view text) {
    std::string lines;
    // A "\r" that is followed by "\n" is dropped, and the "\n" is copied on the next pass; a lone
    // "\r" becomes "\n". So "a\r\nb\rc" becomes "a\nb\nc".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lines += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            lines += '\n';
        }
    }
    return TerminalSafe(lines, TerminalBreaks::Keep);
}

std::string TerminalSafe(std::string_view text, TerminalBreaks breaks) {
    std::string safe;
    safe.reserve(text.size());
    char escaped[8];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Keep lets "\n" and "\t" through but not "\r", which falls to the escape branch as
        // "\x0D". Join turns all three into a space.
        const bool lineBreak = c == '\n' || c == '\r' || c == '\t';
        const bool kept = lineBreak && breaks == TerminalBreaks::Keep && c != '\r';
        if (lineBreak && breaks == TerminalBreaks::Join) {
            safe += ' ';
        } else if (!kept && (c < 0x20 || c == 0x7F)) {
            // Four characters plus the terminator fit in escaped: ESC becomes "\x1B" and DEL
            // becomes "\x7F".
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            safe += escaped;
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080..U+009F: the C1 controls (CSI among them) in UTF-8.
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned char>(text[++i]));
            safe += escaped;
        } else {
            // Every other byte, including the bytes of multibyte characters, is copied one by one.
            safe += text[i];
        }
    }
    return safe;
}

// Any code other than "zh", including an empty one, gives 1.
int LanguageIndexOf(const std::string& code) { return code == "zh" ? 0 : 1; }

}  // namespace tool

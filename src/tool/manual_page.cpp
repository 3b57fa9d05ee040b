/*
 * Builds a man(7) troff page from a CLI11 app: header, NAME, SYNOPSIS and DESCRIPTION, then a
 * COMMANDS subsection per subcommand, then the footer text turned into sections. Each text taken
 * from the app, summary, version or footer passes through Escaped, so troff prints it literally.
 * WriteFooter splits the footer at blank lines and WriteParagraph turns each paragraph into a
 * section or a plain paragraph.
 */
#include "tool/manual_page.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace tool {

namespace {

// Text as troff reads it literally: backslashes escaped, hyphens as the
// minus sign of command lines, and a leading '.' or '\'' kept as text.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\') {
            escaped += "\\e";
        } else if (c == '-') {
            escaped += "\\-";
        } else {
            escaped += c;
        }
    }
    // A line starting with '.' or '\'' would be read as a request; the zero-width \& in front
    // makes it text, so ".x" becomes "\&.x".
    if (!escaped.empty() && (escaped[0] == '.' || escaped[0] == '\'')) escaped.insert(0, "\\&");
    return escaped;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An option's value as written: its choices ("en|zh") where it has them,
// else its type ("TEXT", "INT"; the description gives the range).
std::string ValueName(const CLI::Option& option) {
    std::string type = option.get_type_name();
    const std::size_t colon = type.find(':');
    // Example: "TEXT:{en,zh}" has its colon at 4 and braces at 5 and 11, so the choices "en,zh"
    // come out as "en|zh"; a type with no colon is returned whole, one without both braces as the
    // part before the colon.
    if (colon == std::string::npos) return type;
    const std::size_t open = type.find('{', colon);
    const std::size_t close = type.find('}', colon);
    if (open == std::string::npos || close == std::string::npos) return type.substr(0, colon);
    std::string choices = type.substr(open + 1, close - open - 1);
    for (char& c : choices) {
        if (c == ',') c = '|';
    }
    return choices;
}

// "--lang en|zh", "DIR", "--json": how the argument is written.
std::string Usage(const CLI::Option& option) {
    // A positional argument is set in italics under its positional name ("DIR"); an option is
    // bold, followed by an italic value only when it takes at least one, so a flag such as --json
    // stands alone.
    if (option.get_positional()) return "\\fI" + Escaped(option.get_name(true)) + "\\fR";
    std::string usage = "\\fB" + Escaped(option.get_name()) + "\\fR";
    if (option.get_expected_min() > 0) usage += " \\fI" + Escaped(ValueName(option)) + "\\fR";
    return usage;
}

void WriteOption(std::ostringstream& page, const CLI::Option& option) {
    page << ".TP\n" << Usage(option) << "\n" << Escaped(option.get_description());
    if (!option.get_default_str().empty()) page << " (default: " << Escaped(option.get_default_str()) << ")";
    page << "\n";
}

void WriteCommand(std::ostringstream& page, const CLI::App& command) {
    // Help options and options whose group is empty (the hidden ones) stay off the page.
    const auto options = command.get_options([&](const CLI::Option* option) {
        return option != command.get_help_ptr() && option != command.get_help_all_ptr() &&
               !option->get_group().empty();
    });
    page << ".SS " << Escaped(command.get_name());
    for (const CLI::Option* option : options) {
        if (option->get_positional()) page << " " << Escaped(option->get_name(true));
    }
    page << "\n" << Escaped(command.get_description()) << ".\n";
    for (const CLI::Option* option : options) {
        if (option->get_positional()) WriteOption(page, *option);
    }
    for (const CLI::Option* option : options) {
        if (!option->get_positional()) WriteOption(page, *option);
    }
}

bool Indented(const std::string& line) { return !line.empty() && line[0] == ' '; }

// "Exit codes:": a few words ending in a colon, alone on their line.
bool IsHeading(const std::string& line) {
    // Fewer than three spaces means at most three words: "Exit codes:" qualifies, a longer
    // sentence ending in a colon does not.
    constexpr long kMaxWords = 3;
    return line.size() > 1 && line.back() == ':' && !Indented(line) &&
           std::count(line.begin(), line.end(), ' ') < kMaxWords;
}

// One footer paragraph: a "Heading:" first line opens a section; indented
// lines are a table kept as it is.
void WriteParagraph(std::ostringstream& page, const std::vector<std::string>& lines) {
    std::size_t first = 0;
    // lines must not be empty; WriteFooter skips empty paragraphs before calling here.
    if (IsHeading(lines[0])) {
        std::string heading = lines[0].substr(0, lines[0].size() - 1);
        // "Exit codes:" becomes the section "EXIT CODES", quoted because it holds a space.
        for (char& c : heading) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        page << ".SH \"" << Escaped(heading) << "\"\n";
        first = 1;
    } else {
        page << ".PP\n";
    }
    bool table = false;
    for (std::size_t i = first; i < lines.size(); ++i) {
        // Each switch between indented and plain lines toggles no-fill (.nf) and fill (.fi) mode;
        // a table that ends the paragraph is closed after the loop so the next paragraph fills
        // again.
        if (Indented(lines[i]) != table) {
            table = !table;
            page << (table ? ".nf\n" : ".fi\n");
        }
        page << Escaped(lines[i]) << "\n";
    }
    if (table) page << ".fi\n";
}

// Paragraphs without a heading after a headed one go under NOTES.
void WriteFooter(std::ostringstream& page, std::string_view footer) {
    // Starts with one empty paragraph; a blank line opens a new one only after a non-empty one, so
    // runs of blank lines make no further empty paragraphs.
    std::vector<std::vector<std::string>> paragraphs(1);
    for (const std::string& line : Lines(footer)) {
        if (!line.empty()) {
            paragraphs.back().push_back(line);
        } else if (!paragraphs.back().empty()) {
            paragraphs.emplace_back();
        }
    }
    bool headed = false;
    for (const auto& paragraph : paragraphs) {
        if (paragraph.empty()) continue;
        if (IsHeading(paragraph[0])) {
            headed = true;
        } else if (headed) {
            page << ".SH NOTES\n";
            headed = false;
        }
        WriteParagraph(page, paragraph);
    }
}

}  // namespace

std::string ManualPage(const CLI::App& app, std::string_view summary, std::string_view version,
                       std::string_view footer) {
    std::ostringstream page;
    const std::string name = Escaped(app.get_name());
    std::string title = name;
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    page << ".TH " << title << " 1 \"\" \"" << Escaped(version) << "\" \"User Commands\"\n"
         << ".SH NAME\n" << name << " \\- " << Escaped(summary) << "\n"
         << ".SH SYNOPSIS\n.B " << name << "\n.I COMMAND\n[\\fIARGUMENTS\\fR] [\\fIOPTIONS\\fR]\n.br\n.B " << name
         << "\n\\fB\\-\\-help\\fR | \\fB\\-\\-help\\-all\\fR | \\fB\\-\\-version\\fR\n"
         << ".SH DESCRIPTION\n" << Escaped(app.get_description()) << "\n"
         << ".SH COMMANDS\n";
    // An empty filter returns every subcommand the app holds, so the page covers exactly the
    // commands added to app.
    for (const CLI::App* command : app.get_subcommands({})) WriteCommand(page, *command);
    WriteFooter(page, footer);
    page << ".SH \"SEE ALSO\"\n.BR trailcfg (1)\n";
    return page.str();
}

}  // namespace tool

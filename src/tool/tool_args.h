// Checks of the command-line values shared by the commands.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "base/local_time.h"

namespace tool {

// The save directory must name an existing folder of at most 259
// characters (the program's limit); throws a bad-input error otherwise.
void CheckSaveDir(const std::string& dir);

// The path must name an existing regular file (symbolic links followed);
// throws a bad-input error otherwise.
void CheckRegularFile(const std::string& path);

// "YYYY-MM-DDTHH:MM:SS", a real date of the years 1900..2099; throws a
// bad-input error otherwise.
LocalTime ParseTimeArg(const std::string& text);

// --check-card: true when dir is the root of a FAT or exFAT card; otherwise
// the finding goes to err (in the given language) and the caller stops.
bool CardCheckPasses(const std::string& dir, int language, std::ostream& err);

// A message box text for a terminal: the boxes break lines with "\r\n"
// (and one text with a lone "\r", which would overwrite the line); each
// becomes "\n".
std::string ConsoleText(std::string_view text);

// Text for a terminal with every control character shown as an escape
// ("\x1B", "\u009B"), so no name or server reply can move the cursor, ring,
// retitle or clear the terminal. Line breaks and tabs are kept (Keep; a CR
// is escaped) or become spaces (Join: one line).
enum class TerminalBreaks { Keep, Join };
std::string TerminalSafe(std::string_view text, TerminalBreaks breaks);

// "en" -> 1, "zh" -> 0 (the language index).
int LanguageIndexOf(const std::string& code);

}  // namespace tool

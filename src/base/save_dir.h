// Paths as the program names them: UTF-8 texts, and the form the
// diagnostic lines print.
#pragma once

#include <filesystem>
#include <string>

// The path named by a UTF-8 text. (A plain std::string would be taken in
// the ANSI code page on Windows, so a Chinese folder name would not open.)
std::filesystem::path Utf8Path(const std::string& text);
// The path as the diagnostic lines print it: UTF-8, and on Windows with
// backslashes only.
std::string PathText(const std::filesystem::path& path);

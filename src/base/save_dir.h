// The folder into which CFG.BIN and menu.dat are written (normally the root
// of the camera's card). Set from the working directory at start-up and
// changed only by "Browse".
#pragma once

#include <filesystem>
#include <string>

// UTF-8, like every text of the program.
extern std::string g_strSaveDir;

// The path named by a UTF-8 text. (A plain std::string would be taken in
// the ANSI code page on Windows, so a Chinese folder name would not open.)
std::filesystem::path Utf8Path(const std::string& text);
// The save directory joined with a file name, with one separator.
std::filesystem::path SaveDirFile(const char* fileName);
// The path as the diagnostic lines print it: UTF-8, and on Windows with
// backslashes only.
std::string PathText(const std::filesystem::path& path);

// The folder into which CFG.BIN and menu.dat are written (normally the root
// of the camera's card). Set from the working directory at start-up and
// changed only by "Browse".
#pragma once

#include <filesystem>
#include <string>

extern std::string g_strSaveDir;

// The save directory joined with a file name, with one separator.
std::filesystem::path SaveDirFile(const char* fileName);
// The path as the diagnostic lines print it.
std::string PathText(const std::filesystem::path& path);

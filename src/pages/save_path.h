// The save directory and the save path group both generating pages share.
#pragma once

#include <filesystem>
#include <string>

#include "base/save_dir.h"
#include "ui/dialog.h"
#include "ui/port.h"

// The folder into which CFG.BIN and menu.dat are written (normally the root
// of the camera's card), UTF-8 like every text of the program. Set from the
// working directory at start-up and changed by "Browse" and the card list.
#ifdef _WIN32
inline std::string g_strSaveDir = "C:\\";
#else
inline std::string g_strSaveDir = "/";
#endif

// The save directory as a path; the save directory joined with a file name.
inline std::filesystem::path SaveDir() { return Utf8Path(g_strSaveDir); }
inline std::filesystem::path SaveDirFile(const char* fileName) { return SaveDir() / fileName; }

// "Browse": the folder chooser, starting at the save directory; a chosen
// folder becomes the save directory and is shown in pathField.
void BrowseForSaveDir(ui::Port& port, ui::Dialog& dialog, int pathField);

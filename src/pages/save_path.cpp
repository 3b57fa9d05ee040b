/*
 * Runs the shared "Browse" step: a chosen folder replaces g_strSaveDir and fills the path field;
 * cancelling changes nothing.
 */
#include "pages/save_path.h"

#include <optional>
#include <string>


void BrowseForSaveDir(ui::Port& port, ui::Dialog& dialog, int pathField) {
    const std::optional<std::string> folder = port.chooseFolder(dialog, g_strSaveDir);
    if (!folder) return;
    g_strSaveDir = *folder;
    dialog.setText(pathField, g_strSaveDir);
}

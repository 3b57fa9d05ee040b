// The settings file choosers: the system's file dialog for saving
// (IFileSaveDialog, which asks before replacing a file) and opening
// (IFileOpenDialog); and the dialog steps the folder chooser shares.

#include "frontends/win32/win32_port.h"
#include "frontends/win32/win32_shell_dialog.h"
#include "frontends/win32/win32_text.h"

namespace ui {

namespace {

// Options, filter, start folder and name shared by both dialogs.
void Prepare(IFileDialog& dialog, const FileChoice& choice, bool save) {
    // Starts from the dialog's current options so its defaults stay, then requires file-system
    // paths, leaves the process's current directory alone and requires an existing folder.
    FILEOPENDIALOGOPTIONS options = 0;
    dialog.GetOptions(&options);
    options |= FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR | FOS_PATHMUSTEXIST;
    // Saving asks before replacing a file; opening needs a file that exists.
    options |= save ? FOS_OVERWRITEPROMPT : FOS_FILEMUSTEXIST;
    dialog.SetOptions(options);
    dialog.SetTitle(Widen(choice.title).c_str());

    // Patterns are joined with ';': {"*.json", "*.bak"} gives "*.json;*.bak".
    std::wstring patterns;
    for (const std::string& pattern : choice.patterns) {
        if (!patterns.empty()) patterns += L';';
        patterns += Widen(pattern);
    }
    const std::wstring name = Widen(choice.filterName);
    // Two file types, the named one first and an all-files one; SetFileTypeIndex is 1-based, so 1
    // selects the named one.
    const COMDLG_FILTERSPEC filters[] = {{name.c_str(), patterns.c_str()}, {L"*.*", L"*.*"}};
    dialog.SetFileTypes(2, filters);
    dialog.SetFileTypeIndex(1);
    // Appended on save when the typed name has no extension.
    if (save) dialog.SetDefaultExtension(L"json");

    SetStartFolder(dialog, Widen(choice.startFolder));
    if (!choice.fileName.empty()) dialog.SetFileName(Widen(choice.fileName).c_str());
}

}  // namespace

std::optional<std::wstring> PickFile(HWND owner, const FileChoice& choice, bool save) {
    Released<IFileDialog> dialog;
    const HRESULT created =
        save ? CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                                reinterpret_cast<void**>(&dialog.p))
             : CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                reinterpret_cast<void**>(&dialog.p));
    // A dialog that cannot be created gives nullopt, the same as a cancel.
    if (FAILED(created)) return std::nullopt;
    Prepare(*dialog.p, choice, save);
    return ShowForPath(*dialog.p, owner);
}

void SetStartFolder(IFileDialog& dialog, const std::wstring& folder) {
    // An empty folder leaves the dialog's default; a folder that cannot be parsed is ignored.
    if (folder.empty()) return;
    Released<IShellItem> item;
    if (SUCCEEDED(SHCreateItemFromParsingName(folder.c_str(), nullptr, IID_IShellItem,
                                              reinterpret_cast<void**>(&item.p)))) {
        dialog.SetFolder(item.p);
    }
}

std::optional<std::wstring> ShowForPath(IFileDialog& dialog, HWND owner) {
    // Show fails on cancel as well as on error, and both give nullopt.
    if (FAILED(dialog.Show(owner))) return std::nullopt;  // cancelled
    Released<IShellItem> result;
    if (FAILED(dialog.GetResult(&result.p))) return std::nullopt;
    wchar_t* path = nullptr;
    // The path string is allocated by COM, so it is copied and then freed with CoTaskMemFree.
    if (FAILED(result.p->GetDisplayName(SIGDN_FILESYSPATH, &path)) || path == nullptr) return std::nullopt;
    std::wstring chosen(path);
    CoTaskMemFree(path);
    return chosen;
}

}  // namespace ui

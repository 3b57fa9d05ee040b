// The folder chooser: the system's file dialog picking folders (Vista and
// later), else the older folder browser.

#include "frontends/win32/win32_port.h"
#include "frontends/win32/win32_shell_dialog.h"

namespace ui {

namespace {

// available tells whether the dialog could be created at all, as distinct from the user
// cancelling, which also returns nullopt; PickFolder uses it to decide on the fallback.
std::optional<std::wstring> PickWithFileDialog(HWND owner, const std::wstring& start, bool& available) {
    Released<IFileOpenDialog> dialog;
    available = SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                           IID_IFileOpenDialog, reinterpret_cast<void**>(&dialog.p)));
    if (!available) return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog.p->GetOptions(&options);
    // FOS_PICKFOLDERS turns the open dialog into a folder chooser.
    dialog.p->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST |
                         FOS_NOCHANGEDIR);
    SetStartFolder(*dialog.p, start);
    return ShowForPath(*dialog.p, owner);
}

int CALLBACK SelectStart(HWND window, UINT message, LPARAM, LPARAM start) {
    // Once the browser is ready, it preselects start: wParam TRUE says lParam is a path string
    // rather than an item list, and that string outlives the SHBrowseForFolderW call.
    if (message == BFFM_INITIALIZED && start != 0) SendMessageW(window, BFFM_SETSELECTIONW, TRUE, start);
    return 0;
}

std::optional<std::wstring> PickWithFolderBrowser(HWND owner, const std::wstring& start) {
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = &SelectStart;
    info.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (chosen == nullptr) return std::nullopt;
    // Fixed-size buffer, trimmed after the call to the length up to the first null.
    std::wstring path(MAX_PATH * 4, L'\0');
    const BOOL ok =
        SHGetPathFromIDListEx(chosen, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT);
    // The item list is freed whether or not the conversion succeeded.
    CoTaskMemFree(chosen);
    if (!ok) return std::nullopt;
    path.resize(lstrlenW(path.c_str()));
    return path;
}

}  // namespace

std::optional<std::wstring> PickFolder(HWND owner, const std::wstring& start) {
    bool available = false;
    std::optional<std::wstring> chosen = PickWithFileDialog(owner, start, available);
    // The browser runs only when the file dialog is unavailable; a cancel in the file dialog
    // returns nullopt without showing the browser.
    if (!available) chosen = PickWithFolderBrowser(owner, start);
    return chosen;
}

}  // namespace ui

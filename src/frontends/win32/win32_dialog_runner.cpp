#include "frontends/win32/win32_dialog_runner.h"

namespace ui {

void Win32DialogRunner::runModal(Dialog& dialog) {
    if (dialog.ended()) return;
    // A page run from within another page's handler sits on top of it.
    Win32DialogView* const previous = current_;
    HWND owner = previous != nullptr ? previous->window() : nullptr;
    bool quit = false;
    WPARAM quitCode = 0;
    {
        Win32DialogView view(dialog, owner);
        current_ = &view;
        if (owner != nullptr) EnableWindow(owner, FALSE);
        view.show();
        bool shownPending = static_cast<bool>(onShown);
        while (!view.finished() && !dialog.ended()) {
            MSG message{};
            if (shownPending && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
                // Everything the window had to do on showing is done.
                shownPending = false;
                onShown(view);
                continue;
            }
            const BOOL got = GetMessageW(&message, nullptr, 0, 0);
            if (got == 0 || got == -1) {
                quit = got == 0;
                quitCode = message.wParam;
                break;
            }
            if (!IsDialogMessageW(view.window(), &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            view.keepFocusVisible();
        }
        // The owner comes back before this window goes, so it takes the
        // activation.
        if (owner != nullptr) EnableWindow(owner, TRUE);
        current_ = previous;
    }
    if (quit) PostQuitMessage(static_cast<int>(quitCode));
    if (dialog.ended()) return;
    // The loop stopped without the page ending the dialog (the program is
    // quitting): close it as the user would, so the page saves its state
    // and a navigation loop moves on.
    dialog.close();
    if (!dialog.ended()) dialog.end(0);
}

}  // namespace ui

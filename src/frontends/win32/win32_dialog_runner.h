// Runs each ui::Dialog as a modal Win32 dialog until its page ends it.
#pragma once

#include <functional>

#include "ui/port.h"
#include "frontends/win32/win32_dialog_view.h"

namespace ui {

class Win32DialogRunner : public DialogRunner {
public:
    void runModal(Dialog& dialog) override;

    // The dialog on screen, null between dialogs.
    Win32DialogView* current() const { return current_; }
    // The window of a control of the dialog on screen.
    HWND windowFor(int id) const { return current_ != nullptr ? current_->windowFor(id) : nullptr; }

    // Called once each dialog is on screen and its first messages are
    // handled, from inside its modal loop: automated runs act on the
    // controls here and end the dialog.
    std::function<void(Win32DialogView&)> onShown;

private:
    Win32DialogView* current_ = nullptr;
};

}  // namespace ui

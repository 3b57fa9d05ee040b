// Runs each ui::Dialog as a modal Qt dialog until its page ends it.
#pragma once

#include <functional>
#include <optional>

#include "ui/port.h"
#include "frontends/qt/qt_dialog_view.h"

namespace ui {

class QtDialogRunner : public DialogRunner {
public:
    void runModal(Dialog& dialog) override;

    // The dialog on screen, null between dialogs.
    QtDialogView* current() const { return current_; }
    // The widget of a control of the dialog on screen.
    QWidget* widgetFor(int id) const { return current_ != nullptr ? current_->widgetFor(id) : nullptr; }

    // Called once each dialog is on screen, from inside its modal loop:
    // automated runs act on the widgets here and end the dialog.
    std::function<void(QtDialogView&)> onShown;
    QtDialogView::Options options;

private:
    QtDialogView* current_ = nullptr;
    std::optional<QRect> lastFrame_;  // of the dialog that ended last
};

}  // namespace ui

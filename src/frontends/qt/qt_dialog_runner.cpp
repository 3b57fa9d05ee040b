#include "frontends/qt/qt_dialog_runner.h"

#include <QTimer>

namespace ui {

void QtDialogRunner::runModal(Dialog& dialog) {
    if (dialog.ended()) return;
    // A page run from within another page's handler sits on top of it.
    QtDialogView* const previous = current_;
    QtDialogView view(dialog, options, previous);
    // A page that replaces another opens where that one was.
    if (previous == nullptr) view.placeOver(lastFrame_);
    current_ = &view;
    if (onShown) {
        QTimer::singleShot(0, &view, [this, &view] {
            if (onShown && !view.model().ended()) onShown(view);
        });
    }
    if (!dialog.ended()) view.exec();
    current_ = previous;
    if (view.finalFrame().isValid()) lastFrame_ = view.finalFrame();
    if (dialog.ended()) return;
    // The event loop stopped without the page ending the dialog (the
    // application is quitting): close it as the user would, so the page
    // saves its state and a navigation loop moves on.
    dialog.close();
    if (!dialog.ended()) dialog.end(0);
}

}  // namespace ui

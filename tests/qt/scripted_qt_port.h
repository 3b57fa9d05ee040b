// The Qt port with a scripted user (see support/scripted_port.h): boxes are
// found as the application's modal window once their loop runs.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <utility>

#include "frontends/qt/qt_port.h"
#include "support/scripted_port.h"

namespace test_port {

// Counts the boxes that went away: an action waiting for a box that is
// gone never runs.
inline int g_boxesGone = 0;

// Runs action with the modal window of type W once it is on screen (the
// timer fires inside the window's own loop); gives up after about a second.
template <class W>
void WhenModalShown(std::function<void(W&)> action, int triesLeft = 100, int gone = g_boxesGone) {
    QTimer::singleShot(triesLeft == 100 ? 0 : 10, qApp, [action = std::move(action), triesLeft, gone]() mutable {
        if (gone != g_boxesGone) return;
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            action(*window);
        } else if (triesLeft > 0) {
            WhenModalShown<W>(std::move(action), triesLeft - 1, gone);
        }
    });
}

struct QtBoxes {
    using Box = QMessageBox&;
    using Owner = QWidget*;
    static void whenShown(std::function<void(QMessageBox&)> action) { WhenModalShown<QMessageBox>(std::move(action)); }
    static void forget() { ++g_boxesGone; }
    static Owner ownerOf(QMessageBox& box) { return box.parentWidget(); }
    static void press(QMessageBox& box, Button button) {
        const auto which = button == Button::Ok ? QMessageBox::Ok : button == Button::Yes ? QMessageBox::Yes : QMessageBox::No;
        box.button(which)->click();
    }
};

class ScriptedQtPort : public ScriptedPort<ui::QtPort, QtBoxes> {
public:
    // Called once the Qt folder chooser is on screen (without folderChooser).
    std::function<void(QFileDialog&)> onFolderChooserShown;

    std::optional<std::string> chooseFolder(ui::Dialog& owner, const std::string& start) override {
        if (!folderChooser && onFolderChooserShown) WhenModalShown<QFileDialog>(onFolderChooserShown);
        return ScriptedPort::chooseFolder(owner, start);
    }
};

}  // namespace test_port

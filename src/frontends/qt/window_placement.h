// Top-level windows of the Qt front end open wholly inside the screen's
// available area, their window-manager frame (title bar, borders) included:
// pages centred on the window they replace, message boxes and the folder
// chooser on their owner.
#pragma once

#include <QMargins>
#include <QRect>
#include <QShowEvent>
#include <QWidget>

#include <optional>

#include "ui/placement.h"

namespace ui {

Rect ToRect(const QRect& rect);
QRect ToQRect(const Rect& rect);

// The frame the window manager puts around a window: measured on the
// window when it is on screen, else the last one measured on any window,
// else an estimate of a usual title bar and border.
QMargins FrameMarginsOf(const QWidget& window);
// Remembers the frame of a window on screen for windows not yet shown.
void NoteFrameMargins(const QWidget& window);
// The area windows may use: `area` when given, else the available geometry
// of the screen under `over` (or the window's own screen).
QRect AvailableArea(const QWidget& window, const std::optional<QRect>& over, const std::optional<QRect>& area = {});
// Moves a window (about to be shown, or on screen) so that its frame sits
// where PlaceWindow puts it; `over` is the frame of the window it replaces.
void PlaceOnScreen(QWidget& window, const std::optional<QRect>& over, const std::optional<QRect>& area = {});
// The frame of the window that owns a box: centre of the box's placement.
std::optional<QRect> FrameOf(const QWidget* owner);

// A dialog class (QMessageBox, QFileDialog) that places itself over its
// parent window once its size is known, just before it is mapped.
template <typename Window>
class Placed : public Window {
public:
    using Window::Window;

protected:
    void showEvent(QShowEvent* event) override {
        Window::showEvent(event);
        PlaceOnScreen(*this, FrameOf(this->parentWidget()));
    }
};

}  // namespace ui

#include "frontends/qt/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

namespace {

// Until a window has been on screen: a title bar and thin borders, on the
// generous side so that an estimate never puts the title bar off screen.
QMargins& LastFrameMargins() {
    static QMargins margins(8, 40, 8, 8);
    return margins;
}

QMargins MeasuredFrame(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

}  // namespace

Rect ToRect(const QRect& rect) { return Rect{rect.x(), rect.y(), rect.width(), rect.height()}; }

QRect ToQRect(const Rect& rect) { return QRect(rect.x, rect.y, rect.width, rect.height); }

QMargins FrameMarginsOf(const QWidget& window) {
    if (window.isVisible() && window.frameGeometry() != window.geometry()) return MeasuredFrame(window);
    return LastFrameMargins();
}

void NoteFrameMargins(const QWidget& window) {
    if (window.isVisible() && window.frameGeometry() != window.geometry()) LastFrameMargins() = MeasuredFrame(window);
}

QRect AvailableArea(const QWidget& window, const std::optional<QRect>& over, const std::optional<QRect>& area) {
    if (area) return *area;
    const QScreen* screen = over ? QGuiApplication::screenAt(over->center()) : nullptr;
    if (screen == nullptr) screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void PlaceOnScreen(QWidget& window, const std::optional<QRect>& over, const std::optional<QRect>& area) {
    const QMargins margins = FrameMarginsOf(window);
    const QSize frame = window.size().grownBy(margins);
    const std::optional<Rect> overRect = over ? std::optional<Rect>(ToRect(*over)) : std::nullopt;
    const Rect placed = PlaceWindow(ToRect(AvailableArea(window, over, area)), frame.width(), frame.height(), overRect);
    // The window's own area goes inside the frame. Set as geometry (which
    // excludes the frame) rather than moved by its frame corner: before the
    // window manager has framed the window, Qt does not know the frame, and
    // a frame corner it is given ends up as the client's corner, the title
    // bar above it off the screen.
    const QRect client(QPoint(placed.x + margins.left(), placed.y + margins.top()), window.size());
    if (window.geometry() != client || !window.isVisible()) window.setGeometry(client);
}

std::optional<QRect> FrameOf(const QWidget* owner) {
    if (owner == nullptr) return std::nullopt;
    const QWidget* window = owner->window();
    if (!window->isVisible()) return std::nullopt;
    return window->frameGeometry();
}

}  // namespace ui

// What the Qt-level page tests share: finding a control's widget, the
// screen the windows must fit and where screenshots go.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QSize>
#include <QString>

#include "ui/qt/qt_dialog_view.h"

namespace qt_test {

// The usable part of a 1366 x 768 screen below a title bar and above a
// task bar.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768 - 40 - 32;

// <build>/screenshots/<name>.png
inline QString screenshotPath(const char* name) {
    const QString dir = QStringLiteral(TRAILCFG_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
}

template <typename Widget>
Widget* widget(ui::QtDialogView& view, int id) {
    auto* w = qobject_cast<Widget*>(view.widgetFor(id));
    EXPECT_NE(w, nullptr) << "no widget of the expected kind for control " << id;
    return w;
}

// The view's natural size fits the screen.
inline void expectFits(ui::QtDialogView& view, const char* what) {
    const QSize size = view.sizeHint().expandedTo(view.size());
    EXPECT_LE(size.width(), kScreenWidth) << what;
    EXPECT_LE(size.height(), kScreenHeight) << what;
}

}  // namespace qt_test

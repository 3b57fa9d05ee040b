// What the Qt-level tests share: finding a control's widget, comparing the
// widgets with the model, the screen the windows must fit and where
// screenshots go.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QString>

#include "frontends/qt/qt_dialog_view.h"

namespace qt_test {

// The usable part of a 1366 x 768 screen below a title bar and above a
// task bar.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768 - 40 - 32;

// <build>/screenshots/<name>.png
inline QString ScreenshotPath(const char* name) {
    const QString dir = QStringLiteral(TRAILCFG_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
}

template <typename W>
W* Widget(ui::QtDialogView& view, int id) {
    auto* w = qobject_cast<W*>(view.widgetFor(id));
    EXPECT_NE(w, nullptr) << "no widget of the expected kind for control " << id;
    return w;
}

// Every widget shows exactly what its control in the model holds.
inline void ExpectWidgetsMatchModel(ui::QtDialogView& view) {
    for (const ui::Control& c : view.model().controls()) {
        QWidget* w = view.widgetFor(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(w->isEnabled(), c.enabled) << c.id;
        EXPECT_EQ(w->isHidden(), !c.visible) << c.id;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(ui::FromQt(edit->text()), c.text) << c.id;
            EXPECT_EQ(ui::CharactersBefore(edit->text(), edit->cursorPosition()), c.caret) << c.id;
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            ASSERT_EQ(list->count(), static_cast<int>(c.entries.size())) << c.id;
            EXPECT_EQ(list->currentIndex(), c.selected) << c.id;
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            EXPECT_EQ(check->isChecked(), c.checked) << c.id;
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(ui::FromQt(label->text()), c.text) << c.id;
        }
    }
}

// The view's natural size fits the screen.
inline void ExpectFits(ui::QtDialogView& view, const char* what) {
    const QSize size = view.sizeHint().expandedTo(view.size());
    EXPECT_LE(size.width(), kScreenWidth) << what;
    EXPECT_LE(size.height(), kScreenHeight) << what;
}

}  // namespace qt_test

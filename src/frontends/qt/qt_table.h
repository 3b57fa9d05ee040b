// The Qt widget of a table control: a QTableWidget edited in place (F2,
// Enter, a double click or typing starts an edit; Enter commits, Escape
// cancels, Tab commits and edits the next cell; the arrows move between
// cells, Tab outside an edit goes on to the next control). A column's typing
// limit holds in its editor.
#pragma once

#include <QTableWidget>

#include "ui/dialog.h"

namespace ui {

QTableWidget* CreateTableWidget();
// Puts the model's columns, cells, current cell and read-only state into
// the widget (the caller blocks its signals).
void RefreshTable(QTableWidget& table, const Control& control);

}  // namespace ui

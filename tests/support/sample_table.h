// A dialog with one table under its label (name, and a serial of at most
// four characters, two rows, the first cell current) and a default OK
// button: what the table tests of both front ends (Qt, Win32) show.
#pragma once

#include "ui/dialog.h"

namespace sample_table {

enum Id : int { kLabel = 1, kTable = 2, kOk = 3 };

inline void Build(ui::Dialog& dialog) {
    dialog.setTitle("Table");
    dialog.addLabelled(kLabel, kTable, ui::ControlKind::Table, {0, 0, 0});
    dialog.setText(kLabel, "&Cameras");
    dialog.setColumns(kTable, {"name", "serial"});
    dialog.setColumnLimit(kTable, 1, 4);
    dialog.setRows(kTable, {{"North", "NR01"}, {"South", "SR01"}});
    dialog.setCurrentCell(kTable, 0, 0);
    dialog.add(kOk, ui::ControlKind::Button, {0, 1, 0}, "OK").isDefault = true;
}

}  // namespace sample_table

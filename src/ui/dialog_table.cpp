// ui::Dialog: the table control (rows of cells under column headers).
#include <utility>

#include "ui/dialog.h"

namespace ui {

namespace {

// Empty strings are padded in or extra cells cut off, so the row has one cell per column.
// setColumns, setRows and addRow pass every row they store through here, which lets InTable check
// only the row and column counts.
void FitRow(std::vector<std::string>& row, std::size_t columns) { row.resize(columns); }

// A negative index is outside the table, such as selected -1 for no current cell.
bool InTable(const Control& table, int row, int column) {
    return row >= 0 && row < static_cast<int>(table.cells.size()) && column >= 0 &&
           column < static_cast<int>(table.columns.size());
}

// The current cell where it still is, else none.
void KeepCurrent(Control& table) {
    if (!InTable(table, table.selected, table.currentColumn)) {
        table.selected = -1;
        table.currentColumn = 0;
    }
}

}  // namespace

void Dialog::setColumns(int id, std::vector<std::string> headers) {
    Control& c = control(id);
    c.columns = std::move(headers);
    // New columns get limit 0, meaning no limit, and existing limits keep their index. Shrinking
    // from three columns to two drops the third limit and each row's third cell.
    c.columnLimits.resize(c.columns.size(), 0);
    for (auto& row : c.cells) FitRow(row, c.columns.size());
    KeepCurrent(c);
}

void Dialog::setColumnLimit(int id, int column, int limit) {
    Control& c = control(id);
    if (column >= 0 && column < static_cast<int>(c.columnLimits.size())) {
        // A zero or negative limit is stored as 0, which editCell treats as no limit.
        c.columnLimits[static_cast<std::size_t>(column)] = limit > 0 ? limit : 0;
    }
}

void Dialog::setRows(int id, std::vector<std::vector<std::string>> rows) {
    Control& c = control(id);
    c.cells = std::move(rows);
    for (auto& row : c.cells) FitRow(row, c.columns.size());
    KeepCurrent(c);
}

const std::vector<std::vector<std::string>>& Dialog::rows(int id) const { return control(id).cells; }

const std::string& Dialog::cell(int id, int row, int column) const {
    // Every position outside the table returns this one empty string, so the returned reference
    // stays valid.
    static const std::string kNone;
    const Control& c = control(id);
    if (!InTable(c, row, column)) return kNone;
    return c.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int Dialog::addRow(int id, std::vector<std::string> cells) {
    Control& c = control(id);
    FitRow(cells, c.columns.size());
    c.cells.push_back(std::move(cells));
    c.selected = static_cast<int>(c.cells.size()) - 1;
    c.currentColumn = 0;
    return c.selected;
}

void Dialog::removeRow(int id, int row) {
    Control& c = control(id);
    if (row < 0 || row >= static_cast<int>(c.cells.size())) return;
    c.cells.erase(c.cells.begin() + row);
    const int last = static_cast<int>(c.cells.size()) - 1;
    // With rows 0 to 2 and row 2 selected, removing row 2 moves the selection to row 1. Emptying
    // the table makes last -1, which clears it.
    if (c.selected > last) c.selected = last;
    KeepCurrent(c);
}

void Dialog::setCurrentCell(int id, int row, int column) {
    Control& c = control(id);
    c.selected = row;
    c.currentColumn = column;
    KeepCurrent(c);
}

int Dialog::currentColumn(int id) const { return control(id).currentColumn; }

void Dialog::editCell(int id, int row, int column, std::string_view text) {
    userAction(id, [&](Control& c) {
        if (c.kind != ControlKind::Table || c.readOnly || !InTable(c, row, column)) return;
        std::string& cell = c.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        const int limit = c.columnLimits[static_cast<std::size_t>(column)];
        std::string_view accepted = text;
        const int length = CharCount(text);
        const int oldLength = CharCount(cell);
        // A long text is cut only if it would lengthen the cell, and then to the larger of the
        // limit and the old length. With limit 4 and old text "ab", 7 new characters keep 4; an
        // old 6-character cell keeps 6.
        if (limit > 0 && length > limit && length > oldLength) {
            accepted = FirstChars(text, limit > oldLength ? limit : oldLength);
        }
        // The current cell moves even when the text is unchanged, but CellChanged is sent only on
        // a real change.
        c.selected = row;
        c.currentColumn = column;
        if (accepted == cell) return;
        cell.assign(accepted);
        notify({EventKind::CellChanged, id, row, column});
    });
}

void Dialog::pickCell(int id, int row, int column) {
    userAction(id, [&](Control& c) {
        // Unlike editCell, this also works on read-only tables, and it sends Selected even when
        // the cell was already current.
        if (c.kind != ControlKind::Table || !InTable(c, row, column)) return;
        c.selected = row;
        c.currentColumn = column;
        notify({EventKind::Selected, id, row, column});
    });
}

}  // namespace ui

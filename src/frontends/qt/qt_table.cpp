/*
 * Builds and fills the widget of a table control. CreateTableWidget makes a CellTable, which
 * starts an edit on Enter, and gives it a LimitedDelegate that caps each cell editor at its
 * column's typing limit. RefreshTable copies the model's limits, headers, cells, edit triggers and
 * current cell into the widget, changing only what differs. It fits the columns to their contents
 * when the shape or any text changed and no edit is open. Its static cast means the widget must
 * come from CreateTableWidget.
 */
#include "frontends/qt/qt_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>

#include "frontends/qt/qt_dialog_view.h"

namespace ui {

namespace {

constexpr int kVisibleRows = 7;  // rows the table shows before it scrolls

// Enter edits the current cell of an editable table rather than pressing
// the dialog's default button.
class CellTable : public QTableWidget {
public:
    // The typing limit of each column, as the model has it.
    std::vector<int> limits;

    bool editing() const { return state() == EditingState; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Enter starts an edit only when none is open, the table is editable and a cell is
        // current; any other key press goes to QTableWidget's own handling.
        if (enter && state() != EditingState && editTriggers() != NoEditTriggers && currentIndex().isValid()) {
            edit(currentIndex());
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

// The editor of a cell keeps its column's typing limit (a cell the program
// filled beyond it is shown whole and not grown).
class LimitedDelegate : public QStyledItemDelegate {
public:
    explicit LimitedDelegate(CellTable* table) : QStyledItemDelegate(table), table_(table) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        const auto column = static_cast<std::size_t>(index.column());
        // A limit of 0 or less, or a column past the limits list, leaves the editor unlimited.
        if (line != nullptr && column < table_->limits.size() && table_->limits[column] > 0) {
            const int shown = static_cast<int>(index.data().toString().size());
            // Raised to the cell's length so opening a longer cell cuts nothing: limit 8 and a
            // 12-character cell give 12.
            line->setMaxLength(std::max(table_->limits[column], shown));
        }
        return editor;
    }

private:
    CellTable* table_;
};

}  // namespace

QTableWidget* CreateTableWidget() {
    auto* table = new CellTable;
    // Parented to the table, the delegate goes away with it.
    table->setItemDelegate(new LimitedDelegate(table));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    // Room for kVisibleRows rows plus one more row height and the top and bottom frame: 30-pixel
    // rows and a 1-pixel frame give 8*30+2 = 242.
    table->setMinimumHeight(rowHeight * (kVisibleRows + 1) + 2 * table->frameWidth());
    return table;
}

void RefreshTable(QTableWidget& widget, const Control& control) {
    auto& table = static_cast<CellTable&>(widget);
    table.limits = control.columnLimits;
    const int columns = static_cast<int>(control.columns.size());
    const int rows = static_cast<int>(control.cells.size());
    // Set by any change of shape or text; it decides whether columns are fitted again.
    bool resized = false;
    if (table.columnCount() != columns) {
        table.setColumnCount(columns);
        resized = true;
    }
    for (int c = 0; c < columns; ++c) {
        const QString header = ToQt(control.columns[static_cast<std::size_t>(c)]);
        QTableWidgetItem* item = table.horizontalHeaderItem(c);
        if (item == nullptr || item->text() != header) table.setHorizontalHeaderItem(c, new QTableWidgetItem(header));
    }
    if (table.rowCount() != rows) {
        table.setRowCount(rows);
        resized = true;
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Each row in cells is read for all columns entries, so every row must have at least
            // that many.
            const QString text = ToQt(control.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            QTableWidgetItem* item = table.item(r, c);
            if (item == nullptr) {
                table.setItem(r, c, new QTableWidgetItem(text));
                resized = true;
            } else if (item->text() != text) {
                item->setText(text);
                resized = true;
            }
        }
    }
    // No edit triggers on a read-only table also turns off CellTable's Enter-to-edit.
    const QAbstractItemView::EditTriggers triggers =
        control.readOnly ? QAbstractItemView::NoEditTriggers
                         : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed;
    if (table.editTriggers() != triggers) table.setEditTriggers(triggers);
    // Widths stay put while an edit is open, so the editor is not resized under the typing.
    if (resized && !table.editing()) table.resizeColumnsToContents();
    const int row = control.selected;
    const int column = control.currentColumn;
    // A negative selection clears the current cell; a set one moves it only when row or column
    // differ.
    if (row < 0) {
        if (table.currentRow() >= 0) table.setCurrentCell(-1, -1);
    } else if (table.currentRow() != row || table.currentColumn() != column) {
        table.setCurrentCell(row, column);
    }
}

}  // namespace ui

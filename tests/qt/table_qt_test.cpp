/*
 * Checks the Qt rendering of the sample table dialog: what a screen reader gets from it, rows the
 * program adds, in-place editing with F2, Enter and Escape, a column's length limit, and a
 * read-only table. Each test starts with the dialog built, shown in an active window and the table
 * focused, while every event the dialog sends is recorded, so a test can count cell changes,
 * button clicks and close requests. Edits are read back both from the widget and from the dialog
 * model.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "frontends/qt/qt_dialog_view.h"
#include "support/sample_table.h"
#include "ui/dialog.h"

namespace {

using ui::EventKind;

using sample_table::kLabel;
using sample_table::kOk;
using sample_table::kTable;
using Rows = std::vector<std::vector<std::string>>;

class QtTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        sample_table::Build(dialog_);
        // Records every event the view sends to the dialog; closes_ counts only Close requests.
        dialog_.onEvent = [this](const ui::Event& e) {
            events_.push_back(e);
            if (e.kind == EventKind::Close) closes_++;
        };
        view_ = std::make_unique<ui::QtDialogView>(dialog_);
        view_->show();
        view_->activateWindow();
        // Key clicks and the focus checks below depend on the window being active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(view_.get()));
        table_ = qobject_cast<QTableWidget*>(view_->widgetFor(kTable));
        ASSERT_NE(table_, nullptr);
        table_->setFocus();
        // Lets the pending show and focus events run before the test sends keys.
        QApplication::processEvents();
    }
    void TearDown() override { view_.reset(); }
    // The in-place editor of the cell being edited.
    QLineEdit* editor() {
        for (QLineEdit* edit : table_->findChildren<QLineEdit*>()) {
            if (edit->isVisible()) return edit;
        }
        return nullptr;
    }
    int count(EventKind kind) const {
        int n = 0;
        for (const ui::Event& e : events_) n += e.kind == kind ? 1 : 0;
        return n;
    }

    ui::Dialog dialog_;
    std::unique_ptr<ui::QtDialogView> view_;
    QTableWidget* table_ = nullptr;
    std::vector<ui::Event> events_;
    int closes_ = 0;
};

TEST_F(QtTableTest, ShowsTheModelNamedByItsLabelWithColumnHeaders) {
    EXPECT_EQ(table_->accessibleName(), "Cameras");
    ASSERT_EQ(table_->columnCount(), 2);
    EXPECT_EQ(table_->horizontalHeaderItem(0)->text(), "name");
    EXPECT_EQ(table_->horizontalHeaderItem(1)->text(), "serial");
    ASSERT_EQ(table_->rowCount(), 2);
    EXPECT_EQ(table_->item(1, 1)->text(), "SR01");
    // What a screen reader is told (AT-SPI asks Qt's accessible table): the
    // table's name, its columns by name, the cells.
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(table_);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->text(QAccessible::Name), "Cameras");
    QAccessibleTableInterface* cells = object->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->columnCount(), 2);
    EXPECT_EQ(cells->columnDescription(0), "name");
    EXPECT_EQ(cells->columnDescription(1), "serial");
    ASSERT_NE(cells->cellAt(1, 1), nullptr);
    EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), "SR01");
    // Rows the program adds show after the next refresh.
    dialog_.addRow(kTable, {"East", "ER01"});
    view_->refresh();
    ASSERT_EQ(table_->rowCount(), 3);
    EXPECT_EQ(table_->item(2, 0)->text(), "East");
    // The refresh moves the current row to the added row, index 2.
    EXPECT_EQ(table_->currentRow(), 2);
}

TEST_F(QtTableTest, EditsInPlaceReachTheModelEnterCommitsEscapeCancels) {
    // F2 edits the current cell; Enter commits it and presses no button.
    QTest::keyClick(table_, Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    editor()->selectAll();
    QTest::keyClicks(editor(), "North ridge");
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents();  // the editor commits queued
    EXPECT_EQ(dialog_.cell(kTable, 0, 0), "North ridge");
    // One commit gives exactly one CellChanged event.
    EXPECT_EQ(count(EventKind::CellChanged), 1);
    EXPECT_EQ(count(EventKind::Clicked), 0) << "Enter in the table is not the default button";
    // The arrows move to another cell; Enter edits it, the column's limit holds.
    QTest::keyClick(table_, Qt::Key_Right);
    QTest::keyClick(table_, Qt::Key_Down);
    EXPECT_EQ(dialog_.selection(kTable), 1);
    EXPECT_EQ(dialog_.currentColumn(kTable), 1);
    // On a cell that is not being edited, Return opens the editor instead of committing.
    QTest::keyClick(table_, Qt::Key_Return);
    ASSERT_NE(editor(), nullptr);
    editor()->selectAll();
    QTest::keyClicks(editor(), "AB12345");
    // The keypad Enter commits too; the serial column keeps only 4 characters, so "AB12345" is
    // stored as "AB12".
    QTest::keyClick(editor(), Qt::Key_Enter);
    QApplication::processEvents();
    EXPECT_EQ(dialog_.cell(kTable, 1, 1), "AB12");
    // Escape drops an edit and does not close the window.
    QTest::keyClick(table_, Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    editor()->selectAll();
    QTest::keyClicks(editor(), "ZZZZ");
    // Escape drops "ZZZZ" and the cell keeps "AB12"; the window gets no Close request.
    QTest::keyClick(editor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(dialog_.cell(kTable, 1, 1), "AB12");
    EXPECT_EQ(closes_, 0);
    EXPECT_EQ(table_->item(1, 1)->text(), "AB12");
    // Only the two edited cells changed; the first row's serial keeps "NR01".
    EXPECT_EQ(dialog_.rows(kTable), (Rows{{"North ridge", "NR01"}, {"South", "AB12"}}));
}

TEST_F(QtTableTest, ReadOnlyTableMovesButDoesNotEdit) {
    // The read-only flag takes effect on the widget only after refresh().
    dialog_.setReadOnly(kTable, true);
    view_->refresh();
    QTest::keyClick(table_, Qt::Key_Down);
    EXPECT_EQ(dialog_.selection(kTable), 1);
    // F2 and typing open no editor: focus stays on the table, and the rows and the event log are
    // unchanged.
    QTest::keyClick(table_, Qt::Key_F2);
    QTest::keyClicks(table_, "x");
    EXPECT_EQ(QApplication::focusWidget(), table_);
    EXPECT_EQ(dialog_.rows(kTable), (Rows{{"North", "NR01"}, {"South", "SR01"}}));
    EXPECT_EQ(count(EventKind::CellChanged), 0);
}

}  // namespace

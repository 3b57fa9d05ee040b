/*
 * Tests the table control of ui::Dialog. Rows are fitted to the column count, a per-column length
 * limit applies to user edits, and only user actions raise events, each ending in onAfterEvent.
 * Read-only and disabled tables and out-of-range cells are handled, and the current cell moves
 * when rows are added or removed. The fixture builds a labelled three-column table with a
 * four-character limit on column 1 and two rows, the second one short. It records every event and
 * counts the onAfterEvent calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialog.h"

namespace {

using ui::ControlKind;
using ui::EventKind;

constexpr int kLabel = 1;
constexpr int kTable = 2;
using Rows = std::vector<std::vector<std::string>>;

struct Seen {
    EventKind kind;
    int row;
    int column;
    bool operator==(const Seen&) const = default;
};

class DialogTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog_.addLabelled(kLabel, kTable, ControlKind::Table, {}).text = "x";
        dialog_.setText(kLabel, "&Cameras");
        dialog_.setColumns(kTable, {"name", "serial", "sim"});
        // Only column 1 is limited, to four characters; columns 0 and 2 take any length.
        dialog_.setColumnLimit(kTable, 1, 4);
        // The second row has only two cells, so the dialog pads it to the column count.
        dialog_.setRows(kTable, {{"North", "NR01", "138"}, {"South", "SR01"}});
        // Every event must come from the table, and the recorded kind, row and column let the
        // tests check the order of notifications.
        dialog_.onEvent = [this](const ui::Event& e) {
            EXPECT_EQ(e.id, kTable);
            seen_.push_back({e.kind, e.row, e.column});
        };
        dialog_.onAfterEvent = [this] { ++afterEvents_; };
    }
    ui::Dialog dialog_;
    std::vector<Seen> seen_;
    int afterEvents_ = 0;
};

TEST_F(DialogTableTest, RowsAreFittedToTheColumnsAndNamedByTheLabel) {
    // "South" gets an empty third cell so that both rows have three cells.
    EXPECT_EQ(dialog_.rows(kTable), (Rows{{"North", "NR01", "138"}, {"South", "SR01", ""}}));
    EXPECT_EQ(dialog_.count(kTable), 2);
    EXPECT_EQ(dialog_.cell(kTable, 0, 2), "138");
    // Row 2 does not exist, since rows run from 0 to 1, so the read gives an empty string and does
    // not fail.
    EXPECT_EQ(dialog_.cell(kTable, 2, 0), "") << "outside the table";
    EXPECT_EQ(dialog_.cell(kTable, 0, 3), "");
    EXPECT_EQ(ui::SpokenName(dialog_, dialog_.control(kTable)), "Cameras");
    // Reducing the columns to two drops the third cell from every row.
    dialog_.setColumns(kTable, {"name", "serial"});
    EXPECT_EQ(dialog_.rows(kTable), (Rows{{"North", "NR01"}, {"South", "SR01"}}));
    EXPECT_TRUE(seen_.empty()) << "program calls do not notify";
    EXPECT_EQ(afterEvents_, 0);
}

TEST_F(DialogTableTest, EditCellNotifiesOnlyAChangeAndKeepsTheColumnLimit) {
    dialog_.editCell(kTable, 1, 0, "South ridge");
    // The repeated text raises no CellChanged, yet the call still counts as a user action: four
    // editCell calls give afterEvents_ == 4.
    dialog_.editCell(kTable, 1, 0, "South ridge");  // the same text: no change
    // Column 1 keeps only the first four characters: "AB12345" becomes "AB12".
    dialog_.editCell(kTable, 0, 1, "AB12345");      // cut to 4
    dialog_.editCell(kTable, 0, 2, "13800000001");  // no limit
    EXPECT_EQ(dialog_.rows(kTable), (Rows{{"North", "AB12", "13800000001"}, {"South ridge", "SR01", ""}}));
    EXPECT_EQ(seen_, (std::vector<Seen>{{EventKind::CellChanged, 1, 0},
                                        {EventKind::CellChanged, 0, 1},
                                        {EventKind::CellChanged, 0, 2}}));
    EXPECT_EQ(afterEvents_, 4) << "every user action ends with onAfterEvent";
    EXPECT_EQ(dialog_.selection(kTable), 0);
    // The last edited cell, row 0 and column 2, becomes the current cell.
    EXPECT_EQ(dialog_.currentColumn(kTable), 2);
    // A cell already longer than the limit (the program set it) is not cut
    // by an edit that does not grow it.
    dialog_.setRows(kTable, {{"a", "LONGER", ""}});
    // "LONGER" has six characters, over the limit of four. "LONGEX" has the same length, so it is
    // stored uncut.
    dialog_.editCell(kTable, 0, 1, "LONGEX");
    EXPECT_EQ(dialog_.cell(kTable, 0, 1), "LONGEX");
}

TEST_F(DialogTableTest, EditsOutsideReadOnlyOrDisabledAreIgnoredPickStillMoves) {
    // Row 2, column 3 and row -1 all fall outside the two-by-three table. These edits change
    // nothing and send no event.
    dialog_.editCell(kTable, 2, 0, "x");
    dialog_.editCell(kTable, 0, 3, "x");
    dialog_.editCell(kTable, -1, 0, "x");
    dialog_.setReadOnly(kTable, true);
    dialog_.editCell(kTable, 0, 0, "x");
    // Read-only blocks editing but not picking: row 1, column 2 becomes current and Selected is
    // sent.
    dialog_.pickCell(kTable, 1, 2);
    EXPECT_EQ(seen_, (std::vector<Seen>{{EventKind::Selected, 1, 2}}));
    EXPECT_EQ(dialog_.selection(kTable), 1);
    EXPECT_EQ(dialog_.currentColumn(kTable), 2);
    // Row 5 does not exist, so no event is sent. After the table is disabled, even a valid pick is
    // ignored; seen_ stays at one event.
    dialog_.pickCell(kTable, 5, 0);
    dialog_.setEnabled(kTable, false);
    dialog_.pickCell(kTable, 0, 0);
    EXPECT_EQ(seen_.size(), 1u);
    EXPECT_EQ(dialog_.cell(kTable, 0, 0), "North");
}

TEST_F(DialogTableTest, AddAndRemoveRowsMoveTheCurrentCell) {
    dialog_.setCurrentCell(kTable, 1, 1);
    // addRow appends a row of empty cells, one per column, returns its index 2 and makes it
    // current at column 0.
    EXPECT_EQ(dialog_.addRow(kTable), 2);
    EXPECT_EQ(dialog_.rows(kTable)[2], (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(dialog_.selection(kTable), 2);
    EXPECT_EQ(dialog_.currentColumn(kTable), 0);
    dialog_.removeRow(kTable, 2);  // the last: the one before becomes current
    EXPECT_EQ(dialog_.selection(kTable), 1);
    dialog_.removeRow(kTable, 0);  // the current row moves up to its place
    EXPECT_EQ(dialog_.rows(kTable), (Rows{{"South", "SR01", ""}}));
    EXPECT_EQ(dialog_.selection(kTable), 0);
    // This removes the last row. With no rows left, the selection becomes -1, and the next removal
    // and select(0) have nothing to act on.
    dialog_.removeRow(kTable, 0);
    dialog_.removeRow(kTable, 0);  // nothing left: ignored
    EXPECT_EQ(dialog_.count(kTable), 0);
    EXPECT_EQ(dialog_.selection(kTable), -1);
    dialog_.select(kTable, 0);
    EXPECT_EQ(dialog_.selection(kTable), -1) << "no row to select";
    EXPECT_TRUE(seen_.empty());
}

}  // namespace

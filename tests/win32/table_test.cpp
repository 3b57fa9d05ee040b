// A table control on the Win32 renderer: a ListView in report view whose
// current cell is edited in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/win32/win32_api.h"
#include "frontends/win32/win32_dialog_view.h"
#include "frontends/win32/win32_text.h"
#include "support/sample_table.h"
#include "ui/dialog.h"
#include "win32/win32_test_support.h"

namespace {

using ui::EventKind;
using namespace win32_test;

using sample_table::kLabel;
using sample_table::kOk;
using sample_table::kTable;
using Rows = std::vector<std::vector<std::string>>;

// Builds the sample table dialog, records the kind of every event the dialog raises, shows the
// view and leaves the keyboard focus in the table's list view, so each test starts at its current
// cell.
class Win32TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        sample_table::Build(dialog_);
        dialog_.onEvent = [this](const ui::Event& e) { events_.push_back(e.kind); };
        view_ = std::make_unique<Win32DialogView>(dialog_);
        view_->show();
        // Handles what showing queued before the list's window is looked up and the focus is
        // moved.
        Pump();
        list_ = view_->windowFor(kTable);
        Focus(*view_, kTable);
    }
    // The table's in-place editor window; the tests expect null whenever no cell is being edited,
    // as after Enter or Escape.
    HWND editor() const { return view_->tableFor(kTable)->editor(); }
    int count(EventKind kind) const {
        int n = 0;
        for (const EventKind k : events_) n += k == kind ? 1 : 0;
        return n;
    }
    // Reads the text the list view shows for a cell, at most 63 characters, so a test sees the
    // screen rather than the model.
    std::wstring cellShown(int row, int column) const {
        wchar_t buffer[64] = {};
        ListView_GetItemText(list_, row, column, buffer, 64);
        return buffer;
    }

    ui::Dialog dialog_;
    std::unique_ptr<Win32DialogView> view_;
    HWND list_ = nullptr;
    std::vector<EventKind> events_;
};

TEST_F(Win32TableTest, AListViewWithTheColumnNamesAndTheCells) {
    EXPECT_EQ(ClassOf(list_), WC_LISTVIEWW);
    wchar_t header[32] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = header;
    column.cchTextMax = 32;
    // Column 1 is the second column, whose header the model names serial.
    ASSERT_TRUE(ListView_GetColumn(list_, 1, &column));
    EXPECT_EQ(std::wstring(header), L"serial");
    EXPECT_EQ(ListView_GetItemCount(list_), 2);
    EXPECT_EQ(cellShown(1, 1), L"SR01");
    EXPECT_EQ(view_->accessibleNameOf(kTable), L"Cameras");
    dialog_.addRow(kTable, {"East", "ER01"});
    view_->refresh();
    EXPECT_EQ(ListView_GetItemCount(list_), 3);
    EXPECT_EQ(cellShown(2, 0), L"East");
    // After the refresh the new row, index 2, holds the list's focus.
    EXPECT_EQ(ListView_GetNextItem(list_, -1, LVNI_FOCUSED), 2);
}

TEST_F(Win32TableTest, TheInPlaceEditReachesTheModelEnterCommitsEscapeCancels) {
    // F2 opens the editor over the current cell; Enter commits and presses
    // no button.
    PressKey(*view_, list_, VK_F2);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(GetFocus(), editor());
    TypeOver(editor(), L"North ridge");
    // Enter goes through PressKey and so through IsDialogMessage; no Clicked event may follow, so
    // the default button stays unpressed.
    PressKey(*view_, editor(), VK_RETURN);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(dialog_.cell(kTable, 0, 0), "North ridge");
    EXPECT_EQ(cellShown(0, 0), L"North ridge");
    EXPECT_EQ(count(EventKind::CellChanged), 1);
    EXPECT_EQ(count(EventKind::Clicked), 0) << "Enter in the table is not the default button";
    // Right and Down move to the other cell; Enter edits it, the column's
    // limit holds.
    PressKey(*view_, list_, VK_RIGHT);
    PressKey(*view_, list_, VK_DOWN);
    Pump();
    EXPECT_EQ(dialog_.selection(kTable), 1);
    EXPECT_EQ(dialog_.currentColumn(kTable), 1);
    PressKey(*view_, list_, VK_RETURN);
    ASSERT_NE(editor(), nullptr);
    // Seven characters typed, four kept in the model: the second column allows at most four.
    TypeOver(editor(), L"AB12345");
    PressKey(*view_, editor(), VK_RETURN);
    EXPECT_EQ(dialog_.cell(kTable, 1, 1), "AB12");
    // Escape drops the edit and keeps the window.
    PressKey(*view_, list_, VK_F2);
    ASSERT_NE(editor(), nullptr);
    TypeOver(editor(), L"ZZ");
    PressKey(*view_, editor(), VK_ESCAPE);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(count(EventKind::Close), 0);
    // Leaving the editor (Tab) commits it.
    PressKey(*view_, list_, VK_F2);
    TypeOver(editor(), L"SR02");
    // Moving the focus to OK leaves the editor and commits SR02; this is the third CellChanged,
    // after North ridge and AB12, since Escape added none.
    Focus(*view_, kOk);
    EXPECT_EQ(dialog_.rows(kTable), (Rows{{"North ridge", "NR01"}, {"South", "SR02"}}));
    EXPECT_EQ(count(EventKind::CellChanged), 3);
}

TEST_F(Win32TableTest, AReadOnlyTableOpensNoEditor) {
    dialog_.setReadOnly(kTable, true);
    view_->refresh();
    PressKey(*view_, list_, VK_F2);
    PressKey(*view_, list_, VK_RETURN);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(count(EventKind::CellChanged), 0);
}

}  // namespace

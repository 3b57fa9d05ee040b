// The Win32 control of a table: a comctl32 ListView in report view (its own
// UI Automation gives screen readers the rows and the column names), with
// a current cell of our own: Up and Down move between rows as in any list,
// Left and Right between columns, and the current cell is drawn highlighted.
// F2, Enter or a double click open an EDIT over the cell (named by its
// column for screen readers); Enter commits, Escape cancels, leaving it
// (Tab, a click elsewhere) commits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frontends/win32/win32_api.h"
#include "ui/dialog.h"

namespace ui {

class Win32Table {
public:
    // The user committed an edit, or moved to a cell.
    std::function<void(int row, int column, const std::string& text)> onEdit;
    std::function<void(int row, int column)> onMove;

    explicit Win32Table(HWND list);
    ~Win32Table();
    Win32Table(const Win32Table&) = delete;
    Win32Table& operator=(const Win32Table&) = delete;

    // Puts the model's columns, cells, current cell and read-only state in.
    void refresh(const Control& control);
    // The list's notifications to its dialog: true when handled, with the
    // dialog's result.
    bool onNotify(const NMHDR& header, LRESULT& result);
    // Opens the editor over the current cell (nothing on a read-only table).
    void beginEdit();
    // The editor while a cell is edited, else null.
    HWND editor() const;

private:
    static LRESULT CALLBACK listProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR data);
    static LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR data);
    bool onKey(WPARAM key);
    void endEdit();
    void moveTo(int row, int column);
    void refreshColumns(const Control& control);
    void refreshCells(const Control& control);
    LRESULT customDraw(NMLVCUSTOMDRAW& draw) const;
    int cellAt(POINT point, int& column) const;

    HWND list_;
    HWND edit_ = nullptr;
    std::vector<std::string> columns_;
    std::vector<int> limits_;
    bool readOnly_ = false;
    int row_ = -1;
    int column_ = 0;
    int editRow_ = -1;
    int editColumn_ = -1;
    bool commit_ = false;
    bool refreshing_ = false;
};

}  // namespace ui

/*
 * Wraps a report-view ListView so that a model Control drives it through refresh, while the table
 * keeps its own current cell (row_, column_) apart from the ListView's selection and highlights
 * that cell itself through custom draw. User actions never change the table's state directly: they
 * go out through onMove and onEdit, and the model answers with a later refresh. Window subclasses
 * on the list and on a hidden EDIT created on first use catch the keys. The owning dialog must
 * forward the list's WM_NOTIFY to onNotify for clicks, focus moves and drawing. refreshing_ stops
 * those callbacks while the model's state is being pushed in.
 */
#include "frontends/win32/win32_table.h"

#include <algorithm>

#include "frontends/win32/win32_accessibility.h"
#include "frontends/win32/win32_text.h"

namespace ui {

namespace {

// Identifies both subclasses, so the destructor and the editor teardown remove exactly these
// procedures.
constexpr UINT_PTR kSubclassId = 0x7AB1E;

// The zeroed 1024-unit buffer gives at most 1023 UTF-16 units back, and an empty string when
// nothing is copied.
std::wstring ItemText(HWND list, int row, int column) {
    wchar_t buffer[1024] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = static_cast<int>(std::size(buffer));
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

void SetItemText(HWND list, int row, int column, const std::wstring& text) {
    LVITEMW item{};
    item.iSubItem = column;
    // The const_cast only satisfies LVITEMW's non-const field; the set message reads the text.
    item.pszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// Whether a key message is Enter or Escape (what the editor keeps from the
// dialog manager).
bool IsEnterOrEscape(LPARAM lParam, bool escapeToo) {
    // For WM_GETDLGCODE, lParam points at the message being dispatched, or is null when the dialog
    // manager asks without one.
    const auto* message = FromIntPtr<const MSG*>(lParam);
    return message != nullptr && (message->message == WM_KEYDOWN || message->message == WM_CHAR) &&
           (message->wParam == VK_RETURN || (escapeToo && message->wParam == VK_ESCAPE));
}

}  // namespace

Win32Table::Win32Table(HWND list) : list_(list) {
    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // The instance's address is the subclass data the static procedures get back, so the table
    // must stay where it is; this is why copying is deleted.
    SetWindowSubclass(list_, listProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

Win32Table::~Win32Table() {
    // The editor's subclass is removed before DestroyWindow, so a WM_KILLFOCUS sent during
    // destruction cannot reach endEdit and onEdit on a table being destroyed.
    if (edit_ != nullptr) {
        RemoveWindowSubclass(edit_, editProc, kSubclassId);
        DestroyWindow(edit_);
    }
    RemoveWindowSubclass(list_, listProc, kSubclassId);
}

// edit_ lives on hidden between edits, so visibility, not existence, is what marks an edit in
// progress.
HWND Win32Table::editor() const { return edit_ != nullptr && IsWindowVisible(edit_) ? edit_ : nullptr; }

// --- the model into the control ---

void Win32Table::refresh(const Control& control) {
    // Held for the whole refresh, so the selection changes made below (which raise
    // LVN_ITEMCHANGED) and any endEdit do not echo back as onMove or onEdit.
    refreshing_ = true;
    readOnly_ = control.readOnly;
    limits_ = control.columnLimits;
    refreshColumns(control);
    refreshCells(control);
    // An edit whose cell is gone or may no longer be edited is dropped.
    if (editor() != nullptr && (readOnly_ || editRow_ >= static_cast<int>(control.cells.size()))) {
        // The dropped edit's text is discarded rather than committed.
        commit_ = false;
        endEdit();
    }
    // Compared before row_ and column_ are overwritten; a column change alone also needs a
    // repaint.
    const bool moved = row_ != control.selected || column_ != control.currentColumn;
    row_ = control.selected;
    column_ = control.currentColumn;
    // LVNI_FOCUSED searched from -1 gives the focused row, or -1 when no row has focus.
    const int focused = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    if (focused != row_) {
        LVITEMW state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        // state.state is still 0 here and item -1 means every row, so this clears selection and
        // focus from all rows before the current row alone gets them back. A selected of -1 leaves
        // no row selected.
        SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
        if (row_ >= 0) {
            state.state = LVIS_SELECTED | LVIS_FOCUSED;
            SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(row_), reinterpret_cast<LPARAM>(&state));
            SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row_), FALSE);
        }
    }
    // The whole list is repainted, because the ListView does not know the highlight follows
    // column_ within the row.
    if (moved) InvalidateRect(list_, nullptr, FALSE);
    refreshing_ = false;
}

void Win32Table::refreshColumns(const Control& control) {
    // Columns are rebuilt only when the header names change; deleting column 0 repeats until the
    // control reports failure, which means none are left.
    if (columns_ == control.columns) return;
    while (SendMessageW(list_, LVM_DELETECOLUMN, 0, 0) != FALSE) {
    }
    for (std::size_t c = 0; c < control.columns.size(); ++c) {
        std::wstring header = Widen(control.columns[c]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_SUBITEM;
        column.pszText = header.data();
        column.iSubItem = static_cast<int>(c);
        SendMessageW(list_, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    columns_ = control.columns;
}

void Win32Table::refreshCells(const Control& control) {
    const int rows = static_cast<int>(control.cells.size());
    int count = static_cast<int>(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0));
    bool changed = false;
    // Surplus rows go from the end and missing ones are appended empty. Their texts are then set
    // by the loop below.
    while (count > rows) {
        SendMessageW(list_, LVM_DELETEITEM, static_cast<WPARAM>(--count), 0);
        changed = true;
    }
    for (; count < rows; ++count) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = count;
        item.pszText = const_cast<wchar_t*>(L"");
        SendMessageW(list_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        changed = true;
    }
    for (int r = 0; r < rows; ++r) {
        const auto& cells = control.cells[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::wstring text = Widen(cells[c]);
            // Only the differing texts are written, so an unchanged refresh sends no set messages
            // and skips the resize.
            if (ItemText(list_, r, static_cast<int>(c)) == text) continue;
            SetItemText(list_, r, static_cast<int>(c), text);
            changed = true;
        }
    }
    if (!changed) return;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        // Fits each column to both its header and its contents, only after something changed.
        SendMessageW(list_, LVM_SETCOLUMNWIDTH, c, LVSCW_AUTOSIZE_USEHEADER);
    }
}

// --- the user ---

LRESULT CALLBACK Win32Table::listProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
    auto* self = FromIntPtr<Win32Table*>(data);
    switch (message) {
        case WM_GETDLGCODE:
            // Enter edits the current cell instead of pressing the default
            // button.
            if (!self->readOnly_ && self->row_ >= 0 && IsEnterOrEscape(lParam, false))
                return DLGC_WANTMESSAGE | DefSubclassProc(window, message, wParam, lParam);
            break;
        // Only the keys onKey claims are eaten; Up, Down, Home and the rest reach the ListView,
        // which moves focus and so raises LVN_ITEMCHANGED.
        case WM_KEYDOWN:
            if (self->onKey(wParam)) return 0;
            break;
        case WM_CHAR:
            // Swallows the Enter character that follows the handled key-down.
            if (wParam == VK_RETURN) return 0;
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

bool Win32Table::onKey(WPARAM key) {
    const int columns = static_cast<int>(columns_.size());
    const int rows = static_cast<int>(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0));
    switch (key) {
        case VK_F2:
        case VK_RETURN:
            beginEdit();
            return true;
        case VK_LEFT:
        case VK_RIGHT:
            // Left and Right are consumed even in an empty table. Example: with 3 columns, column_
            // 2 and Right give clamp(3, 0, 2) = 2; with no current row (row_ -1) the move goes to
            // row 0.
            if (rows > 0 && columns > 0) {
                const int column = std::clamp(column_ + (key == VK_LEFT ? -1 : 1), 0, columns - 1);
                moveTo(row_ < 0 ? 0 : row_, column);
            }
            return true;
        default:
            return false;
    }
}

void Win32Table::moveTo(int row, int column) {
    // row_ and column_ are not changed here: they change only when the model answers through
    // refresh.
    if (refreshing_ || !onMove) return;
    onMove(row, column);
}

int Win32Table::cellAt(POINT point, int& column) const {
    LVHITTESTINFO hit{};
    hit.pt = point;
    SendMessageW(list_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    column = hit.iSubItem;
    // -1 when the point is not on an item; column is the subitem under the point either way.
    return (hit.flags & LVHT_ONITEM) != 0 ? hit.iItem : -1;
}

bool Win32Table::onNotify(const NMHDR& header, LRESULT& result) {
    result = 0;
    switch (header.code) {
        case NM_CUSTOMDRAW:
            result = customDraw(*const_cast<NMLVCUSTOMDRAW*>(reinterpret_cast<const NMLVCUSTOMDRAW*>(&header)));
            return true;
        case NM_CLICK:
        case NM_DBLCLK: {
            const auto& activate = reinterpret_cast<const NMITEMACTIVATE&>(header);
            int column = 0;
            const int row = cellAt(activate.ptAction, column);
            // A click on empty space is left to the ListView's default handling.
            if (row < 0) return false;
            moveTo(row, column);
            if (header.code == NM_DBLCLK) beginEdit();
            return true;
        }
        case LVN_ITEMCHANGED: {
            // Up, Down, Home, End and the like move the focused row.
            const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
            // Only a row that gains focus counts, not one losing it or changing selection only;
            // the column stays, with 0 when none.
            const bool focused = (change.uNewState & LVIS_FOCUSED) != 0 && (change.uOldState & LVIS_FOCUSED) == 0;
            if (focused && change.iItem != row_) moveTo(change.iItem, std::max(0, column_));
            return true;
        }
        default:
            return false;
    }
}

// The current cell is drawn as the selection; the rest of its row as any.
LRESULT Win32Table::customDraw(NMLVCUSTOMDRAW& draw) const {
    switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            // Asks for a notification for each row, so rows other than the current one can be left
            // to default drawing.
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            if (static_cast<int>(draw.nmcd.dwItemSpec) != row_) return CDRF_DODEFAULT;
            // Clearing the selected and focus flags stops the ListView from painting the whole
            // current row highlighted; each cell is then colored separately.
            draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
            return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const bool current = static_cast<int>(draw.nmcd.dwItemSpec) == row_ && draw.iSubItem == column_;
            // An open editor counts as focus, so the cell under it keeps the strong highlight.
            // Without focus the current cell gets the button-face background instead.
            const bool focused = GetFocus() == list_ || editor() != nullptr;
            draw.clrText = GetSysColor(current && focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
            draw.clrTextBk = GetSysColor(current ? (focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE) : COLOR_WINDOW);
            // CDRF_NEWFONT tells the ListView to use the colors set above.
            return CDRF_NEWFONT;
        }
        default:
            return CDRF_DODEFAULT;
    }
}

// --- the editor ---

void Win32Table::beginEdit() {
    if (readOnly_ || row_ < 0 || column_ < 0 || column_ >= static_cast<int>(columns_.size())) return;
    if (edit_ == nullptr) {
        // Created at zero size as a child of the list, so the rectangle measured below is already
        // in its coordinates.
        edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 0, 0, list_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        SetWindowSubclass(edit_, editProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
    SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row_), FALSE);
    RECT cell{};
    // LVM_GETSUBITEMRECT takes the subitem in top and the rectangle kind in left. Column 0 uses
    // the label rectangle, since its bounds span the whole row.
    cell.top = column_;
    cell.left = column_ == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    SendMessageW(list_, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row_), reinterpret_cast<LPARAM>(&cell));
    // The edited cell is remembered, because row_ and column_ may change before the edit ends.
    editRow_ = row_;
    editColumn_ = column_;
    // Defaults to commit, so leaving by Tab or a click keeps the text; only Escape clears it.
    commit_ = true;
    const std::wstring text = ItemText(list_, row_, column_);
    const int limit = limits_.size() > static_cast<std::size_t>(column_) ? limits_[column_] : 0;
    // Example: a limit of 10 with a 15-unit current text allows 15, so the existing text is not
    // cut. No limit, or 0, sends 0, which lifts the editor's limit to the control's default
    // maximum.
    SendMessageW(edit_, EM_LIMITTEXT, limit > 0 ? std::max<std::size_t>(limit, text.size()) : 0, 0);
    SendMessageW(edit_, WM_SETFONT, SendMessageW(list_, WM_GETFONT, 0, 0), FALSE);
    SetWindowTextW(edit_, text.c_str());
    SetAccessibleName(edit_, Widen(columns_[column_]));
    // The editor extends 2 pixels above and 2 below the cell, and never gets a negative height.
    const int height = std::max<int>(cell.bottom - cell.top, 0) + 4;
    SetWindowPos(edit_, HWND_TOP, cell.left, cell.top - 2, cell.right - cell.left, height, SWP_SHOWWINDOW);
    SendMessageW(edit_, EM_SETSEL, 0, -1);
    SetFocus(edit_);
}

LRESULT CALLBACK Win32Table::editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
    auto* self = FromIntPtr<Win32Table*>(data);
    switch (message) {
        case WM_GETDLGCODE:
            // Claims Enter and Escape, so the dialog does not treat them as its default or cancel
            // buttons.
            if (IsEnterOrEscape(lParam, true)) return DLGC_WANTALLKEYS | DefSubclassProc(window, message, wParam, lParam);
            break;
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
                // The choice is recorded before focus moves, because the resulting WM_KILLFOCUS is
                // what calls endEdit.
                self->commit_ = wParam == VK_RETURN;
                SetFocus(self->list_);  // leaving the editor ends the edit
                return 0;
            }
            break;
        case WM_CHAR:
            // Swallows the characters that follow those key-downs.
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) return 0;
            break;
        case WM_KILLFOCUS: {
            // The edit control handles losing focus first; then the edit ends, whatever took the
            // focus.
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            self->endEdit();
            return result;
        }
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// Hides the editor and hands its text over unless the edit was cancelled.
void Win32Table::endEdit() {
    // Makes the end happen once: after the editor is hidden, a second call (from a later focus
    // loss or a refresh) does nothing.
    if (editor() == nullptr) return;
    const int length = GetWindowTextLengthW(edit_);
    // Room for the terminating NUL, then cut to the count GetWindowTextW actually copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit_, text.data(), length + 1)));
    ShowWindow(edit_, SW_HIDE);
    InvalidateRect(list_, nullptr, FALSE);
    const bool commit = commit_;
    // Cleared before the callback, so a nested end during onEdit cannot commit a second time.
    commit_ = false;
    if (commit && !refreshing_ && onEdit) onEdit(editRow_, editColumn_, Narrow(text));
}

}  // namespace ui

// A toolkit-neutral model of a modal dialog page: its controls with their
// state, what the program does to them, what the user does to them, and the
// notifications a real dialog would send. Pages are written against this;
// the Qt front end renders it, tests drive it directly.
//
// Notifications are delivered synchronously through onEvent, from inside the
// call that caused them, and may nest: a handler may set the text of the
// field that notified, which notifies again before the outer setText
// returns (FilterChars relies on this). Nesting deeper than
// kMaxNotifyDepth drops the notification instead of overflowing the stack.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/utf8.h"

namespace ui {

enum class ControlKind { Label, Edit, List, Check, Button, Group, Image, Table };

// Where a control sits: the group box that holds it (0 = the dialog
// itself) and its cell in that group's grid.
struct Place {
    int group = 0;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

struct Control {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    Place place;
    std::string text;           // caption, edit text, group caption, image name
    bool enabled = true;
    bool visible = true;
    // Edit fields.
    int limit = 0;              // typing limit in characters, 0 = none
    bool masked = false;
    bool readOnly = false;      // shown, selectable and scrollable, not typed into
    int caret = 0;              // caret position in characters
    int anchor = 0;             // other end of the selection (== caret: none)
    // Lists.
    std::vector<std::string> entries;
    int selected = -1;          // lists: the entry; tables: the current row
    // Tables: a header per column, rows of cells (one per column), the
    // current cell's column, a typing limit per column (0 = none). readOnly:
    // the cells are read and moved through, not edited.
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> cells;
    std::vector<int> columnLimits;
    int currentColumn = 0;
    // Check boxes.
    bool checked = false;
    // Labels: the control they name, for screen readers and mnemonics.
    int buddy = 0;
    // Buttons: pressed by Enter.
    bool isDefault = false;
    // Labels: large, bold and wrapped, for a state read from a step away
    // (the card run's "ready").
    bool large = false;
    // Labels and group captions: a colour of their own, 0xRRGGBB.
    std::optional<unsigned> color;
    // What a screen reader announces for the control, in the interface
    // language; empty: its caption does (see SpokenName).
    std::string accessibleName;
};

enum class EventKind {
    Changed,    // an edit's text changed (by the program or the user)
    Selected,   // the user picked a list entry
    Clicked,    // the user clicked a button or check box
    FocusLost,  // the user left an edit field
    Close,      // the user closed the window
    DropDown,   // a list is about to open (its entries may be refreshed now)
    CellChanged,  // the user changed a table's cell (row, column)
};

struct Event {
    EventKind kind;
    int id = 0;
    // Tables: the cell (Selected: the one the user moved to).
    int row = -1;
    int column = -1;
};

class Dialog {
public:
    Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // --- building (ids are chosen by the page, unique, non-zero) ---
    // The reference stays valid until the next add(); the first 256
    // controls never move.
    Control& add(int id, ControlKind kind, Place place, std::string text = {});
    // A label at labelPlace naming the control placed in the next column
    // (spanning columnSpan columns); returns the control.
    Control& addLabelled(int labelId, int id, ControlKind kind, Place labelPlace, int columnSpan = 1);
    bool has(int id) const;
    // An unknown id is a page bug: asserts in debug builds, otherwise gives
    // a scratch control that belongs to no dialog.
    Control& control(int id);
    const Control& control(int id) const;
    // Null for an unknown id.
    Control* find(int id);
    const Control* find(int id) const;
    const std::vector<Control>& controls() const { return controls_; }

    const std::string& title() const { return title_; }
    void setTitle(std::string title);

    // Called for every notification; the page's dispatcher.
    std::function<void(const Event&)> onEvent;

    // --- what the program does ---
    // Setting an edit's text notifies Changed, as a real edit control does,
    // every time, even with the same text. The typing limit does not apply.
    // The caret goes to the end. On other controls it sets the caption (the
    // image name for images) without notifying.
    void setText(int id, std::string_view text);
    const std::string& text(int id) const;
    void setEnabled(int id, bool on);
    bool enabled(int id) const;
    void setVisible(int id, bool on);
    bool visible(int id) const;
    // A new limit never cuts the text already there.
    void setLimit(int id, int limit);
    // Masking changes only the display: text() still gives the clear text.
    void setMasked(int id, bool on);
    // Clamped to 0 .. number of characters; clears the selection.
    void setCaret(int id, int position);
    int caret(int id) const;
    // Selects the whole text, caret at its end: what the user types next
    // replaces it. A front end shows the selection.
    void selectText(int id);
    // The selected characters as [first, last); first == last when none.
    std::pair<int, int> selectedRange(int id) const;
    // A read-only edit shows its text (whole, scrollable; front ends give
    // it as the tooltip too) and takes no typing; the program still sets it.
    void setReadOnly(int id, bool on);
    void setAccessibleName(int id, std::string name);
    void clearList(int id);
    void addEntry(int id, std::string entry);
    void setEntries(int id, std::vector<std::string> entries);  // selection -> -1
    // Programmatic selection does not notify; out of range selects nothing.
    // On a table it is the current row (the column stays).
    void select(int id, int position);
    int selection(int id) const;  // -1 for none
    int count(int id) const;      // entries; a table's rows
    // Tables. Every row has one cell per column: setColumns and setRows pad
    // or cut them. The current cell stays where it still is, else none.
    void setColumns(int id, std::vector<std::string> headers);
    void setColumnLimit(int id, int column, int limit);
    void setRows(int id, std::vector<std::vector<std::string>> rows);
    const std::vector<std::vector<std::string>>& rows(int id) const;
    // Empty outside the table.
    const std::string& cell(int id, int row, int column) const;
    // Appends an empty row (or cells) and makes its first cell current;
    // gives its index.
    int addRow(int id, std::vector<std::string> cells = {});
    // The current row becomes the one now at that place, or the last.
    void removeRow(int id, int row);
    void setCurrentCell(int id, int row, int column);
    int currentColumn(int id) const;
    void setChecked(int id, bool on);
    bool checked(int id) const;

    // --- what the user does (ignored on disabled or hidden controls) ---
    // Each user action ends with onAfterEvent (once, after every
    // notification it caused, also the nested ones). Typing, pasting and
    // deleting replace the selection where there is one, as in any edit
    // field, and change nothing in a read-only edit.
    // Types characters at the caret, one change notification per character,
    // stopping at the typing limit. A handler may move the caret or change
    // the text in between: the next character goes to the caret as it is.
    void type(int id, std::string_view chars);
    // Pastes at the caret as one change, cut to what the typing limit still
    // allows; nothing (no notification) when nothing fits or chars is empty.
    void paste(int id, std::string_view chars);
    // Selects all and pastes the replacement: one change, cut to the limit.
    // Notifies even when the text stays the same (also "" over "").
    void replace(int id, std::string_view chars);
    // The user's edit as a toolkit reports it: the whole new text and the
    // caret after it (in characters). Cut to the typing limit when it grew
    // beyond it; one change notification when the text differs, none when
    // it is the same (only the caret moves).
    void edit(int id, std::string_view newText, int caret);
    // Deletes the character before the caret (nothing at position 0).
    void backspace(int id);
    // Selects and notifies Selected, also when the position was already
    // selected (as a real list re-sends its selection); a position outside
    // the entries is ignored. Lists only.
    void pick(int id, int position);
    // The user opens a list: notifies DropDown before the entries are shown,
    // so the page can fill the list afresh. Lists only.
    void dropDown(int id);
    // The user's edit of a table cell as committed (the whole new text):
    // cut to the column's limit when it grew beyond it, the cell becomes
    // current, CellChanged when the text differs. Nothing on a read-only
    // table or outside its cells.
    void editCell(int id, int row, int column, std::string_view text);
    // The user moves to a cell: it becomes current and Selected notifies
    // with it (read-only tables too). Outside the cells: ignored.
    void pickCell(int id, int row, int column);
    // Buttons notify Clicked; check boxes toggle first, then notify.
    void click(int id);
    void leave(int id);               // FocusLost
    void close();                     // Close (nothing once ended)

    // --- end of the dialog ---
    void end(int result);
    bool ended() const { return ended_; }
    int result() const { return result_; }
    // Clears the end state so the same dialog can be shown again.
    void reopen();

    // Set by front ends: called when a user action (above) has been fully
    // handled, so they can refresh every widget from the model.
    std::function<void()> onAfterEvent;

    // Delivers one notification to onEvent (no-op without a handler).
    void notify(const Event& event);

    static constexpr int kMaxNotifyDepth = 2000;

private:
    // Runs one user action and then onAfterEvent at the outermost level.
    template <typename Action>
    void userAction(int id, Action&& action);
    Control* userTarget(int id);
    // An edit the user may type into, else null.
    Control* typingTarget(int id);
    // Inserts at the caret (characters), over the selection, and notifies
    // one change.
    void insertAtCaret(Control& edit, std::string_view chars);

    std::string title_;
    std::vector<Control> controls_;
    bool ended_ = false;
    int result_ = 0;
    int notifyDepth_ = 0;
    int userDepth_ = 0;
};

template <typename Action>
void Dialog::userAction(int id, Action&& action) {
    ++userDepth_;
    if (Control* target = userTarget(id)) action(*target);
    --userDepth_;
    if (userDepth_ == 0 && onAfterEvent) {
        const auto after = onAfterEvent;
        after();
    }
}

// The name a screen reader gives a control: its accessible name; else the
// caption of the label naming it (its buddy); else its own caption (buttons,
// check boxes, labels, groups), without mnemonic marks ("&"). Empty for an
// edit, list or table that nothing names, and for images.
std::string SpokenName(const Dialog& dialog, const Control& control);

// UTF-8 character counting (settings/utf8.h), as the dialog layer uses it.
using ::ByteOffset;
using ::CharCount;
using ::CharLength;
using ::FirstChars;

}  // namespace ui

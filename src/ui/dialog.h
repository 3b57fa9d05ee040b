// A toolkit-neutral model of a modal dialog page: its controls with their
// state, what the program does to them, what the user does to them, and the
// notifications a real dialog would send. Pages are written against this;
// the Qt front end renders it, tests drive it directly.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class ControlKind { Label, Edit, List, Check, Button, Group, Image };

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
    int caret = 0;              // caret position in characters (empty selection)
    // Lists.
    std::vector<std::string> entries;
    int selected = -1;
    // Check boxes.
    bool checked = false;
    // Labels: the control they name, for screen readers and mnemonics.
    int buddy = 0;
    // Buttons: pressed by Enter.
    bool isDefault = false;
    // Labels and group captions: a colour of their own, 0xRRGGBB.
    std::optional<unsigned> color;
};

enum class EventKind {
    Changed,    // an edit's text changed (by the program or the user)
    Selected,   // the user picked a list entry
    Clicked,    // the user clicked a button or check box
    FocusLost,  // the user left an edit field
    Close,      // the user closed the window
};

struct Event {
    EventKind kind;
    int id = 0;
};

class Dialog {
public:
    Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // --- building (ids are chosen by the page, unique, non-zero) ---
    Control& add(int id, ControlKind kind, Place place, std::string text = {});
    bool has(int id) const;
    Control& control(int id);
    const Control& control(int id) const;
    const std::vector<Control>& controls() const { return controls_; }

    const std::string& title() const { return title_; }
    void setTitle(std::string title);

    // Called for every notification; the page's dispatcher.
    std::function<void(const Event&)> onEvent;

    // --- what the program does ---
    // Setting an edit's text notifies Changed, as a real edit control does.
    // The typing limit does not apply. The caret goes to the end.
    void setText(int id, std::string_view text);
    const std::string& text(int id) const;
    void setEnabled(int id, bool on);
    bool enabled(int id) const;
    void setVisible(int id, bool on);
    bool visible(int id) const;
    void setLimit(int id, int limit);
    void setMasked(int id, bool on);
    void setCaret(int id, int position);
    int caret(int id) const;
    void clearList(int id);
    void addEntry(int id, std::string entry);
    void setEntries(int id, std::vector<std::string> entries);  // selection -> -1
    // Programmatic selection does not notify; out of range selects nothing.
    void select(int id, int position);
    int selection(int id) const;  // -1 for none
    int count(int id) const;
    void setChecked(int id, bool on);
    bool checked(int id) const;

    // --- what the user does (ignored on disabled or hidden controls) ---
    // Types characters at the caret, one change notification per character,
    // stopping at the typing limit.
    void type(int id, std::string_view chars);
    // Pastes at the caret as one change, cut to the typing limit.
    void paste(int id, std::string_view chars);
    // Selects all and types the replacement as one change (cut to the limit).
    void replace(int id, std::string_view chars);
    // Deletes the character before the caret.
    void backspace(int id);
    void pick(int id, int position);  // selects and notifies Selected
    void click(int id);               // check boxes toggle first
    void leave(int id);               // FocusLost
    void close();                     // Close

    // --- end of the dialog ---
    void end(int result);
    bool ended() const { return ended_; }
    int result() const { return result_; }
    // Clears the end state so the same dialog can be shown again.
    void reopen();

    // Called by front ends after they applied a user action, so they can
    // refresh every widget from the model.
    std::function<void()> onAfterEvent;

    void notify(const Event& event);

private:
    std::string title_;
    std::vector<Control> controls_;
    bool ended_ = false;
    int result_ = 0;
};

// Number of characters (UTF-8 code points) in a text.
int CharCount(std::string_view text);
// Byte offset of character position pos (clamped to the text).
std::size_t ByteOffset(std::string_view text, int pos);

}  // namespace ui

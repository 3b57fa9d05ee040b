/*
 * Keeps a dialog's controls in one vector and carries out the program's setters and the user's
 * actions on them. Program calls change state directly; of those shown, only setText on an edit
 * notifies. User actions run through userAction, which skips unknown, disabled or hidden targets
 * and calls onAfterEvent once, at the outermost level. Caret, anchor and limit count UTF-8
 * characters and are turned into byte offsets with ByteOffset before the text changes.
 * Notifications call onEvent synchronously and may nest up to kMaxNotifyDepth.
 */
#include "ui/dialog.h"

#include <cassert>
#include <cstdio>
#include <utility>

namespace ui {

namespace {

// The scratch control handed out for unknown ids.
Control& ScratchControl() {
    // It is reset on every call so earlier writes do not carry over. Every unknown id shares this
    // one object, so a reference kept from one call sees the next call's reset.
    static Control scratch;
    scratch = Control{};
    return scratch;
}

}  // namespace

// Reserving room means the first 256 emplace_back calls never reallocate, which keeps earlier
// references from add() valid.
Dialog::Dialog() {
    // Pages keep the reference add() returns while they set up the control.
    controls_.reserve(256);
}

Control& Dialog::addLabelled(int labelId, int id, ControlKind kind, Place labelPlace, int columnSpan) {
    // The label comes first, with its buddy set to id; SpokenName finds it through that buddy. The
    // assert in add checks both ids.
    add(labelId, ControlKind::Label, labelPlace).buddy = id;
    // The control keeps the label's group and row and moves one column right: a label at column 0
    // puts the control at column 1, spanning columnSpan columns.
    Place place = labelPlace;
    place.column += 1;
    place.columnSpan = columnSpan;
    return add(id, kind, place);
}

Control& Dialog::add(int id, ControlKind kind, Place place, std::string text) {
    // The assert only fires in debug builds. Otherwise a duplicate id is appended, and find
    // returns the first match.
    assert(id != 0 && !has(id) && "control ids are unique and non-zero");
    Control& added = controls_.emplace_back();
    added.id = id;
    added.kind = kind;
    added.place = place;
    added.text = std::move(text);
    // Caret and anchor start equal at the end of the text, counted in characters, so nothing is
    // selected.
    added.caret = CharCount(added.text);
    added.anchor = added.caret;
    return added;
}

bool Dialog::has(int id) const { return find(id) != nullptr; }

Control* Dialog::find(int id) {
    for (Control& c : controls_) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

// The const overload reuses the non-const search, which does not modify anything.
const Control* Dialog::find(int id) const { return const_cast<Dialog*>(this)->find(id); }

Control& Dialog::control(int id) {
    if (Control* found = find(id)) return *found;
    // The line is printed in every build; only debug builds stop at the assert.
    std::fprintf(stderr, "ui::Dialog: no control %d\n", id);
    assert(!"unknown control id");
    return ScratchControl();
}

const Control& Dialog::control(int id) const { return const_cast<Dialog*>(this)->control(id); }

void Dialog::setTitle(std::string title) { title_ = std::move(title); }

void Dialog::notify(const Event& event) {
    if (!onEvent) return;
    // A handler that sets the text of the field that notified recurses through here. Once 2000
    // notifications are nested, the newest one is dropped with a line on stderr.
    if (notifyDepth_ >= kMaxNotifyDepth) {
        std::fprintf(stderr, "ui::Dialog: notifications nested too deep, dropped one for control %d\n", event.id);
        return;
    }
    // A copy, so a handler may replace onEvent while it runs.
    const auto handler = onEvent;
    ++notifyDepth_;
    handler(event);
    --notifyDepth_;
}

// --- what the program does ---

void Dialog::setText(int id, std::string_view text) {
    Control& c = control(id);
    c.text.assign(text);
    c.caret = CharCount(c.text);
    c.anchor = c.caret;
    // Only an edit notifies, and it notifies even when the text is the same.
    if (c.kind == ControlKind::Edit && c.id == id) notify({EventKind::Changed, id});
}

const std::string& Dialog::text(int id) const { return control(id).text; }

void Dialog::setEnabled(int id, bool on) { control(id).enabled = on; }
bool Dialog::enabled(int id) const { return control(id).enabled; }
void Dialog::setVisible(int id, bool on) { control(id).visible = on; }
bool Dialog::visible(int id) const { return control(id).visible; }
// A limit of zero or less is stored as 0, which means no limit.
void Dialog::setLimit(int id, int limit) { control(id).limit = limit > 0 ? limit : 0; }
void Dialog::setMasked(int id, bool on) { control(id).masked = on; }

void Dialog::setCaret(int id, int position) {
    Control& c = control(id);
    const int count = CharCount(c.text);
    // For "héllo" (5 characters), 9 is clamped to 5 and -1 to 0.
    c.caret = position < 0 ? 0 : (position > count ? count : position);
    c.anchor = c.caret;
}

int Dialog::caret(int id) const { return control(id).caret; }

void Dialog::selectText(int id) {
    Control& c = control(id);
    c.anchor = 0;
    c.caret = CharCount(c.text);
}

std::pair<int, int> Dialog::selectedRange(int id) const {
    const Control& c = control(id);
    // The anchor may lie on either side of the caret; anchor 4 with caret 1 gives (1, 4).
    return c.anchor < c.caret ? std::pair{c.anchor, c.caret} : std::pair{c.caret, c.anchor};
}

void Dialog::setReadOnly(int id, bool on) { control(id).readOnly = on; }
void Dialog::setAccessibleName(int id, std::string name) { control(id).accessibleName = std::move(name); }

std::string SpokenName(const Dialog& dialog, const Control& control) {
    std::string_view caption;
    // An accessible name is returned as it is, mnemonic marks included.
    if (!control.accessibleName.empty()) return control.accessibleName;
    if (control.kind == ControlKind::Edit || control.kind == ControlKind::List ||
        control.kind == ControlKind::Table) {
        for (const Control& label : dialog.controls()) {
            // The loop does not stop at a match, so the last label naming the control wins.
            if (label.kind == ControlKind::Label && label.buddy == control.id) caption = label.text;
        }
    } else if (control.kind != ControlKind::Image) {
        caption = control.text;
    }
    // Without mnemonic marks: "&&" stands for one "&".
    std::string spoken;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        // An "&" is skipped and the next character is kept as it is: "&Save" becomes "Save" and
        // "A&&B" becomes "A&B". A trailing "&" is dropped.
        if (caption[at] == '&' && ++at >= caption.size()) break;
        spoken += caption[at];
    }
    return spoken;
}

void Dialog::clearList(int id) {
    Control& c = control(id);
    c.entries.clear();
    c.selected = -1;
}

// Appending keeps the current selection.
void Dialog::addEntry(int id, std::string entry) { control(id).entries.push_back(std::move(entry)); }

void Dialog::setEntries(int id, std::vector<std::string> entries) {
    Control& c = control(id);
    c.entries = std::move(entries);
    c.selected = -1;
}

void Dialog::select(int id, int position) {
    Control& c = control(id);
    // The bound comes from count(), which is the row count for a table. With 3 entries, position 3
    // selects nothing (-1).
    c.selected = position >= 0 && position < count(id) ? position : -1;
}

int Dialog::selection(int id) const { return control(id).selected; }

int Dialog::count(int id) const {
    const Control& c = control(id);
    return static_cast<int>(c.kind == ControlKind::Table ? c.cells.size() : c.entries.size());
}
void Dialog::setChecked(int id, bool on) { control(id).checked = on; }
bool Dialog::checked(int id) const { return control(id).checked; }

// --- what the user does ---

Control* Dialog::userTarget(int id) {
    Control* c = find(id);
    // A null here makes a user action do nothing, but userAction still calls onAfterEvent.
    if (c == nullptr || !c->enabled || !c->visible) return nullptr;
    return c;
}

Control* Dialog::typingTarget(int id) {
    Control* c = userTarget(id);
    return c != nullptr && c->kind == ControlKind::Edit && !c->readOnly ? c : nullptr;
}

namespace {

// Gives the size of the selection whichever end the caret is at.
int SelectedCount(const Control& edit) { return edit.anchor > edit.caret ? edit.anchor - edit.caret : edit.caret - edit.anchor; }

// Removes the selected characters; the caret goes where they started.
void EraseSelection(Control& edit) {
    // Positions are clamped because a handler may have shortened the text under a stale caret. For
    // "aéb" with anchor 1 and caret 3, bytes 1..4 are erased and the caret moves to 1.
    const int count = CharCount(edit.text);
    const auto clamp = [count](int position) { return position < 0 ? 0 : (position > count ? count : position); };
    const int first = clamp(edit.anchor < edit.caret ? edit.anchor : edit.caret);
    const int last = clamp(edit.anchor < edit.caret ? edit.caret : edit.anchor);
    const std::size_t from = ByteOffset(edit.text, first);
    edit.text.erase(from, ByteOffset(edit.text, last) - from);
    edit.caret = edit.anchor = first;
}

}  // namespace

void Dialog::insertAtCaret(Control& edit, std::string_view chars) {
    EraseSelection(edit);
    // After the erase, the caret sits at the start of the old selection; the caret then advances
    // by the characters inserted, not by bytes.
    edit.text.insert(ByteOffset(edit.text, edit.caret), chars);
    edit.caret += CharCount(chars);
    edit.anchor = edit.caret;
    notify({EventKind::Changed, edit.id});
}

void Dialog::type(int id, std::string_view chars) {
    userAction(id, [&](Control&) {
        for (std::size_t at = 0; at < chars.size();) {
            const std::size_t length = CharLength(chars, at);
            // The handler of the previous character may have disabled or
            // hidden the field, or grown its text to the limit.
            Control* edit = typingTarget(id);
            if (edit == nullptr) return;
            // Selected characters count as room, since they will be replaced: with 10 characters,
            // limit 10 and 3 selected, 7 < 10, so typing goes on.
            if (edit->limit > 0 && CharCount(edit->text) - SelectedCount(*edit) >= edit->limit) return;
            insertAtCaret(*edit, chars.substr(at, length));
            at += length;
        }
    });
}

void Dialog::paste(int id, std::string_view chars) {
    userAction(id, [&](Control&) {
        Control* edit = typingTarget(id);
        if (edit == nullptr) return;
        Control& c = *edit;
        std::string_view fitting = chars;
        if (c.limit > 0) {
            // With limit 8, 6 characters and no selection, room is 2, so pasting "abcd" inserts
            // "ab".
            const int room = c.limit - CharCount(c.text) + SelectedCount(c);
            fitting = room > 0 ? FirstChars(chars, room) : std::string_view{};
        }
        if (fitting.empty()) return;
        insertAtCaret(c, fitting);
    });
}

void Dialog::replace(int id, std::string_view chars) {
    userAction(id, [&](Control&) {
        Control* edit = typingTarget(id);
        if (edit == nullptr) return;
        Control& c = *edit;
        // The old text and selection are ignored; the new text is cut to the limit, and Changed is
        // always sent.
        c.text.assign(c.limit > 0 ? FirstChars(chars, c.limit) : chars);
        c.caret = c.anchor = CharCount(c.text);
        notify({EventKind::Changed, id});
    });
}

void Dialog::edit(int id, std::string_view newText, int caret) {
    userAction(id, [&](Control&) {
        Control* edit = typingTarget(id);
        if (edit == nullptr) return;
        Control& c = *edit;
        std::string_view accepted = newText;
        const int length = CharCount(newText);
        const int oldLength = CharCount(c.text);
        // The text is cut only when it exceeds the limit and has grown, and only down to
        // max(limit, old length). A text the program made longer than the limit is therefore never
        // shortened: with limit 5, 7 old characters and 9 new ones, the first 7 remain.
        if (c.limit > 0 && length > c.limit && length > oldLength) {
            accepted = FirstChars(newText, c.limit > oldLength ? c.limit : oldLength);
        }
        // This is compared before the assignment, so a caret-only move does not notify.
        const bool changed = accepted != c.text;
        c.text.assign(accepted);
        const int count = CharCount(c.text);
        c.caret = caret < 0 ? 0 : (caret > count ? count : caret);
        c.anchor = c.caret;
        if (changed) notify({EventKind::Changed, id});
    });
}

void Dialog::backspace(int id) {
    userAction(id, [&](Control&) {
        Control* edit = typingTarget(id);
        if (edit == nullptr) return;
        Control& c = *edit;
        // A selection is erased as a block with one notification, and no character before it is
        // removed.
        if (SelectedCount(c) > 0) {
            EraseSelection(c);
            notify({EventKind::Changed, id});
            return;
        }
        if (c.caret <= 0) return;
        const int count = CharCount(c.text);
        // A caret past the end, left by a handler that shortened the text, is pulled back before
        // deleting.
        if (c.caret > count) c.caret = count;
        // The byte offset of the previous character, and its full UTF-8 length, ensure a multibyte
        // character is removed whole.
        const std::size_t from = ByteOffset(c.text, c.caret - 1);
        c.text.erase(from, CharLength(c.text, from));
        c.anchor = --c.caret;
        notify({EventKind::Changed, id});
    });
}

void Dialog::pick(int id, int position) {
    userAction(id, [&](Control& c) {
        // Only lists respond; an in-range pick notifies even when that entry was already selected.
        if (c.kind != ControlKind::List) return;
        if (position < 0 || position >= static_cast<int>(c.entries.size())) return;
        c.selected = position;
        notify({EventKind::Selected, id});
    });
}

void Dialog::dropDown(int id) {
    userAction(id, [&](Control& c) {
        if (c.kind == ControlKind::List) notify({EventKind::DropDown, id});
    });
}

void Dialog::click(int id) {
    userAction(id, [&](Control& c) {
        if (c.kind == ControlKind::Check) {
            // The check box toggles before Clicked is sent, so the handler reads the new state.
            // Kinds other than buttons and check boxes return without notifying.
            c.checked = !c.checked;
        } else if (c.kind != ControlKind::Button) {
            return;
        }
        notify({EventKind::Clicked, id});
    });
}

void Dialog::leave(int id) {
    // FocusLost is sent for any enabled, visible control, not only for edits.
    userAction(id, [&](Control& c) { notify({EventKind::FocusLost, c.id}); });
}

void Dialog::close() {
    // close targets no control, so it does not use userAction. It raises userDepth_ itself so that
    // user actions from the Close handler do not call onAfterEvent early; onAfterEvent runs once,
    // here.
    ++userDepth_;
    if (!ended_) notify({EventKind::Close, 0});
    --userDepth_;
    if (userDepth_ == 0 && onAfterEvent) {
        const auto after = onAfterEvent;
        after();
    }
}

// --- end of the dialog ---

void Dialog::end(int result) {
    // Ending only records the state; close reads ended_ and sends nothing more.
    ended_ = true;
    result_ = result;
}

void Dialog::reopen() {
    // Both the end flag and the result are cleared, so a reopened dialog starts with result 0.
    ended_ = false;
    result_ = 0;
}

}  // namespace ui

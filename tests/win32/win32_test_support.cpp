/*
 * Drives real Win32 controls the way a keyboard, a mouse or a combo box would, and reads them back
 * for the tests. Input helpers send the same messages the user's actions produce; PressKey and
 * WaitUntilOnScreen end by pumping the thread's queue so that posted follow-up messages are
 * handled before the test looks. The checks compare each window with its ui::Control in the view's
 * model, and measure every caption with the control's own font to catch clipping, controls outside
 * the dialog or their group box, and overlap within one holder.
 */
#include "win32/win32_test_support.h"

#include <cstdio>
#include <filesystem>

#include "frontends/win32/grid_layout.h"
#include "frontends/win32/win32_text.h"

namespace win32_test {

// One extra place for the terminating null; the string is then cut to the count GetWindowTextW
// actually copied and converted with ui::Narrow.
std::string Text(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return ui::Narrow(text);
}

// Class names longer than 63 characters are cut.
std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

void TypeChars(HWND edit, const std::wstring& chars) {
    ASSERT_NE(edit, nullptr);
    // lParam 1 is a repeat count of one, as a single real key press gives.
    for (wchar_t c : chars) SendMessageW(edit, WM_CHAR, c, 1);
}

void TypeOver(HWND edit, const std::wstring& chars) {
    ASSERT_NE(edit, nullptr);
    // Selecting from 0 to -1 selects the whole text, so the next character replaces it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    if (chars.empty()) {
        // With nothing to type, a backspace deletes the selection and leaves the edit empty.
        SendMessageW(edit, WM_CHAR, VK_BACK, 1);
    } else {
        TypeChars(edit, chars);
    }
}

void Pick(ui::Win32DialogView& view, int id, int position) {
    HWND list = view.windowFor(id);
    ASSERT_NE(list, nullptr) << id;
    // CB_SETCURSEL raises no notification, so CBN_SELCHANGE is sent to the dialog by hand, with
    // the command id the view gave the control rather than the model id.
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SendMessageW(view.window(), WM_COMMAND, MAKEWPARAM(view.commandIdOf(id), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

void PickText(ui::Win32DialogView& view, int id, const std::wstring& entry) {
    HWND list = view.windowFor(id);
    ASSERT_NE(list, nullptr) << id;
    // A start index of -1 searches the list from its first entry.
    const auto position = SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(entry.c_str()));
    ASSERT_NE(position, CB_ERR) << ui::Narrow(entry);
    Pick(view, id, static_cast<int>(position));
}

void Click(ui::Win32DialogView& view, int id) {
    HWND button = view.windowFor(id);
    ASSERT_NE(button, nullptr) << id;
    // BM_CLICK presses the button as a mouse click does, so its parent hears of the click.
    SendMessageW(button, BM_CLICK, 0, 0);
}

void Focus(ui::Win32DialogView& view, int id) {
    HWND control = view.windowFor(id);
    ASSERT_NE(control, nullptr) << id;
    // With lParam TRUE, wParam is the window to focus; the dialog manager moves the focus as
    // tabbing would, so the control that loses it sees the change.
    SendMessageW(view.window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

void PressKey(ui::Win32DialogView& view, HWND target, UINT key) {
    for (const UINT kind : {WM_KEYDOWN, WM_CHAR, WM_KEYUP}) {
        // Only Enter, Escape and Tab get a WM_CHAR: their key codes are also their characters (13,
        // 27, 9), while keys such as F2 or the arrows produce none.
        if (kind == WM_CHAR && key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB) continue;
        MSG message{};
        message.hwnd = target;
        message.message = kind;
        message.wParam = key;
        message.lParam = kind == WM_KEYUP ? static_cast<LPARAM>(0xC0000001) : 1;
        // The dialog manager takes its own keys, such as Tab; only what it declines is translated
        // and dispatched straight to the target, as a dialog's loop would.
        if (!IsDialogMessageW(view.window(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    Pump();
}

void Pump() {
    MSG message{};
    // Never waits: returns as soon as the queue is empty.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void WaitUntilOnScreen(ui::Win32DialogView& view) {
    SetForegroundWindow(view.window());
    // Polls every 20 ms for at most 2000 ms; if the window never comes to the front the test goes
    // on anyway.
    for (int waited = 0; waited < 2000 && GetForegroundWindow() != view.window(); waited += 20) {
        Pump();
        Sleep(20);
    }
    // Repaints the window and every child at once, so the checks see drawn controls.
    RedrawWindow(view.window(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // About 200 ms more of pumping for the messages the repaint leaves behind.
    for (int i = 0; i < 10; ++i) {
        Pump();
        Sleep(20);
    }
}

void ExpectControlsMatchModel(ui::Win32DialogView& view) {
    for (const ui::Control& c : view.model().controls()) {
        HWND w = view.windowFor(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(IsWindowEnabled(w) != FALSE, c.enabled) << c.id;
        EXPECT_EQ((GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE) != 0, c.visible) << c.id;
        switch (c.kind) {
            case ui::ControlKind::Edit: {
                EXPECT_EQ(Text(w), c.text) << c.id;
                DWORD start = 0;
                DWORD end = 0;
                SendMessageW(w, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
                // The end of the selection is counted in wide characters; ui::CharactersBefore
                // turns it into the model's caret position before comparing.
                EXPECT_EQ(ui::CharactersBefore(ui::Widen(c.text), static_cast<int>(end)), c.caret) << c.id;
                EXPECT_EQ(SendMessageW(w, EM_GETPASSWORDCHAR, 0, 0) != 0, c.masked) << c.id;
                break;
            }
            case ui::ControlKind::List:
                // A wrong entry count ends the whole check, since the selection index would mean
                // nothing.
                ASSERT_EQ(SendMessageW(w, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(c.entries.size())) << c.id;
                EXPECT_EQ(SendMessageW(w, CB_GETCURSEL, 0, 0), c.selected) << c.id;
                break;
            case ui::ControlKind::Check:
                EXPECT_EQ(SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED, c.checked) << c.id;
                EXPECT_EQ(Text(w), c.text) << c.id;
                break;
            case ui::ControlKind::Image:
                break;
            default:
                EXPECT_EQ(Text(w), c.text) << c.id;
                break;
        }
    }
}

namespace {

// Maps both corners from screen coordinates into the dialog's client area.
RECT ClientRectOf(HWND dialog, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// How wide the caption is drawn, and how much room the control gives it.
void ExpectCaptionFits(ui::Win32DialogView& view, const ui::Control& c) {
    HWND w = view.windowFor(c.id);
    HDC dc = GetDC(w);
    // Measures with the font the control draws with; the old font is put back before the DC is
    // released.
    HGDIOBJ old = SelectObject(dc, ui::FromIntPtr<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)));
    RECT room{};
    GetClientRect(w, &room);
    std::vector<std::wstring> texts;
    if (c.kind == ui::ControlKind::List) {
        for (const std::string& entry : c.entries) texts.push_back(ui::Widen(entry));
        // The arrow button takes the right part.
        room.right -= GetSystemMetrics(SM_CXVSCROLL);
    } else {
        texts.push_back(ui::Widen(c.text));
        if (c.kind == ui::ControlKind::Check) room.right -= GetSystemMetrics(SM_CXMENUCHECK);
    }
    for (const std::wstring& text : texts) {
        if (text.empty()) continue;
        // One pixel of slack for rounding in the measured height.
        if (c.large) {  // wrapped: its lines must fit in its height
            RECT needed{0, 0, room.right, 0};
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            EXPECT_LE(needed.bottom, room.bottom + 1) << "control " << c.id << " is lower than its text";
            continue;
        }
        RECT needed{0, 0, 0, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                  DT_CALCRECT | DT_SINGLELINE |
                      (c.kind == ui::ControlKind::Label && c.buddy == 0 ? DT_NOPREFIX : 0));
        EXPECT_LE(needed.right, room.right) << "control " << c.id << " clips \"" << ui::Narrow(text) << "\"";
        // A group box's caption sits on its frame, so only its width is checked.
        if (c.kind != ui::ControlKind::Group) {
            EXPECT_LE(needed.bottom, room.bottom + 1) << "control " << c.id << " is lower than its text";
        }
    }
    SelectObject(dc, old);
    ReleaseDC(w, dc);
}

}  // namespace

void ExpectLaidOutWithoutClipping(ui::Win32DialogView& view, const char* what) {
    SCOPED_TRACE(what);
    const std::vector<ui::Control>& controls = view.model().controls();
    RECT client{};
    GetClientRect(view.window(), &client);
    std::vector<RECT> rects;
    for (const ui::Control& c : controls) {
        HWND w = view.windowFor(c.id);
        ASSERT_NE(w, nullptr);
        const RECT r = ClientRectOf(view.window(), w);
        rects.push_back(r);
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
            << "control " << c.id << " lies outside the dialog";
        // Images and edits carry no caption to measure.
        if (c.kind != ui::ControlKind::Image && c.kind != ui::ControlKind::Edit) ExpectCaptionFits(view, c);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // The id of the group that holds this control, 0 when none does.
        const int holder = ui::HolderOf(controls, controls[i]);
        for (std::size_t j = 0; j < controls.size(); ++j) {
            if (i == j) continue;
            if (holder != 0 && controls[j].id == holder) {
                const RECT& inner = rects[i];
                const RECT& box = rects[j];
                // Strictly inside, so a child never touches its group's frame.
                EXPECT_TRUE(inner.left > box.left && inner.right < box.right && inner.top > box.top &&
                            inner.bottom < box.bottom)
                    << "control " << controls[i].id << " sticks out of its group " << holder;
            }
            // Each pair is checked once, and only when both controls share a holder; a group box
            // and the controls inside it overlap by design.
            if (j < i || ui::HolderOf(controls, controls[j]) != holder) continue;
            RECT overlap{};
            EXPECT_FALSE(IntersectRect(&overlap, &rects[i], &rects[j]))
                << "controls " << controls[i].id << " and " << controls[j].id << " overlap";
        }
    }
}

}  // namespace win32_test

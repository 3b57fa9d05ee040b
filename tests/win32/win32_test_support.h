// What the Win32 renderer tests share: input as it arrives at the controls
// (characters into an edit, a list selection with its notification, a
// button click, the focus moving on), reading the controls back, comparing
// them with the model, and checking that every caption fits its control.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/win32/win32_api.h"
#include "frontends/win32/win32_dialog_view.h"

namespace win32_test {

using ui::Win32DialogView;

std::string Text(HWND window);
std::wstring ClassOf(HWND window);

// Types each character as a keyboard would (WM_CHAR), at the caret.
void TypeChars(HWND edit, const std::wstring& chars);
// Selects the whole text and types over it; an empty text deletes it.
void TypeOver(HWND edit, const std::wstring& chars);
// Picks an entry of a drop-down list as the user does: the selection
// changes, then the list tells its dialog (CBN_SELCHANGE).
void Pick(Win32DialogView& view, int id, int position);
// Picks the entry with the given text; fails the test when it is missing.
void PickText(Win32DialogView& view, int id, const std::wstring& entry);
void Click(Win32DialogView& view, int id);
// Puts the keyboard focus into a control (leaving the one that had it).
void Focus(Win32DialogView& view, int id);
// A key as the dialog's message loop sees it (down, char, up through
// IsDialogMessage, then dispatched when the dialog manager does not take it).
void PressKey(Win32DialogView& view, HWND target, UINT key);
// Handles whatever is waiting in the message queue.
void Pump();
// Waits (up to two seconds) until the window manager has put the window on
// the screen and the window has painted itself: what the screen shows.
void WaitUntilOnScreen(Win32DialogView& view);

// Every control shows what its model control holds.
void ExpectControlsMatchModel(Win32DialogView& view);
// Every visible caption fits its control, every control lies inside the
// dialog and inside the group box that holds it, and no two controls of the
// same grid overlap.
void ExpectLaidOutWithoutClipping(Win32DialogView& view, const char* what);

}  // namespace win32_test

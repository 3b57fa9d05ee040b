// The Win32 port with a scripted user (see support/scripted_port.h): a
// thread timer finds the message box as this thread's active window once
// the box's own loop runs.
#pragma once

#include <functional>
#include <utility>

#include "frontends/win32/win32_port.h"
#include "support/scripted_port.h"

namespace test_port {

struct Win32Boxes {
    using Box = HWND;
    using Owner = HWND;
    static void whenShown(std::function<void(HWND)> action);
    static void forget();
    static Owner ownerOf(HWND box) { return GetWindow(box, GW_OWNER); }
    static void press(HWND box, Button button) {
        const int id = button == Button::Ok ? IDOK : button == Button::Yes ? IDYES : IDNO;
        PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(id), 0);
    }
};

using ScriptedWin32Port = ScriptedPort<ui::Win32Port, Win32Boxes>;

}  // namespace test_port

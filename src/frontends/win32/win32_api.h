// The Windows headers as the Win32 front end includes them, in the order
// they need: Unicode (W) functions, no min/max macros, the Windows 10
// declarations (functions newer than Windows 7 are looked up at run time,
// see win32_fonts.cpp).
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#if !defined(_WIN32_WINNT) || _WIN32_WINNT < 0x0A00
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <dbt.h>
#include <objbase.h>
#include <oleacc.h>
#include <shlobj.h>
#include <shobjidl.h>
// clang-format on

#include <cstdint>
#include <type_traits>

namespace ui {

// Win32 hands pointers and handles over in integer parameters (LPARAM,
// WPARAM, LONG_PTR) and takes a control id where a menu handle goes: the one
// place that turns such an integer back into the pointer it carries.
template <typename Pointer, typename Integer>
Pointer FromIntPtr(Integer value) {
    static_assert(std::is_pointer_v<Pointer> && std::is_integral_v<Integer> &&
                  sizeof(Integer) == sizeof(std::uintptr_t));
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the integer carries a pointer by the API's own convention
    return reinterpret_cast<Pointer>(value);
}

// Releases a COM interface at the end of a scope.
template <typename Interface>
struct Released {
    Interface* p = nullptr;
    Released() = default;
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;
    ~Released() {
        if (p != nullptr) p->Release();
    }
};

}  // namespace ui

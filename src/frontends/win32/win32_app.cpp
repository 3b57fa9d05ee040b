#include "frontends/win32/win32_app.h"

#include "frontends/win32/win32_api.h"

namespace ui {

Win32App::Win32App() {
    // The manifest asks for per-monitor DPI awareness; a program without
    // one (the tests) asks here, where the system knows how.
    using SetContext = BOOL(WINAPI*)(HANDLE);
    if (const auto set = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")))) {
        set(FromIntPtr<HANDLE>(INT_PTR{-4}));  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    }
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
}

Win32App::~Win32App() {
    if (comStarted_) CoUninitialize();
}

}  // namespace ui

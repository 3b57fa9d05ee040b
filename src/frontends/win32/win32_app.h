// What a Win32 program of trailcfg sets up before its first window: COM for
// the folder chooser and the screen-reader names, the common controls,
// per-monitor DPI awareness (when the program has no manifest saying so).
#pragma once

namespace ui {

class Win32App {
public:
    Win32App();
    ~Win32App();
    Win32App(const Win32App&) = delete;
    Win32App& operator=(const Win32App&) = delete;

private:
    bool comStarted_ = false;
};

}  // namespace ui

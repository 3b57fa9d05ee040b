// trailcfg on Windows: the Main window first, then whatever the user opens
// from it, one dialog at a time, drawn with the system's own controls. A
// GUI program: no console window; the command line is not read.
#include "base/diag.h"
#include "shell/navigation.h"
#include "frontends/win32/win32_app.h"
#include "frontends/win32/win32_dialog_runner.h"
#include "frontends/win32/win32_port.h"
#include "shell/navigation.h"
#include "system/system.h"

int main() {
    DiagOnlyToTerminal();
    ui::Win32App app;
    ui::Win32Port port;
    sys::HostSystem system;
    ui::Win32DialogRunner runner;
    RunApplication(port, system, runner);
    return 0;
}

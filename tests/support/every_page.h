// Every dialog of the program (Main window, Camera setup page, Parameter
// page, Send page, the window of several cameras), each opened as the program opens it, in the current
// language, for tests that check something about all of them.
#pragma once

#include <functional>

#include "pages/camera_page.h"
#include "pages/param_page.h"
#include "pages/send_page.h"
#include "shell/fleet_window.h"
#include "shell/main_window.h"
#include "shell/start_state.h"
#include "system/system.h"
#include "ui/dialog.h"
#include "ui/port.h"

namespace testing_support {

// Calls visit(name, dialog) for each dialog while it is open. The language
// index stays as the caller set it (the Main window's first-start step,
// which would choose it, is skipped).
inline void ForEveryPage(ui::Port& port, sys::System& system,
                         const std::function<void(const char* name, ui::Dialog& dialog)>& visit) {
    g_bFirstStart = false;
    {
        MainWindow window(port, system);
        window.open();
        visit("Main window", window.dialog());
    }
    {
        CameraPage page(port, system);
        page.open();
        visit("Camera setup page", page.dialog());
        port.stopClockTimer();
    }
    {
        FleetWindow fleet(port, system);
        fleet.open();
        visit("Several cameras window", fleet.dialog());
    }
    ParamPage param(port);
    param.open();
    visit("Parameter page", param.dialog());
    SendPage send(port, system, param);
    send.open();
    visit("Send page", send.dialog());
}

}  // namespace testing_support

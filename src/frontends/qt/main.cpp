// trailcfg: the Main window first, then whatever the user opens from it,
// one dialog at a time. The command line is left to Qt.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "base/diag.h"
#include "frontends/qt/qt_dialog_runner.h"
#include "frontends/qt/qt_port.h"
#include "shell/navigation.h"
#include "system/system.h"

namespace {

// Qt aborts with several lines when X11 is chosen and no display is there;
// say it in one line instead.
bool DisplayMissing() {
#if defined(__linux__) || defined(__unix__)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (DisplayMissing()) {
        std::fputs("trailcfg: no graphical display (DISPLAY is not set); start it from a desktop session or under xvfb-run.\n",
                   stderr);
        return 1;
    }
    DiagOnlyToTerminal();
    QApplication app(argc, argv);
    ui::QtPort port;
    sys::HostSystem system;
    ui::QtDialogRunner runner;
    RunApplication(port, system, runner);
    return 0;
}

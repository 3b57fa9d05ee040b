// trailcfg: the Main window first, then whatever the user opens from it,
// one dialog at a time. The command line is left to Qt.
#include <QApplication>

#include "shell/navigation.h"
#include "ui/qt/qt_dialog_runner.h"
#include "ui/qt/qt_port.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::QtPort port;
    ui::QtDialogRunner runner;
    RunApplication(port, runner);
    return 0;
}

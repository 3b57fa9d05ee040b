#include "shell/navigation.h"

#include "camera/camera_page.h"
#include "shell/main_window.h"

namespace {

// A runner that returns with the dialog still open (its window went away
// some other way) counts as the user closing it, so the page's closing
// steps run and the loop moves on.
void runToEnd(ui::DialogRunner& runner, ui::Dialog& dialog) {
    runner.runModal(dialog);
    if (!dialog.ended()) dialog.close();
    if (!dialog.ended()) dialog.end(0);
}

}  // namespace

Screen RunMainWindow(ui::Port& port, ui::DialogRunner& runner) {
    MainWindow window(port);
    window.open();
    runToEnd(runner, window.dialog());
    switch (window.dialog().result()) {
        case MainWindow::kCameraSetup:
            return Screen::CameraSetup;
        case MainWindow::kFourGSetup:
            return Screen::FourGSetup;
        default:
            return Screen::Exit;
    }
}

Screen RunCameraSetup(ui::Port& port, ui::DialogRunner& runner) {
    CameraPage page(port);
    page.open();
    runToEnd(runner, page.dialog());
    return Screen::Main;
}

Screen RunFourGSetup(ui::Port& /*port*/, ui::DialogRunner& /*runner*/) {
    // The 4G pages are not part of this build yet: back to the Main window.
    return Screen::Main;
}

void RunApplication(ui::Port& port, ui::DialogRunner& runner) {
    Screen next = Screen::Main;
    while (next != Screen::Exit) {
        switch (next) {
            case Screen::Main:
                next = RunMainWindow(port, runner);
                break;
            case Screen::CameraSetup:
                next = RunCameraSetup(port, runner);
                break;
            case Screen::FourGSetup:
                next = RunFourGSetup(port, runner);
                break;
            case Screen::Exit:
                break;
        }
    }
}

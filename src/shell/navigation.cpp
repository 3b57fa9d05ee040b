#include "shell/navigation.h"

#include "pages/camera_page.h"
#include "shell/main_window.h"
#include "pages/param_page.h"
#include "pages/send_page.h"

Screen RunMainWindow(ui::Port& port, ui::DialogRunner& runner) {
    MainWindow window(port);
    window.open();
    runner.runModal(window.dialog());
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
    runner.runModal(page.dialog());
    return Screen::Main;
}

Screen RunFourGSetup(ui::Port& port, ui::DialogRunner& runner) {
    // "Next Page" leads to the Send page, "Previous Page" back to a new
    // Parameter page; closing either returns to the Main window. The
    // Parameter page stays alive, hidden, under the Send page: generation
    // reads its channel list.
    for (;;) {
        ParamPage param(port);
        param.open();
        runner.runModal(param.dialog());
        if (param.dialog().result() != ParamPage::kNextPage) return Screen::Main;

        SendPage send(port, param);
        send.open();
        runner.runModal(send.dialog());
        if (send.dialog().result() != SendPage::kPreviousPage) return Screen::Main;
    }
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

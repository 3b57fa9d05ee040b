/*
 * Runs the application's dialogs one after another as a small state machine. RunApplication holds
 * the next Screen and calls the matching Run function. That function builds its window on the
 * stack, opens it, runs it modally and turns how it ended into the next Screen. Each window is
 * destroyed when its function returns, so every visit builds a fresh one.
 */
#include "shell/navigation.h"

#include "pages/camera_page.h"
#include "shell/fleet_window.h"
#include "shell/main_window.h"
#include "pages/param_page.h"
#include "pages/send_page.h"

Screen RunMainWindow(ui::Port& port, sys::System& system, ui::DialogRunner& runner) {
    MainWindow window(port, system);
    window.open();
    runner.runModal(window.dialog());
    // Any result other than the three navigation codes, kClosed included, ends the application.
    switch (window.dialog().result()) {
        case MainWindow::kCameraSetup:
            return Screen::CameraSetup;
        case MainWindow::kFourGSetup:
            return Screen::FourGSetup;
        case MainWindow::kSeveralCameras:
            return Screen::SeveralCameras;
        default:
            return Screen::Exit;
    }
}

Screen RunCameraSetup(ui::Port& port, sys::System& system, ui::DialogRunner& runner) {
    CameraPage page(port, system);
    page.open();
    runner.runModal(page.dialog());
    // The page's result is never read, so however the page ends, the Main window follows.
    return Screen::Main;
}

Screen RunSeveralCameras(ui::Port& port, sys::System& system, ui::DialogRunner& runner) {
    FleetWindow window(port, system);
    window.open();
    runner.runModal(window.dialog());
    return Screen::Main;
}

Screen RunFourGSetup(ui::Port& port, sys::System& system, ui::DialogRunner& runner) {
    // "Next Page" leads to the Send page, "Previous Page" back to a new
    // Parameter page; closing either returns to the Main window. The
    // Parameter page stays alive, hidden, under the Send page: generation
    // reads its channel list.
    for (;;) {
        ParamPage param(port);
        param.open();
        runner.runModal(param.dialog());
        if (param.dialog().result() != ParamPage::kNextPage) return Screen::Main;

        // send keeps a reference to param. Because send is declared after param in the same scope,
        // send is destroyed first, on both return paths and at the end of each pass.
        SendPage send(port, system, param);
        send.open();
        runner.runModal(send.dialog());
        if (send.dialog().result() != SendPage::kPreviousPage) return Screen::Main;
    }
}

void RunApplication(ui::Port& port, sys::System& system, ui::DialogRunner& runner) {
    Screen next = Screen::Main;
    // The Exit case inside the switch is never reached, because the loop stops first; every other
    // case replaces next with what its dialog returned.
    while (next != Screen::Exit) {
        switch (next) {
            case Screen::Main:
                next = RunMainWindow(port, system, runner);
                break;
            case Screen::CameraSetup:
                next = RunCameraSetup(port, system, runner);
                break;
            case Screen::FourGSetup:
                next = RunFourGSetup(port, system, runner);
                break;
            case Screen::SeveralCameras:
                next = RunSeveralCameras(port, system, runner);
                break;
            case Screen::Exit:
                break;
        }
    }
}

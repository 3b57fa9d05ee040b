// The order of the dialogs: one on screen at a time, each run to its end
// before the next one is built and shown.
#pragma once

#include "system/system.h"
#include "ui/port.h"

// What is shown next.
enum class Screen { Main, CameraSetup, FourGSetup, SeveralCameras, Exit };

// The Main window first; "Camera Setup" ends it and shows the Camera setup
// page, whose closing shows the Main window again; "4G Setup" leads to the
// Parameter page and from there to the Send page and back; closing either
// 4G page shows the Main window; "Set up several cameras…" shows the card
// run's window, whose closing shows the Main window again; closing the Main
// window ends the run. The
// pages take the windows from port and the clock, language, working
// directory and cards from system.
void RunApplication(ui::Port& port, sys::System& system, ui::DialogRunner& runner);

// Shows one dialog and says what follows it.
Screen RunMainWindow(ui::Port& port, sys::System& system, ui::DialogRunner& runner);
Screen RunCameraSetup(ui::Port& port, sys::System& system, ui::DialogRunner& runner);
Screen RunSeveralCameras(ui::Port& port, sys::System& system, ui::DialogRunner& runner);
Screen RunFourGSetup(ui::Port& port, sys::System& system, ui::DialogRunner& runner);

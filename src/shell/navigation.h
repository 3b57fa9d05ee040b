// The order of the dialogs: one on screen at a time, each run to its end
// before the next one is built and shown.
#pragma once

#include "ui/port.h"

// What is shown next.
enum class Screen { Main, CameraSetup, FourGSetup, Exit };

// The Main window first; "Camera Setup" ends it and shows the Camera setup
// page, whose closing shows the Main window again; "4G Setup" leads to the
// Parameter page and from there to the Send page and back; closing either
// 4G page shows the Main window; closing the Main window ends the run.
void RunApplication(ui::Port& port, ui::DialogRunner& runner);

// Shows one dialog and says what follows it.
Screen RunMainWindow(ui::Port& port, ui::DialogRunner& runner);
Screen RunCameraSetup(ui::Port& port, ui::DialogRunner& runner);
Screen RunFourGSetup(ui::Port& port, ui::DialogRunner& runner);

// Screen-reader names of the page controls that no caption names well (a
// field named only by its group, a list followed by its unit, a list
// without a caption), set in the interface language with the page's texts.
// Controls with a label or a caption of their own are announced by it.
#pragma once

#include "ui/dialog.h"

void NameCameraPageControls(ui::Dialog& page);
void NameParamPageControls(ui::Dialog& page);
void NameSendPageControls(ui::Dialog& page);

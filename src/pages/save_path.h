// The save path group both generating pages share.
#pragma once

#include "ui/dialog.h"
#include "ui/port.h"

// "Browse": the folder chooser, starting at the save directory; a chosen
// folder becomes the save directory and is shown in pathField.
void BrowseForSaveDir(ui::Port& port, ui::Dialog& dialog, int pathField);

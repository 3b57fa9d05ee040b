// The Main window's first-start marker: set at program start, cleared by
// the first opening of the Main window (which takes the language, the save
// directory and the camera model from the system then).
#pragma once

inline bool g_bFirstStart = true;

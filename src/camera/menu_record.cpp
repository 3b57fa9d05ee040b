/*
 * Defines the shared globals: the menu record, time-zone index, saved clock and camera model.
 */
#include "camera/menu_record.h"

MenuRecord g_sMenu{};
int g_iTimeZoneIndex = 0;
SavedClock g_sSavedClock{};
int g_iCameraModel = 0;

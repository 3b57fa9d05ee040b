// Process-wide state of the Camera setup page that survives closing and
// reopening it. The core takes the record as an argument; only the pages
// and the shell hold it here.
#pragma once

#include "menu_dat/menu_record.h"

// The camera menu the page edits.
inline MenuRecord g_sMenu{};
inline int g_iTimeZoneIndex = 0;  // 0..24 = UTC offset in hours + 12
// The clock the page last took; the read-back of a generation must find it.
inline SavedClock g_sSavedClock{};
inline int g_iCameraModel = 0;  // 0 FEN-2100-4G, 1 FEN-3300-4G, 2 FEN-3300MC

// g_sMenu = MenuDefaults(g_iCameraModel). Leaves the time-zone index and the
// saved clock alone.
inline void SetMenuDefaults() { g_sMenu = MenuDefaults(g_iCameraModel); }

// Set at program start; the page's first opening clears it and loads
// menu.dat (or the defaults). Later openings show what the page left.
inline bool g_bMenuFirstOpen = true;

// Which number list the Interval item holds: 0 seconds, 1 minutes.
inline int g_iIntervalUnit = 0;

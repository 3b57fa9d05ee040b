// Process-wide state of the Camera setup page that survives closing and
// reopening it (the record, time-zone index and saved clock live in
// menu_record.h).
#pragma once

// Set at program start; the page's first opening clears it and loads
// menu.dat (or the defaults). Later openings show what the page left.
inline bool g_bMenuFirstOpen = true;

// Which number list the Interval item holds: 0 seconds, 1 minutes.
inline int g_iIntervalUnit = 0;

// Process-wide state of the two 4G pages that survives closing and
// reopening them (the record and its working copy live in
// settings/send_settings.h).
#pragma once

// Set at program start; the Parameter page's first opening clears it and
// loads CFG.BIN (or the default record).
inline bool g_bParamFirstOpen = true;
// Set at program start; cleared by the Send page's first opening.
inline bool g_bSendFirstOpen = true;
// Which look the shared FTP / camera cloud group has: false FTP, true cloud.
inline bool s_eFtpEditUse = false;
// The country list must be filled again before it is next shown.
inline bool g_bCountryListRefill = true;
// "Do not use 22,60,61 command": set on the Send page, read by the
// Parameter page and generation.
inline bool g_bCommandBox = false;

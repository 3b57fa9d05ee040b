// Process-wide state of the two 4G pages that survives closing and
// reopening them. The core takes the record as an argument; only the pages
// and the shell hold it here.
#pragma once

#include "cfg_bin/send_settings.h"

// The one record the 4G pages edit in place.
inline SendSet g_sSendSet{};
// Hands the record from one 4G page to the other.
inline SendSet g_sSendSetCopy{};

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

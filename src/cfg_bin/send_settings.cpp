/*
 * Fills a SendSet with its defaults: every byte zeroed, then five fields set individually.
 */
#include "cfg_bin/send_settings.h"

#include <cstring>

void SetDefaultSendSet(SendSet& rec) {
    std::memset(&rec, 0, sizeof rec);
    rec.uwStructFlag = kStructFlag;
    rec.bySendBy = kSendMms;
    rec.byRemoteInterval = kRemoteOff;
    std::strcpy(rec.sFtpSet.szFtpDir, "/");
    rec.sFtpSet.iPort = 21;
}

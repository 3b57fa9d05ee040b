#include "cfg_bin/send_settings.h"

#include <cstring>

SendSet g_sSendSet{};
SendSet g_sSendSetCopy{};
uint8_t g_abyGenStamp[6]{};

void SetDefaultSendSet(SendSet& rec) {
    std::memset(&rec, 0, sizeof rec);
    rec.uwStructFlag = kStructFlag;
    rec.bySendBy = kSendMms;
    rec.byRemoteInterval = kRemoteOff;
    std::strcpy(rec.sFtpSet.szFtpDir, "/");
    rec.sFtpSet.iPort = 21;
}

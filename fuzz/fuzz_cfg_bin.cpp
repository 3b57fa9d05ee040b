// Feeds arbitrary bytes to the CFG.BIN decode step and checks what every
// accepted record must hold afterwards.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz_image.h"
#include "settings/cfg_bin_store.h"
#include "settings/diag.h"
#include "settings/string_field.h"

namespace {

template <std::size_t N>
bool terminated(const char (&field)[N]) {
    return FieldLength(field) < N;
}

bool allStringsterminated(const SendSet& r) {
    const SmtpSet& s = r.sSmtpSet;
    const MmsSet& m = r.sMmsSet;
    bool ok = terminated(s.sz3GSmtpApN) && terminated(s.sz3GSmtpAccount) && terminated(s.sz3GSmtpPassword) &&
              terminated(s.szServer) && terminated(s.szAddr) && terminated(s.szUserName) &&
              terminated(s.szPassword) && terminated(m.szUrl) && terminated(m.szApn) &&
              terminated(m.szGateway) && terminated(m.szPort) && terminated(m.szAccount) &&
              terminated(m.szPassword) && terminated(r.szRemotePhoneNum) && terminated(r.szRemoteEmail) &&
              terminated(r.sFenCloudSet.szAppKey) && terminated(r.sFenCloudSet.szAppSecret) &&
              terminated(r.sFenCloudSet.szSimCardNum) && terminated(r.sFtpSet.szFtpDir) &&
              terminated(r.sFtpSet.szServer) && terminated(r.sFtpSet.szUserName) &&
              terminated(r.sFtpSet.szPassword) && terminated(r.szDebugUrl);
    for (const auto& recipient : r.szRecp) ok = ok && terminated(recipient);
    for (const auto& name : r.szFileFullName) ok = ok && terminated(name);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetDiagSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    uint8_t image[kSendSetSize];
    ImageFromInput(data, size, image);

    SendSet rec;
    std::memset(&rec, 0x5A, sizeof rec);
    if (DecodeCfgImage(image, rec) == 0) {
        SendSet cleared{};
        cleared.uwStructFlag = kStructFlag;
        if (std::memcmp(&rec, &cleared, sizeof rec) != 0) __builtin_trap();
        return 0;
    }
    const bool remoteOk = rec.byRemoteInterval == kRemoteOff
                              ? rec.byRemoteSwitch == 0
                              : rec.byRemoteSwitch == 1 && rec.byRemoteInterval < 25;
    if (rec.uwStructFlag != kStructFlag || rec.bySendBy > 0x7F || rec.bySendMode != 0 ||
        rec.uwMaxSendImgNum != 0 || rec.bySendFileNum > 4 || !remoteOk || !allStringsterminated(rec)) {
        __builtin_trap();
    }
    return 0;
}

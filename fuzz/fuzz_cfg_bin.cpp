// Feeds arbitrary bytes to the CFG.BIN decode step and checks what every
// accepted record must hold afterwards.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz_image.h"
#include "cfg_bin/cfg_bin_store.h"
#include "base/diag.h"
#include "base/string_field.h"

namespace {

// A field counts as terminated when FieldLength finds fewer than N characters, so a char[8] whose
// length comes out as 8 fails.
template <std::size_t N>
bool IsTerminated(const char (&field)[N]) {
    return FieldLength(field) < N;
}

// The listed string members, and each element of the recipient and file-name arrays, must be
// terminated in any record the decode accepts.
bool AllStringsTerminated(const SendSet& r) {
    const SmtpSet& s = r.sSmtpSet;
    const MmsSet& m = r.sMmsSet;
    bool ok = IsTerminated(s.sz3GSmtpApN) && IsTerminated(s.sz3GSmtpAccount) &&
              IsTerminated(s.sz3GSmtpPassword) && IsTerminated(s.szServer) && IsTerminated(s.szAddr) &&
              IsTerminated(s.szUserName) && IsTerminated(s.szPassword) && IsTerminated(m.szUrl) &&
              IsTerminated(m.szApn) && IsTerminated(m.szGateway) && IsTerminated(m.szPort) &&
              IsTerminated(m.szAccount) && IsTerminated(m.szPassword) && IsTerminated(r.szRemotePhoneNum) &&
              IsTerminated(r.szRemoteEmail) && IsTerminated(r.sFenCloudSet.szAppKey) &&
              IsTerminated(r.sFenCloudSet.szAppSecret) && IsTerminated(r.sFenCloudSet.szSimCardNum) &&
              IsTerminated(r.sFtpSet.szFtpDir) && IsTerminated(r.sFtpSet.szServer) &&
              IsTerminated(r.sFtpSet.szUserName) && IsTerminated(r.sFtpSet.szPassword) &&
              IsTerminated(r.szDebugUrl);
    // The `ok && ...` form stops calling IsTerminated once any earlier field has failed.
    for (const auto& recipient : r.szRecp) ok = ok && IsTerminated(recipient);
    for (const auto& name : r.szFileFullName) ok = ok && IsTerminated(name);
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
    // The 0x5A fill makes any member that the decode leaves untouched differ from the zeroed
    // record checked below, so a refusal that forgets to clear a member is caught.
    std::memset(&rec, 0x5A, sizeof rec);
    // A result of 0 is a refusal: the record must then be all zero bytes except uwStructFlag set
    // to kStructFlag, so neither the rejected image nor the fill shows through.
    if (DecodeCfgImage(image, rec) == 0) {
        SendSet cleared{};
        cleared.uwStructFlag = kStructFlag;
        if (std::memcmp(&rec, &cleared, sizeof rec) != 0) __builtin_trap();
        return 0;
    }
    // kRemoteOff must come with the switch at 0; any other interval needs the switch at 1 and a
    // value below 25, e.g. interval 24 with switch 1 passes while 25 traps.
    const bool remoteOk = rec.byRemoteInterval == kRemoteOff
                              ? rec.byRemoteSwitch == 0
                              : rec.byRemoteSwitch == 1 && rec.byRemoteInterval < 25;
    if (rec.uwStructFlag != kStructFlag || rec.bySendBy > 0x7F || rec.bySendMode != 0 ||
        rec.uwMaxSendImgNum != 0 || rec.bySendFileNum > 4 || !remoteOk || !AllStringsTerminated(rec)) {
        // __builtin_trap aborts the process, so the fuzzer records the input as a crash.
        __builtin_trap();
    }
    return 0;
}

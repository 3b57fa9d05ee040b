// Feeds arbitrary text to the profile reader (which also reads the JSON of
// generate-4g --from and generate-menu --from). A refusal changes nothing; an accepted profile writes out and reads back to the
// same records.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "profile/json_text.h"
#include "profile/profile.h"
#include "base/diag.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetDiagSink([](std::string_view) {});
    return 0;
}

namespace {

bool SameRecords(const profile::Profile& a, const profile::Profile& b) {
    return std::memcmp(&a.sendSet, &b.sendSet, sizeof a.sendSet) == 0 &&
           std::memcmp(&a.menu, &b.menu, sizeof a.menu) == 0 && a.commandBox == b.commandBox &&
           a.timeZoneIndex == b.timeZoneIndex;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    profile::Json document;
    if (!profile::ParseJsonText({reinterpret_cast<const char*>(data), size}, document)) return 0;

    // What a program holds: the default record, a menu with odd bytes.
    profile::Profile held;
    SetDefaultSendSet(held.sendSet);
    held.sendSet.abyReserved21[1] = 0x5A;
    std::memset(&held.menu, 0x3C, sizeof held.menu);
    const profile::Profile before = held;
    if (!profile::ApplyProfileJson(document, held)) {
        if (!SameRecords(held, before)) __builtin_trap();  // a refusal changes nothing
    }

    // The single-record readers of the generate commands.
    SendSet send = before.sendSet;
    bool commandBox = false;
    MenuRecord menu = before.menu;
    int zone = -1;
    (void)profile::ApplySendSettingsJson(document, send, commandBox);
    (void)profile::ApplyCameraMenuJson(document, menu, zone);
    if (zone < -1 || zone > 31) __builtin_trap();

    // What was accepted is written with passwords and read back unchanged
    // (unless a string is not UTF-8 text, which cannot be written).
    profile::Json written;
    if (!profile::ProfileToJson(held, true, written)) return 0;
    profile::Json reread;
    profile::Profile again = before;
    if (!profile::ParseJsonText(written.dump(), reread) || !profile::ApplyProfileJson(reread, again)) __builtin_trap();
    if (!SameRecords(again, held)) __builtin_trap();
    return 0;
}

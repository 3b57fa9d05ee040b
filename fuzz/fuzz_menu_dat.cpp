// Feeds arbitrary bytes to the menu.dat decode step and checks what every
// decoded record must hold afterwards.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "menu_dat/menu_store.h"
#include "fuzz_image.h"
#include "base/diag.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetDiagSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    uint8_t image[kMenuRecordSize];
    ImageFromInput(data, size, image);

    MenuRecord rec;
    std::memset(&rec, 0x5A, sizeof rec);
    int zone = 12;
    DecodeMenuImage(image, rec, zone);
    // Only the clock mode stays in ClockCtrl; the zone fits bits 2-6.
    if (rec.ClockCtrl > 3 || zone < 0 || zone > 31) __builtin_trap();
    return 0;
}

// Feeds arbitrary bytes to the readers of what the system says about a
// card: the mountinfo lines and a volume's boot sector with its root
// directory. Neither may crash, hang or give what a volume cannot hold.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "volumes/boot_sector.h"
#include "volumes/mount_info.h"
#include "volumes/volume_list.h"

namespace {

bool ValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& entry : volumes::ParseMountInfo(text)) {
        // Every field comes from one line of the text.
        if (entry.mountPoint.size() > size || entry.source.size() > size || entry.type.size() > size) __builtin_trap();
        (void)volumes::IsSystemMountPoint(entry.mountPoint);
    }

    const std::span<const uint8_t> bytes(data, size);
    const volumes::BootSectorInfo sector = volumes::ParseBootSector(bytes);
    const volumes::BootSectorInfo image = volumes::ParseVolumeImage(bytes);
    // A label holds at most 11 characters (exFAT: UTF-16 units, up to 3 bytes each in UTF-8).
    for (const auto* info : {&sector, &image}) {
        if (info->label.size() > 33 || !ValidUtf8(info->label)) __builtin_trap();
    }
    if (sector.fileSystem != image.fileSystem && size >= volumes::kBootSectorSize) __builtin_trap();
    return 0;
}

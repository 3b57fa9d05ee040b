// What a FAT or exFAT volume says about itself in its first sectors: the
// file system (FAT12/16/32 by cluster count, as the FAT format
// decides it) and the volume label.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "volumes/volume.h"

namespace volumes {

struct BootSectorInfo {
    FileSystem fileSystem = FileSystem::Unknown;  // Other for a sector that is neither FAT nor exFAT
    std::string label;                            // UTF-8; empty when none was found
    std::string serial;  // the volume serial number, "1A2B-3C4D"; empty when the sector has none
    uint64_t sizeBytes = 0;                       // the volume's size as the boot sector gives it; 0 unknown
};

inline constexpr std::size_t kBootSectorSize = 512;

// A volume serial number as the systems show it: "1A2B-3C4D".
std::string VolumeSerialText(uint32_t serial);

// Reads the boot sector alone (no label from the root directory).
BootSectorInfo ParseBootSector(std::span<const uint8_t> sector);

// Reads a block device or an image file: the boot sector, then the label
// entry of the root directory (the boot sector's copy of the label is often
// stale). Anything else (a FIFO, a character device, a folder) is refused
// without waiting: the open never blocks and the type is checked on the
// opened file. Unknown when the file cannot be read.
BootSectorInfo ReadVolumeBootInfo(const std::filesystem::path& device);

// The same from a volume image in memory (its first sectors are enough).
BootSectorInfo ParseVolumeImage(std::span<const uint8_t> image);

}  // namespace volumes

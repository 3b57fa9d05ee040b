// A mounted volume as the card picker and the card check see it.
#pragma once

#include <cstdint>
#include <string>

namespace volumes {

enum class FileSystem {
    Unknown,  // not known (an unreadable device behind a FUSE mount)
    Fat,      // FAT, the width of its table not known
    Fat12,
    Fat16,
    Fat32,
    ExFat,
    Other,  // anything the camera does not read (ext4, NTFS, ...)
};

struct Volume {
    std::string root;        // mount point, or "E:\" on Windows
    std::string label;       // empty when the volume has none or it cannot be read
    uint64_t sizeBytes = 0;  // 0 when unknown
    FileSystem fileSystem = FileSystem::Unknown;
    std::string fileSystemName;  // as shown: "FAT32", "exFAT", "ext4", ...
    std::string serial;  // volume serial number "1A2B-3C4D" (or UUID); empty when it cannot be read
};

// Whether the camera reads its files from a volume with this file system.
inline bool CameraReads(FileSystem fs) {
    return fs == FileSystem::Fat || fs == FileSystem::Fat12 || fs == FileSystem::Fat16 ||
           fs == FileSystem::Fat32 || fs == FileSystem::ExFat;
}

// "FAT12", "FAT16", "FAT32", "FAT", "exFAT"; empty for Unknown and Other.
const char* FileSystemText(FileSystem fs);

}  // namespace volumes

// The mounted volumes that can be a camera card: a removable device, an
// SD/MMC device (built-in readers often call themselves fixed) or a FAT or
// exFAT file system. The system's own volumes are never listed.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "volumes/volume.h"

namespace volumes {

// The card volumes of this machine, in the system's order (mount order,
// drive letters).
std::vector<Volume> ListCardVolumes();

// Where Linux describes block devices. Tests point these at fixtures.
struct LinuxDevicePaths {
    std::filesystem::path sysfs = "/sys";                 // dev/block/MAJ:MIN links to the devices
    std::filesystem::path labels = "/dev/disk/by-label";  // udev's label links
    std::filesystem::path proc = "/proc";                 // the FUSE programs' command lines
};

// The card volumes among the lines of a /proc/self/mountinfo text.
std::vector<Volume> CardVolumesFromMountInfo(std::string_view mountInfo, const LinuxDevicePaths& paths);

// "/", "/boot", "/usr", ... and the kernel's own file systems.
bool IsSystemMountPoint(std::string_view mountPoint);

}  // namespace volumes

// The lines of /proc/self/mountinfo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace volumes {

struct MountEntry {
    unsigned major = 0;
    unsigned minor = 0;
    std::string root;        // the folder of the file system mounted here ("/" for a whole volume)
    std::string mountPoint;  // octal escapes (\040 for a space) undone
    std::string type;        // "vfat", "ext4", "fuseblk", "fuse.fusefat", ...
    std::string source;      // "/dev/sdb1", "fusefat", ...
};

// Lines that do not have the documented shape are skipped.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

}  // namespace volumes

/*
 * Reads /proc/self/mountinfo whole and hands the text, with default Linux device paths, to the
 * card filter.
 */
#ifndef _WIN32

#include <fstream>
#include <sstream>

#include "volumes/volume_list.h"

namespace volumes {

std::vector<Volume> ListCardVolumes() {
    std::ifstream in("/proc/self/mountinfo");
    std::ostringstream text;
    text << in.rdbuf();
    return CardVolumesFromMountInfo(text.str(), LinuxDevicePaths{});
}

}  // namespace volumes

#endif

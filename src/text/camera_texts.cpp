/*
 * Builds a time-zone caption from its list index minus twelve, e.g. index 3 gives "UTC-09".
 */
#include "text/camera_texts.h"

#include <cstdio>

namespace txt {

std::string TimeZoneCaption(int index) {
    if (index < 0 || index >= kTimeZoneCount) return {};
    const int offset = index - 12;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, offset < 0 ? kTimeZoneNegativeFormat : kTimeZonePositiveFormat,
                  offset < 0 ? -offset : offset);
    return buffer;
}

}  // namespace txt

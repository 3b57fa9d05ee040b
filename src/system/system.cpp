/*
 * The host's clock and card-volume list, each passed straight to a shared helper.
 */
#include "system/system.h"

#include "volumes/volume_list.h"

namespace sys {

LocalTime HostSystem::localTime() { return PcLocalTime(); }

std::vector<volumes::Volume> HostSystem::cardVolumes() { return volumes::ListCardVolumes(); }

}  // namespace sys

/*
 * Maps list positions to record values and back, using one channel table and interval hours that
 * equal their positions; out-of-range input falls back to Close 4G, Remote Off or no selection.
 */
#include "cfg_bin/list_positions.h"

#include "cfg_bin/send_settings.h"

namespace {

constexpr uint8_t kChannelSendBy[kChannelPositions] = {kSendOff, kSendEmail, kSendFtp, kSendCloud};

}  // namespace

uint8_t SendByFromChannelPosition(int position) {
    return position >= 0 && position < kChannelPositions ? kChannelSendBy[position] : uint8_t{kSendOff};
}

int ChannelPositionFromSendBy(int sendBy) {
    // MMS shares the Email position, so saving that position back gives kSendEmail.
    if (sendBy == kSendMms) sendBy = kSendEmail;
    for (int position = 0; position < kChannelPositions; ++position) {
        if (kChannelSendBy[position] == sendBy) return position;
    }
    return -1;
}

uint8_t RemoteIntervalFromPosition(int position) {
    return position >= 1 && position < kRemoteIntervalPositions ? static_cast<uint8_t>(position) : kRemoteOff;
}

int RemoteIntervalPosition(int remoteInterval) {
    if (remoteInterval == 0) return 1;
    // Example: 24 gives 24; 25 or more gives 0.
    return remoteInterval < kRemoteIntervalPositions ? remoteInterval : 0;
}

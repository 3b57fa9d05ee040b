// The 4G pages' lists and the record values their positions stand for. The
// pages, generation and trailcfg-tool all go through these, so each mapping
// lives here only.
#pragma once

#include <cstdint>

// The channel list shows "Close 4G", "Email", "FTP", "Camera Cloud System"
// (the MMS channel is not offered).
inline constexpr int kChannelPositions = 4;
// bySendBy of a channel list position; no selection (-1), or a position the
// list does not have, is Close 4G.
uint8_t SendByFromChannelPosition(int position);
// The channel list position that shows bySendBy: a loaded MMS channel shows
// as "Email"; -1 (no selection) for a value that is no channel.
int ChannelPositionFromSendBy(int sendBy);

// The remote interval list: position 0 is "Remote Off" (byRemoteInterval
// kRemoteOff), position n is n hours (1..24).
inline constexpr int kRemoteIntervalPositions = 25;
// byRemoteInterval of a list position; no selection, or a position the list
// does not have, is Remote Off.
uint8_t RemoteIntervalFromPosition(int position);
// The list position that shows byRemoteInterval: 1..24 hours at their own
// position, a loaded 0 as 1 hour, anything above 24 as "Remote Off".
int RemoteIntervalPosition(int remoteInterval);

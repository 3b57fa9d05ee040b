// The 4G pages' list positions and the record values they stand for, over
// every position each list has and the values just outside it.
#include "cfg_bin/list_positions.h"

#include <gtest/gtest.h>

#include "cfg_bin/send_settings.h"

TEST(ChannelPosition, MapsToSendBy) {
    const int expected[][2] = {{-1, 0}, {0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 0}};
    for (const auto& [position, sendBy] : expected)
        EXPECT_EQ(SendByFromChannelPosition(position), sendBy) << position;
}

TEST(ChannelPosition, ShowsEverySendBy) {
    // bySendBy 0..4; MMS (1) shows as "Email"; anything above is no channel.
    const int expected[][2] = {{kSendOff, 0}, {kSendMms, 1}, {kSendEmail, 1}, {kSendFtp, 2},
                               {kSendCloud, 3}, {5, -1}, {0x80, -1}, {-1, -1}};
    for (const auto& [sendBy, position] : expected)
        EXPECT_EQ(ChannelPositionFromSendBy(sendBy), position) << sendBy;
    for (int position = 0; position < kChannelPositions; ++position)
        EXPECT_EQ(ChannelPositionFromSendBy(SendByFromChannelPosition(position)), position) << position;
}

TEST(RemoteIntervalPosition, EveryPositionOfTheList) {
    EXPECT_EQ(kRemoteIntervalPositions, 25);
    EXPECT_EQ(RemoteIntervalFromPosition(0), kRemoteOff);
    for (int hours = 1; hours <= 24; ++hours) {
        EXPECT_EQ(RemoteIntervalFromPosition(hours), hours);
        EXPECT_EQ(RemoteIntervalPosition(hours), hours);
    }
    // No selection, or a position the list does not have, is Remote Off.
    for (int position : {-1, 25, 26, 1000}) EXPECT_EQ(RemoteIntervalFromPosition(position), kRemoteOff) << position;
}

TEST(RemoteIntervalPosition, EveryLoadedValue) {
    EXPECT_EQ(RemoteIntervalPosition(0), 1);  // a loaded 0 shows as 1 hour
    EXPECT_EQ(RemoteIntervalPosition(24), 24);
    for (int value = 25; value <= 255; ++value) EXPECT_EQ(RemoteIntervalPosition(value), 0) << value;
    for (int position = 0; position < kRemoteIntervalPositions; ++position)
        EXPECT_EQ(RemoteIntervalPosition(RemoteIntervalFromPosition(position)), position) << position;
}

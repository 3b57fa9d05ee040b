/*
 * Feeds ParseMountInfo whole mount table texts and checks which lines become entries: fields on
 * either side of the optional tagged fields and the lone dash are read by position, escapes in
 * paths come back decoded as the asserts show, and lines of any other shape are dropped.
 */
#include "volumes/mount_info.h"

#include <gtest/gtest.h>

namespace {

using volumes::ParseMountInfo;

TEST(MountInfo, ReadsFieldsAroundTheOptionalOnes) {
    const auto entries = ParseMountInfo(
        "28 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
        "47 28 179:1 / /media/anna/TRAIL\\040CAM rw,nosuid shared:7 master:2 - vfat /dev/mmcblk0p1 "
        "rw,uid=1000\n"
        "48 28 0:41 /sub /mnt/bind\\134x rw - fuse.fusefat fusefat rw\n");
    // The three lines carry one, two and no optional fields, so type and source must be found
    // after the dash rather than at a fixed column.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].mountPoint, "/");
    EXPECT_EQ(entries[0].major, 254u);
    EXPECT_EQ(entries[1].major, 179u);
    EXPECT_EQ(entries[1].minor, 1u);
    EXPECT_EQ(entries[1].mountPoint, "/media/anna/TRAIL CAM");
    EXPECT_EQ(entries[1].type, "vfat");
    EXPECT_EQ(entries[1].source, "/dev/mmcblk0p1");
    EXPECT_EQ(entries[2].root, "/sub");
    EXPECT_EQ(entries[2].mountPoint, "/mnt/bind\\x");
    EXPECT_EQ(entries[2].type, "fuse.fusefat");
}

TEST(MountInfo, SkipsLinesOfAnotherShape) {
    const auto entries = ParseMountInfo(
        "\n"
        "garbage\n"
        "1 2 x:y / /a rw - ext4 /dev/a rw\n"         // no device numbers
        "1 2 8:1 / /b rw ext4 /dev/b rw\n"           // no separator
        "1 2 8:1 / /c rw -\n"                        // nothing after it
        "1 2 8:1 / /d\\77 rw - vfat /dev/sdd1 rw");  // a cut escape stays as it is, no newline at the end
    // Only the last line keeps every required field, even without a trailing newline.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].mountPoint, "/d\\77");
}

}  // namespace

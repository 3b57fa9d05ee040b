// The one mapping between the Send page's entries and the record.
#include <gtest/gtest.h>

#include <string>

#include "generation/send_entries.h"
#include "base/string_field.h"

namespace {

SendEntries Sample() {
    SendEntries e;
    e.recipients[0] = "+4412345";
    e.recipients[2] = "a@b.co";
    e.recipients[3] = "x@y.org";
    e.remoteIntervalPosition = 5;
    e.remotePhone = "+44770090012345";
    e.remoteEmail = "remote@example.com";
    e.commandBox = true;
    e.longitudeDir = 1;
    e.longitudeDeg = 123;
    e.longitudeMin = 45;
    e.longitudeSec = 6;
    e.latitudeDir = 1;
    e.latitudeDeg = 33;
    e.latitudeMin = 7;
    e.latitudeSec = 59;
    e.imageSizePosition = 1;
    return e;
}

// Compares field by field and streams the recipient index into each failure so a mismatch names
// its slot; a field added to SendEntries but not here goes unchecked.
void ExpectSameEntries(const SendEntries& a, const SendEntries& b) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.recipients[i], b.recipients[i]) << i;
    EXPECT_EQ(a.remoteIntervalPosition, b.remoteIntervalPosition);
    EXPECT_EQ(a.remotePhone, b.remotePhone);
    EXPECT_EQ(a.remoteEmail, b.remoteEmail);
    EXPECT_EQ(a.commandBox, b.commandBox);
    EXPECT_EQ(a.longitudeDir, b.longitudeDir);
    EXPECT_EQ(a.longitudeDeg, b.longitudeDeg);
    EXPECT_EQ(a.longitudeMin, b.longitudeMin);
    EXPECT_EQ(a.longitudeSec, b.longitudeSec);
    EXPECT_EQ(a.latitudeDir, b.latitudeDir);
    EXPECT_EQ(a.latitudeDeg, b.latitudeDeg);
    EXPECT_EQ(a.latitudeMin, b.latitudeMin);
    EXPECT_EQ(a.latitudeSec, b.latitudeSec);
    EXPECT_EQ(a.imageSizePosition, b.imageSizePosition);
}

// What the page stores shows again as the same entries.
TEST(SendEntries, TakenEntriesShowAgain) {
    SendSet record{};
    // The record starts from the defaults, so fields the entries do not cover hold default values
    // rather than zeros.
    SetDefaultSendSet(record);
    const SendEntries entries = Sample();
    TakeSendEntries(entries, record);

    EXPECT_EQ(record.uwRecpLen[0], 8);
    EXPECT_EQ(record.uwRecpLen[1], 0);
    EXPECT_EQ(record.uwRecpLen[2], 6);
    EXPECT_EQ(record.byRemoteInterval, 5);
    EXPECT_EQ(record.byRemoteSwitch, 1);
    EXPECT_EQ(record.sLongitude.byDeg, 123);
    EXPECT_EQ(record.bySendImgSize, 1);
    // Reading the record back must reproduce every entry of Sample.
    ExpectSameEntries(SendEntriesOf(record, true), entries);
}

// Texts are cut at the page's typing limits; "Remote Off" turns the switch
// off; no selection counts as the first entry.
TEST(SendEntries, LimitsAndListEdges) {
    SendSet record{};
    SetDefaultSendSet(record);
    SendEntries entries;
    // Each text is one character past its limit, so the stored length shows it was cut by exactly
    // one.
    entries.recipients[0] = std::string(kPhoneLength + 1, '1');
    entries.recipients[3] = std::string(kEmailLength + 1, 'e');
    entries.remotePhone = std::string(kPhoneLength + 1, '2');
    entries.remoteEmail = std::string(kEmailLength + 1, 'r');
    // Position 0 is "Remote Off": stored as kRemoteOff, and it turns off the switch set to 1 just
    // before.
    entries.remoteIntervalPosition = 0;
    // -1 means no selection; both it and the picture size are expected to be stored as 0, the
    // first entry.
    entries.longitudeDir = -1;
    entries.imageSizePosition = -1;
    record.byRemoteSwitch = 1;
    TakeSendEntries(entries, record);

    EXPECT_EQ(record.uwRecpLen[0], kPhoneLength);
    EXPECT_EQ(record.uwRecpLen[3], kEmailLength);
    EXPECT_EQ(FieldText(record.szRemotePhoneNum), std::string(kPhoneLength, '2'));
    EXPECT_EQ(FieldText(record.szRemoteEmail), std::string(kEmailLength, 'r'));
    EXPECT_EQ(record.byRemoteInterval, kRemoteOff);
    EXPECT_EQ(record.byRemoteSwitch, 0);
    EXPECT_EQ(record.sLongitude.byDir, 0);
    EXPECT_EQ(record.bySendImgSize, 0);
}

// A stored picture size other than 1 shows as "Full Image"; an interval
// beyond the list as "Remote Off".
TEST(SendEntries, StoredValuesTheListsDoNotHave) {
    SendSet record{};
    SetDefaultSendSet(record);
    // 2 is a size the list does not offer and 30 lies past the interval list; both show at
    // position 0.
    record.bySendImgSize = 2;
    record.byRemoteInterval = 30;
    const SendEntries entries = SendEntriesOf(record, false);
    EXPECT_EQ(entries.imageSizePosition, 0);
    EXPECT_EQ(entries.remoteIntervalPosition, 0);
}

}  // namespace

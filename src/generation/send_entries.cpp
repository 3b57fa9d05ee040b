/*
 * Converts between a Send settings record and the Send page's entries. SendEntriesOf fills the
 * entries from the record, with the command box passed in separately. TakeSendEntries writes them
 * back by calling the five Take steps, and generation can also call those steps one at a time.
 * Each step changes only its own fields in the caller's record, so fields that are not page
 * entries keep the values they had.
 */
#include "generation/send_entries.h"

#include <algorithm>
#include <cstdint>

#include "cfg_bin/list_positions.h"
#include "base/string_field.h"

namespace {

// A list position as a record byte; no selection counts as the first entry.
uint8_t PositionByte(int position) { return static_cast<uint8_t>(std::max(position, 0)); }

// Only the direction goes through PositionByte, so a direction of -1 (nothing selected) is stored
// as 0. Degrees, minutes and seconds are cast to a byte as they are.
void TakeCoordinate(GeoCoord& coord, int dir, int deg, int min, int sec) {
    coord.byDir = PositionByte(dir);
    coord.byDeg = static_cast<uint8_t>(deg);
    coord.byMin = static_cast<uint8_t>(min);
    coord.bySec = static_cast<uint8_t>(sec);
}

}  // namespace

// The command box does not come from the record; the caller supplies it.
SendEntries SendEntriesOf(const SendSet& record, bool commandBox) {
    SendEntries entries;
    for (int i = 0; i < 4; ++i) entries.recipients[i] = FieldText(record.szRecp[i]);
    entries.remoteIntervalPosition = RemoteIntervalPosition(record.byRemoteInterval);
    entries.remotePhone = FieldText(record.szRemotePhoneNum);
    entries.remoteEmail = FieldText(record.szRemoteEmail);
    entries.commandBox = commandBox;
    entries.longitudeDir = record.sLongitude.byDir;
    entries.longitudeDeg = record.sLongitude.byDeg;
    entries.longitudeMin = record.sLongitude.byMin;
    entries.longitudeSec = record.sLongitude.bySec;
    entries.latitudeDir = record.sLatitude.byDir;
    entries.latitudeDeg = record.sLatitude.byDeg;
    entries.latitudeMin = record.sLatitude.byMin;
    entries.latitudeSec = record.sLatitude.bySec;
    // The picture size list shows "Thumbnail" for 1 and "Full Image" otherwise.
    entries.imageSizePosition = record.bySendImgSize == 1 ? 1 : 0;
    return entries;
}

// Recipients 0 and 1 are limited to kPhoneLength and recipients 2 and 3 to kEmailLength. Each
// stored length is whatever CopyToField reports.
void TakeRecipients(const SendEntries& entries, SendSet& record) {
    for (int i = 0; i < 4; ++i) {
        record.uwRecpLen[i] =
            static_cast<uint16_t>(CopyToField(record.szRecp[i], entries.recipients[i], kRecipientLengths[i]));
    }
}

void TakeRemoteContact(const SendEntries& entries, SendSet& record) {
    CopyToField(record.szRemotePhoneNum, entries.remotePhone, kPhoneLength);
    CopyToField(record.szRemoteEmail, entries.remoteEmail, kEmailLength);
}

void TakeRemoteInterval(const SendEntries& entries, SendSet& record) {
    record.byRemoteInterval = RemoteIntervalFromPosition(entries.remoteIntervalPosition);
    // The switch follows the interval: it is 1 for any interval except kRemoteOff.
    record.byRemoteSwitch = record.byRemoteInterval != kRemoteOff ? 1 : 0;
}

void TakeCoordinates(const SendEntries& entries, SendSet& record) {
    TakeCoordinate(record.sLongitude, entries.longitudeDir, entries.longitudeDeg, entries.longitudeMin,
                   entries.longitudeSec);
    TakeCoordinate(record.sLatitude, entries.latitudeDir, entries.latitudeDeg, entries.latitudeMin,
                   entries.latitudeSec);
}

void TakeImageSize(const SendEntries& entries, SendSet& record) {
    // A position of -1 is stored as 0, which is Full Image.
    record.bySendImgSize = PositionByte(entries.imageSizePosition);
}

void TakeSendEntries(const SendEntries& entries, SendSet& record) {
    TakeRecipients(entries, record);
    TakeCoordinates(entries, record);
    TakeImageSize(entries, record);
    // The maximum number of pictures to send is always reset to 0, whatever the record held
    // before.
    record.uwMaxSendImgNum = 0;
    TakeRemoteInterval(entries, record);
    TakeRemoteContact(entries, record);
}

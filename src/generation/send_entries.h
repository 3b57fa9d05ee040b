// The Send page's entries and the record fields they stand for: one mapping
// each way, used by the page ("Previous Page", "Generate"), by generation and
// by trailcfg-tool.
#pragma once

#include <array>
#include <string>

#include "cfg_bin/send_fields.h"
#include "cfg_bin/send_settings.h"

// The longest phone number and e-mail address (in characters) the Send page
// takes: its typing limits, and what is stored.
inline constexpr int kPhoneLength = SendRule("szRemotePhoneNum").typed;
inline constexpr int kEmailLength = SendRule("szRemoteEmail").typed;
// The same for the recipients, szRecp entries 0..3 (two phones, two e-mails).
inline constexpr int kRecipientLengths[4] = {kPhoneLength, kPhoneLength, kEmailLength, kEmailLength};

struct SendEntries {
    std::array<std::string, 4> recipients;  // phone 1, phone 2, e-mail 1, e-mail 2
    int remoteIntervalPosition = 0; // 0 Remote Off, n = n hours
    std::string remotePhone;
    std::string remoteEmail;
    bool commandBox = false;        // "Do not use 22,60,61 command"
    int longitudeDir = 0;           // 0 E, 1 W
    int longitudeDeg = 0, longitudeMin = 0, longitudeSec = 0;
    int latitudeDir = 0;            // 0 N, 1 S
    int latitudeDeg = 0, latitudeMin = 0, latitudeSec = 0;
    int imageSizePosition = 0;      // 0 Full Image, 1 Thumbnail
};

// The entries that show a record (the record as the Parameter page leaves
// it, and the command box beside it).
SendEntries SendEntriesOf(const SendSet& record, bool commandBox);

// Takes the entries into the record as "Previous Page" stores them:
// recipients with their lengths, remote phone and e-mail, remote interval
// and switch, coordinates, picture size; uwMaxSendImgNum 0. Send mode and
// daily send time are not entries of the page.
void TakeSendEntries(const SendEntries& entries, SendSet& record);

// The steps of TakeSendEntries, which generation takes in its own order
// between its checks.
void TakeRecipients(const SendEntries& entries, SendSet& record);
void TakeRemoteContact(const SendEntries& entries, SendSet& record);
void TakeRemoteInterval(const SendEntries& entries, SendSet& record);
void TakeCoordinates(const SendEntries& entries, SendSet& record);
void TakeImageSize(const SendEntries& entries, SendSet& record);

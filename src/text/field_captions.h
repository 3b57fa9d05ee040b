// Captions of the enumerated fields of the send-settings record, by value,
// as the 4G pages list them; for a decoded view of a record. Each returns
// nullptr for a value without a caption. language: 0 Chinese, else English.
#pragma once

namespace txt {

// bySendBy 0..4 ("Close 4G", "MMS", "Email", "FTP", "Camera Cloud System").
const char* SendByCaption(int value, int language);
// bySendImgSize 0 "Full Image", 1 "Thumbnail".
const char* SendImgSizeCaption(int value, int language);
// bySendMode 0 "Send Immediately", 1 "Daily Send".
const char* SendModeCaption(int value, int language);
// byDailySendTime 0..23 "00 o'clock" .. "23 o'clock"; 24 has none.
const char* DailySendTimeCaption(int value, int language);
// byRemoteInterval 1..24 "01 Hours" .. "24 Hours", 25 "Remote Off".
const char* RemoteIntervalCaption(int value, int language);
// iFtpDirType 0 "Root", 1 "Specify".
const char* FtpDirTypeCaption(int value, int language);
// sLongitude.byDir 0 "E", 1 "W"; sLatitude.byDir 0 "N", 1 "S".
const char* LongitudeDirCaption(int value, int language);
const char* LatitudeDirCaption(int value, int language);

}  // namespace txt

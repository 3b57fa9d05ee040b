// The camera menu record. Its memory layout is also the menu.dat format
// before the byte transform: 44 bytes, packed, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cfg_bin/send_settings.h"  // little-endian host check

#pragma pack(push, 1)
struct MenuRecord {
    uint8_t CapMode;      // 0 photo, 1 video, 2 photo and video
    uint8_t ImgSize;      // 0 12 MP, 1 5 MP, 2 2 MP
    uint8_t VideoSize;    // 0 1440x1080, 1 720P, 2 VGA
    uint8_t PicNum;       // pictures per trigger minus one
    uint8_t TimeStamp;    // 0 on, 1 off
    uint8_t SenseLevel;   // 0 normal, 1 high, 2 low, 3 off
    uint8_t SidePir;      // 0 off, 1 on
    uint8_t VideoLength;  // list position, meaning by camera model
    uint8_t Interval;     // 0..59 s; 60..119 = value - 59 minutes
    uint8_t DateFormat;   // 0 YMD, 1 DMY, 2 MDY
    uint8_t BeepSound;
    uint8_t SdCycle;
    uint8_t Language;     // list position + 1; 0 not set
    uint8_t ClockCtrl;    // bits 0-1 clock mode, 2-6 time-zone index, 7 zone valid
    uint16_t ClockYear;
    uint8_t ClockMonth;
    uint8_t ClockDay;
    uint8_t ClockHour;
    uint8_t ClockMinute;
    uint8_t ClockSecond;
    uint8_t Timer1Switch;
    uint8_t Timer1StartHour;
    uint8_t Timer1StartMin;
    uint8_t Timer1EndHour;
    uint8_t Timer1EndMin;
    uint8_t Timer2Switch;
    uint8_t Timer2StartHour;
    uint8_t Timer2StartMin;
    uint8_t Timer2EndHour;
    uint8_t Timer2EndMin;
    uint8_t SerialSwitch;
    uint8_t SerialChar[4];  // positions in "0".."9","A".."Z"
    uint8_t TimeLapseSwitch;  // 0 on, 1 off
    uint8_t TimeLapseHour;
    uint8_t TimeLapseMin;
    uint8_t TimeLapseSec;
    uint8_t MenuTag;  // 143, carried unchanged
    uint8_t Reserved;
    uint16_t Flag;    // 0x8081 on every write
};

// The seven clock bytes kept from the last read-back of the page.
struct SavedClock {
    uint16_t year;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
};
#pragma pack(pop)

inline constexpr std::size_t kMenuRecordSize = 44;
inline constexpr uint16_t kMenuFlag = 0x8081;
inline constexpr uint8_t kMenuTag = 143;
inline constexpr uint8_t kDefaultVideoLength = 9;  // ten seconds

enum ClockMode : uint8_t { kClockAuto = 0, kClockInput = 1, kClockOff = 2 };

static_assert(sizeof(MenuRecord) == kMenuRecordSize);
static_assert(offsetof(MenuRecord, CapMode) == 0);
static_assert(offsetof(MenuRecord, ImgSize) == 1);
static_assert(offsetof(MenuRecord, VideoSize) == 2);
static_assert(offsetof(MenuRecord, PicNum) == 3);
static_assert(offsetof(MenuRecord, TimeStamp) == 4);
static_assert(offsetof(MenuRecord, SenseLevel) == 5);
static_assert(offsetof(MenuRecord, SidePir) == 6);
static_assert(offsetof(MenuRecord, VideoLength) == 7);
static_assert(offsetof(MenuRecord, Interval) == 8);
static_assert(offsetof(MenuRecord, DateFormat) == 9);
static_assert(offsetof(MenuRecord, BeepSound) == 10);
static_assert(offsetof(MenuRecord, SdCycle) == 11);
static_assert(offsetof(MenuRecord, Language) == 12);
static_assert(offsetof(MenuRecord, ClockCtrl) == 13);
static_assert(offsetof(MenuRecord, ClockYear) == 14);
static_assert(offsetof(MenuRecord, ClockMonth) == 16);
static_assert(offsetof(MenuRecord, ClockDay) == 17);
static_assert(offsetof(MenuRecord, ClockHour) == 18);
static_assert(offsetof(MenuRecord, ClockMinute) == 19);
static_assert(offsetof(MenuRecord, ClockSecond) == 20);
static_assert(offsetof(MenuRecord, Timer1Switch) == 21);
static_assert(offsetof(MenuRecord, Timer1StartHour) == 22);
static_assert(offsetof(MenuRecord, Timer1StartMin) == 23);
static_assert(offsetof(MenuRecord, Timer1EndHour) == 24);
static_assert(offsetof(MenuRecord, Timer1EndMin) == 25);
static_assert(offsetof(MenuRecord, Timer2Switch) == 26);
static_assert(offsetof(MenuRecord, Timer2StartHour) == 27);
static_assert(offsetof(MenuRecord, Timer2StartMin) == 28);
static_assert(offsetof(MenuRecord, Timer2EndHour) == 29);
static_assert(offsetof(MenuRecord, Timer2EndMin) == 30);
static_assert(offsetof(MenuRecord, SerialSwitch) == 31);
static_assert(offsetof(MenuRecord, SerialChar) == 32);
static_assert(offsetof(MenuRecord, TimeLapseSwitch) == 36);
static_assert(offsetof(MenuRecord, TimeLapseHour) == 37);
static_assert(offsetof(MenuRecord, TimeLapseMin) == 38);
static_assert(offsetof(MenuRecord, TimeLapseSec) == 39);
static_assert(offsetof(MenuRecord, MenuTag) == 40);
static_assert(offsetof(MenuRecord, Reserved) == 41);
static_assert(offsetof(MenuRecord, Flag) == 42);

// ClockCtrl as it is written: the clock mode in bits 0-1, the time-zone
// index in bits 2-6, and bit 7 telling the camera that bits 2-6 hold it.
inline uint8_t ClockCtrlByte(int timeZoneIndex, int clockMode) {
    return static_cast<uint8_t>(timeZoneIndex * 4 | clockMode | 0x80);
}

// The record a camera model starts from: all zero, then the defaults;
// SdCycle 0 for camera model 2 (the FEN-3300MC).
MenuRecord MenuDefaults(int cameraModel);

// The time-zone list shows the 25 zones 0..24; a zone index beyond them
// (menu.dat's five bits allow 31) shows as UTC+00.
inline int ShownTimeZone(int timeZoneIndex) {
    return timeZoneIndex < 0 || timeZoneIndex > 24 ? 12 : timeZoneIndex;
}

// Time-zone index of the PC's zone (from the local hour of time value 0).
int LocalTimeZoneIndex();
// The same rule for a given local hour of time value 0 (for tests).
int TimeZoneIndexFromEpochHour(int hour);

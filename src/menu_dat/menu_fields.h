// The rules of every field of the camera menu record (menu.dat), in record
// order: each list's length is the value range of its field.
#pragma once

#include <cstddef>

#include "menu_dat/menu_record.h"
#include "base/field_rule.h"

// The Video Length list has 60 positions for every camera model: "Auto",
// 2..60 s (models 0 and 1) or 1..60 s (model 2).
inline constexpr int kVideoLengthPositions = 60;
// The Interval: 0..59 seconds, then 60..119 for 1..60 minutes.
inline constexpr int kIntervalValues = 120;
// The menu languages; 0 means not set and is shown as the first.
inline constexpr int kMenuLanguages = 14;
// The serial number's alphabet "0".."9", "A".."Z".
inline constexpr int kSerialAlphabet = 36;
// The years the camera's clock takes.
inline constexpr int kClockYearMin = 2016;
inline constexpr int kClockYearMax = 2099;

namespace menu_fields_detail {
constexpr FieldRule Hours(FieldRule rule) { return List(rule, 24); }
constexpr FieldRule Minutes(FieldRule rule) { return List(rule, 60); }
constexpr FieldRule OffOn(FieldRule rule) { return List(rule, 2, ValueNames::OffOn); }
constexpr FieldRule OnOff(FieldRule rule) { return List(rule, 2, ValueNames::OnOff); }
}  // namespace menu_fields_detail

inline constexpr FieldRule kMenuFields[] = {
    List(TRAILCFG_NUM(MenuRecord, CapMode), 3, ValueNames::CapMode),
    List(TRAILCFG_NUM(MenuRecord, ImgSize), 3, ValueNames::ImgSize),
    List(TRAILCFG_NUM(MenuRecord, VideoSize), 3, ValueNames::VideoSize),
    List(TRAILCFG_NUM(MenuRecord, PicNum), 3, ValueNames::PicNum),
    menu_fields_detail::OnOff(TRAILCFG_NUM(MenuRecord, TimeStamp)),
    List(TRAILCFG_NUM(MenuRecord, SenseLevel), 4, ValueNames::SenseLevel),
    menu_fields_detail::OffOn(TRAILCFG_NUM(MenuRecord, SidePir)),
    List(TRAILCFG_NUM(MenuRecord, VideoLength), kVideoLengthPositions, ValueNames::VideoLength),
    List(TRAILCFG_NUM(MenuRecord, Interval), kIntervalValues, ValueNames::Interval),
    List(TRAILCFG_NUM(MenuRecord, DateFormat), 3, ValueNames::DateFormat),
    menu_fields_detail::OffOn(TRAILCFG_NUM(MenuRecord, BeepSound)),
    menu_fields_detail::OffOn(TRAILCFG_NUM(MenuRecord, SdCycle)),
    Named(Range(TRAILCFG_NUM(MenuRecord, Language), 0, kMenuLanguages), ValueNames::MenuLanguage),
    // The clock mode only: the time zone is a value of its own.
    List(TRAILCFG_NUM(MenuRecord, ClockCtrl), kClockOff + 1, ValueNames::ClockMode),
    // The clock holds whatever was last typed or taken (0 before); what is
    // typed in mode Input is checked against these ranges.
    TypedWithin(TRAILCFG_NUM(MenuRecord, ClockYear), 4, kClockYearMin, kClockYearMax),
    TypedWithin(TRAILCFG_NUM(MenuRecord, ClockMonth), 2, 1, 12),
    TypedWithin(TRAILCFG_NUM(MenuRecord, ClockDay), 2, 1, 31),
    TypedWithin(TRAILCFG_NUM(MenuRecord, ClockHour), 2, 0, 23),
    TypedWithin(TRAILCFG_NUM(MenuRecord, ClockMinute), 2, 0, 59),
    TypedWithin(TRAILCFG_NUM(MenuRecord, ClockSecond), 2, 0, 59),
    menu_fields_detail::OffOn(TRAILCFG_NUM(MenuRecord, Timer1Switch)),
    menu_fields_detail::Hours(TRAILCFG_NUM(MenuRecord, Timer1StartHour)),
    menu_fields_detail::Minutes(TRAILCFG_NUM(MenuRecord, Timer1StartMin)),
    menu_fields_detail::Hours(TRAILCFG_NUM(MenuRecord, Timer1EndHour)),
    menu_fields_detail::Minutes(TRAILCFG_NUM(MenuRecord, Timer1EndMin)),
    menu_fields_detail::OffOn(TRAILCFG_NUM(MenuRecord, Timer2Switch)),
    menu_fields_detail::Hours(TRAILCFG_NUM(MenuRecord, Timer2StartHour)),
    menu_fields_detail::Minutes(TRAILCFG_NUM(MenuRecord, Timer2StartMin)),
    menu_fields_detail::Hours(TRAILCFG_NUM(MenuRecord, Timer2EndHour)),
    menu_fields_detail::Minutes(TRAILCFG_NUM(MenuRecord, Timer2EndMin)),
    menu_fields_detail::OffOn(TRAILCFG_NUM(MenuRecord, SerialSwitch)),
    List(TRAILCFG_NUM(MenuRecord, SerialChar), kSerialAlphabet, ValueNames::SerialChar),
    menu_fields_detail::OnOff(TRAILCFG_NUM(MenuRecord, TimeLapseSwitch)),
    menu_fields_detail::Hours(TRAILCFG_NUM(MenuRecord, TimeLapseHour)),
    menu_fields_detail::Minutes(TRAILCFG_NUM(MenuRecord, TimeLapseMin)),
    menu_fields_detail::Minutes(TRAILCFG_NUM(MenuRecord, TimeLapseSec)),
    TRAILCFG_NUM(MenuRecord, MenuTag),
    TRAILCFG_NUM(MenuRecord, Reserved),
    Named(TRAILCFG_NUM(MenuRecord, Flag), ValueNames::HexWord),
};

consteval const FieldRule& MenuRule(std::string_view key) { return RuleOf(kMenuFields, key); }

inline constexpr RecordRules kMenuRecordRules{sizeof(MenuRecord), kMenuFields};

// What the Camera setup page's first opening does with a Video Length its
// list does not have: ten seconds, the default. Every path that opens a
// card's menu.dat goes through it.
inline void FitVideoLength(MenuRecord& record) {
    if (!MenuRule("VideoLength").allows(record.VideoLength)) record.VideoLength = kDefaultVideoLength;
}

// The rules of every field of the send-settings record (CFG.BIN), in record
// order. Reserved bytes have no rule.
#pragma once

#include <cstddef>

#include "base/field_rule.h"
#include "cfg_bin/list_positions.h"
#include "cfg_bin/send_settings.h"

// The send channel is bits 0..6 of byte 0 (0..4, MMS 1 included: a loaded
// MMS channel is shown as e-mail); bit 7 is IF_SEND_BY_APP_SET_FLG, a key of
// its own in a profile.
inline constexpr FieldRule kSendFields[] = {
    List(TRAILCFG_NUM(SendSet, bySendBy), kSendCloud + 1, ValueNames::SendBy),
    Named(TRAILCFG_NUM(SendSet, bySendMode), ValueNames::SendMode),
    List(TRAILCFG_NUM(SendSet, bySendImgSize), 2, ValueNames::SendImgSize),
    List(TRAILCFG_NUM(SendSet, byRemoteSwitch), 2),
    // The remote interval list's values 1..24 and Remote Off (25); a loaded 0
    // shows as 1 hour.
    Named(Range(TRAILCFG_NUM(SendSet, byRemoteInterval), 0, kRemoteOff), ValueNames::RemoteInterval),
    // 0..42 a row of the operator table, 43 manual input.
    List(TRAILCFG_NUM(SendSet, byOperatorCountry), kManualOperator + 1, ValueNames::Country),
    List(TRAILCFG_NUM(SendSet, byOperator), kMaxOperatorCount, ValueNames::Operator),
    Named(TRAILCFG_NUM(SendSet, byDailySendTime), ValueNames::DailySendTime),
    TRAILCFG_NUM(SendSet, bySendFileNum),
    TRAILCFG_NUM(SendSet, uwMaxSendImgNum),
    // Every file of this format carries 22; another value would make the
    // verifying read reject the file just written.
    Range(TRAILCFG_NUM(SendSet, uwStructFlag), kStructFlag, kStructFlag),
    TRAILCFG_SUB_NUM(SendSet, SendTime, sTime, byYear),
    TRAILCFG_SUB_NUM(SendSet, SendTime, sTime, byMonth),
    TRAILCFG_SUB_NUM(SendSet, SendTime, sTime, byDay),
    TRAILCFG_SUB_NUM(SendSet, SendTime, sTime, byHour),
    TRAILCFG_SUB_NUM(SendSet, SendTime, sTime, byMinute),
    TRAILCFG_SUB_NUM(SendSet, SendTime, sTime, bySecond),
    TRAILCFG_SUB_NUM(SendSet, SendTime, sTime, bSet),
    Digits(TRAILCFG_SUB_NUM(SendSet, SmtpSet, sSmtpSet, iPort), 8),
    // The access point is typed up to 60, 32 and 32 characters and stored in
    // the widths cameras have always been given (59, 31, 31).
    Typed(TRAILCFG_SUB_STR(SendSet, SmtpSet, sSmtpSet, sz3GSmtpApN), 60, 59),
    Typed(TRAILCFG_SUB_STR(SendSet, SmtpSet, sSmtpSet, sz3GSmtpAccount), 32, 31),
    Secret(Typed(TRAILCFG_SUB_STR(SendSet, SmtpSet, sSmtpSet, sz3GSmtpPassword), 32, 31)),
    TRAILCFG_SUB_STR(SendSet, SmtpSet, sSmtpSet, szServer),
    TRAILCFG_SUB_STR(SendSet, SmtpSet, sSmtpSet, szAddr),
    TRAILCFG_SUB_STR(SendSet, SmtpSet, sSmtpSet, szUserName),
    Secret(TRAILCFG_SUB_STR(SendSet, SmtpSet, sSmtpSet, szPassword)),
    TRAILCFG_SUB_STR(SendSet, MmsSet, sMmsSet, szUrl),
    TRAILCFG_SUB_STR(SendSet, MmsSet, sMmsSet, szApn),
    TRAILCFG_SUB_STR(SendSet, MmsSet, sMmsSet, szGateway),
    // Up to 8 characters fit; the page takes 4 digits.
    Typed(TRAILCFG_SUB_STR(SendSet, MmsSet, sMmsSet, szPort), 4, 4),
    TRAILCFG_SUB_STR(SendSet, MmsSet, sMmsSet, szAccount),
    Secret(TRAILCFG_SUB_STR(SendSet, MmsSet, sMmsSet, szPassword)),
    TRAILCFG_NUM(SendSet, uwRecpLen),
    TRAILCFG_STR(SendSet, szRecp),
    TRAILCFG_STR(SendSet, szFileFullName),
    TRAILCFG_STR(SendSet, szRemotePhoneNum),
    TRAILCFG_STR(SendSet, szRemoteEmail),
    TRAILCFG_SUB_STR(SendSet, FenCloudSet, sFenCloudSet, szAppKey),
    Secret(TRAILCFG_SUB_STR(SendSet, FenCloudSet, sFenCloudSet, szAppSecret)),
    // The SIM card number field is 19 bytes; 16 digits are typed, 15 stored.
    Typed(TRAILCFG_SUB_STR(SendSet, FenCloudSet, sFenCloudSet, szSimCardNum), 16, 15),
    Typed(TRAILCFG_SUB_STR(SendSet, FtpSet, sFtpSet, szFtpDir), 32, 31),
    Typed(TRAILCFG_SUB_STR(SendSet, FtpSet, sFtpSet, szServer), 60, 59),
    Typed(TRAILCFG_SUB_STR(SendSet, FtpSet, sFtpSet, szUserName), 48, 43),
    Secret(Typed(TRAILCFG_SUB_STR(SendSet, FtpSet, sFtpSet, szPassword), 32, 31)),
    Digits(TRAILCFG_SUB_NUM(SendSet, FtpSet, sFtpSet, iPort), 8),
    List(TRAILCFG_SUB_NUM(SendSet, FtpSet, sFtpSet, iFtpDirType), 2, ValueNames::FtpDirType),
    // The Send page's coordinates: 0..180 degrees east or west, 0..90 north
    // or south, minutes and seconds 0..59.
    List(TRAILCFG_SUB_NUM(SendSet, GeoCoord, sLongitude, byDir), 2, ValueNames::LongitudeDir),
    DigitsUpTo(TRAILCFG_SUB_NUM(SendSet, GeoCoord, sLongitude, byDeg), 3, 180),
    DigitsUpTo(TRAILCFG_SUB_NUM(SendSet, GeoCoord, sLongitude, byMin), 2, 59),
    DigitsUpTo(TRAILCFG_SUB_NUM(SendSet, GeoCoord, sLongitude, bySec), 2, 59),
    List(TRAILCFG_SUB_NUM(SendSet, GeoCoord, sLatitude, byDir), 2, ValueNames::LatitudeDir),
    DigitsUpTo(TRAILCFG_SUB_NUM(SendSet, GeoCoord, sLatitude, byDeg), 2, 90),
    DigitsUpTo(TRAILCFG_SUB_NUM(SendSet, GeoCoord, sLatitude, byMin), 2, 59),
    DigitsUpTo(TRAILCFG_SUB_NUM(SendSet, GeoCoord, sLatitude, bySec), 2, 59),
    List(TRAILCFG_NUM(SendSet, byDebugFlag), 2),
    Digits(TRAILCFG_NUM(SendSet, uwDebugPort), 4),
    TRAILCFG_STR(SendSet, szDebugUrl),
};

// The rule of a key, checked while compiling: SendRule("sFtpSet.szServer").
consteval const FieldRule& SendRule(std::string_view key) { return RuleOf(kSendFields, key); }

inline constexpr RecordRules kSendRecordRules{sizeof(SendSet), kSendFields};

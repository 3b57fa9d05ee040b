/*
 * Turns the stored numbers of CFG.BIN and menu.dat fields into display captions, in the language
 * the ViewContext carries. Most CFG.BIN captions come from text functions that take an int, so the
 * 64-bit value first passes through IntOf. Menu.dat captions index fixed text lists after a bounds
 * check, and a few are built from the number itself. ValueCaption picks the matching function by a
 * field's ValueNames. Every path yields std::nullopt when the value falls outside what its list or
 * rule covers, and the caller then shows the plain number.
 */
#include "profile/value_captions.h"

#include <cstddef>
#include <cstdio>

#include "menu_dat/menu_fields.h"
#include "operators/operator_table.h"
#include "cfg_bin/send_settings.h"
#include "text/camera_texts.h"
#include "text/common_texts.h"
#include "text/field_captions.h"

namespace profile {

namespace {

// A text function that returns nullptr for an unknown value becomes "no caption" here.
Caption FromText(const char* text) {
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

// Entry `value` of a list of text pairs.
template <std::size_t N>
Caption PairEntry(const TextPair (&list)[N], int64_t value, int language) {
    // The bound comes from the array's own length N, so a list that grows needs no change here; a
    // negative or too large value gets no caption instead of reading past the list.
    if (value < 0 || value >= static_cast<int64_t>(N)) return std::nullopt;
    return std::string(Tr(list[value], language));
}

// Entry `value` of a list that reads the same in both languages.
template <std::size_t N>
Caption PlainEntry(const char* const (&list)[N], int64_t value) {
    if (value < 0 || value >= static_cast<int64_t>(N)) return std::nullopt;
    return std::string(list[value]);
}

// Values outside -1..65535 are passed on as -1, so a wide number is never narrowed into a valid
// small index; for example 4294967296 (2^32) would become 0 by a plain cast and show the caption
// of value 0.
int IntOf(int64_t value) { return value < -1 || value > 0xFFFF ? -1 : static_cast<int>(value); }

std::string WithUnit(int64_t number, const TextPair& unit, int language) {
    return std::to_string(number) + " " + Tr(unit, language);
}

}  // namespace

Caption SendByText(int64_t v, const ViewContext& c) { return FromText(txt::SendByCaption(IntOf(v), c.language)); }
Caption SendModeText(int64_t v, const ViewContext& c) { return FromText(txt::SendModeCaption(IntOf(v), c.language)); }
Caption SendImgSizeText(int64_t v, const ViewContext& c) {
    return FromText(txt::SendImgSizeCaption(IntOf(v), c.language));
}
Caption RemoteIntervalText(int64_t v, const ViewContext& c) {
    return FromText(txt::RemoteIntervalCaption(IntOf(v), c.language));
}
Caption DailySendTimeText(int64_t v, const ViewContext& c) {
    return FromText(txt::DailySendTimeCaption(IntOf(v), c.language));
}
Caption FtpDirTypeText(int64_t v, const ViewContext& c) {
    return FromText(txt::FtpDirTypeCaption(IntOf(v), c.language));
}
Caption LongitudeDirText(int64_t v, const ViewContext& c) {
    return FromText(txt::LongitudeDirCaption(IntOf(v), c.language));
}
Caption LatitudeDirText(int64_t v, const ViewContext& c) {
    return FromText(txt::LatitudeDirCaption(IntOf(v), c.language));
}

Caption CountryText(int64_t v, const ViewContext& c) {
    // The bound is inclusive: kOthersCountry itself still gets a caption.
    if (v < 0 || v > kOthersCountry) return std::nullopt;
    return FromText(CountryName(static_cast<int>(v), c.language));
}

Caption OperatorText(int64_t v, const ViewContext& c) {
    // The record's country decides which operator list the index belongs to.
    const int country = c.record != nullptr ? c.record[offsetof(SendSet, byOperatorCountry)] : -1;
    // Without a record the country reads as -1 and there is no caption; an index beyond the
    // operator list of that country also gets none.
    if (country < 0 || country >= kCountryCount || v < 0 || v >= OperatorCount(country)) return std::nullopt;
    return FromText(OperatorName(country, static_cast<int>(v), c.language));
}

Caption CapModeText(int64_t v, const ViewContext& c) { return PairEntry(txt::kModeList, v, c.language); }
Caption ImgSizeText(int64_t v, const ViewContext&) { return PlainEntry(txt::kCameraImageSizeList, v); }
Caption VideoSizeText(int64_t v, const ViewContext&) { return PlainEntry(txt::kVideoSizeList, v); }
Caption PicNumText(int64_t v, const ViewContext& c) { return PairEntry(txt::kPictureNumberList, v, c.language); }
Caption SenseLevelText(int64_t v, const ViewContext& c) { return PairEntry(txt::kSenseLevelList, v, c.language); }

Caption OffOnText(int64_t v, const ViewContext& c) {
    const TextPair list[2] = {txt::kOff, txt::kOn};
    return PairEntry(list, v, c.language);
}

Caption OnOffText(int64_t v, const ViewContext& c) {
    const TextPair list[2] = {txt::kOn, txt::kOff};
    return PairEntry(list, v, c.language);
}

Caption VideoLengthText(int64_t v, const ViewContext& c) {
    // A value the VideoLength rule refuses gets no caption, before the camera model is looked at.
    if (!MenuRule("VideoLength").allows(v)) return std::nullopt;
    // Position 0 is "Auto" except on the FEN-3300MC, whose list starts at 1 s.
    if (v == 0 && c.cameraModel != 2) return std::string(Tr(txt::kVideoLengthAuto, c.language));
    // Other positions read one second more than their index: 4 reads "5" followed by the seconds
    // unit, and on model 2 position 0 reads "1".
    return WithUnit(v + 1, txt::kUnitSec, c.language);
}

Caption IntervalText(int64_t v, const ViewContext& c) {
    // One value spans two units: 0..59 are seconds as stored, 60..119 are minutes counted from 1,
    // so 60 reads 1 minute and 119 reads 60 minutes; negatives and 120 upward get no caption.
    if (v >= 0 && v <= 59) return WithUnit(v, txt::kUnitSec, c.language);
    if (v >= 60 && v <= 119) return WithUnit(v - 59, txt::kUnitMin, c.language);
    return std::nullopt;
}

Caption DateFormatText(int64_t v, const ViewContext& c) { return PairEntry(txt::kDateFormatList, v, c.language); }
Caption MenuLanguageText(int64_t v, const ViewContext& c) {
    // Stored languages start at 1, so value 1 reads entry 0 of the list, and value 0 becomes -1
    // and gets no caption.
    return PairEntry(txt::kMenuLanguageList, v - 1, c.language);
}
Caption ClockModeText(int64_t v, const ViewContext& c) { return PairEntry(txt::kSetClockList, v, c.language); }

Caption SerialCharText(int64_t v, const ViewContext&) {
    if (!MenuRule("SerialChar").allows(v)) return std::nullopt;
    // Values 0..9 read as digits and 10 upward as letters from 'A', so 11 reads "B"; the rule
    // check above limits which values get this far.
    return std::string(1, v < 10 ? static_cast<char>('0' + v) : static_cast<char>('A' + v - 10));
}

Caption HexWordText(int64_t v, const ViewContext&) {
    char buffer[16];
    // Only the low 16 bits are shown, always as four upper-case hex digits: 0x18081 reads "0x8081"
    // and 5 reads "0x0005"; the 7 characters and their NUL fit the 16-byte buffer.
    std::snprintf(buffer, sizeof buffer, "0x%04X", static_cast<unsigned>(v & 0xFFFF));
    return std::string(buffer);
}

Caption ValueCaption(ValueNames names, int64_t v, const ViewContext& c) {
    using enum ValueNames;
    switch (names) {
    // Number fields have no caption and always show as numbers.
    case Number: return std::nullopt;
    case SendBy: return SendByText(v, c);
    case SendMode: return SendModeText(v, c);
    case SendImgSize: return SendImgSizeText(v, c);
    case RemoteInterval: return RemoteIntervalText(v, c);
    case Country: return CountryText(v, c);
    case Operator: return OperatorText(v, c);
    case DailySendTime: return DailySendTimeText(v, c);
    case FtpDirType: return FtpDirTypeText(v, c);
    case LongitudeDir: return LongitudeDirText(v, c);
    case LatitudeDir: return LatitudeDirText(v, c);
    case CapMode: return CapModeText(v, c);
    case ImgSize: return ImgSizeText(v, c);
    case VideoSize: return VideoSizeText(v, c);
    case PicNum: return PicNumText(v, c);
    case OnOff: return OnOffText(v, c);
    case OffOn: return OffOnText(v, c);
    case SenseLevel: return SenseLevelText(v, c);
    case VideoLength: return VideoLengthText(v, c);
    case Interval: return IntervalText(v, c);
    case DateFormat: return DateFormatText(v, c);
    case MenuLanguage: return MenuLanguageText(v, c);
    case ClockMode: return ClockModeText(v, c);
    case SerialChar: return SerialCharText(v, c);
    case HexWord: return HexWordText(v, c);
    }
    // Reached only for a value outside the enumerators, which then also gets no caption.
    return std::nullopt;
}

Caption TimeZoneText(int64_t index) {
    // The index must lie within the time-zone table, or there is no caption.
    if (index < 0 || index >= txt::kTimeZoneCount) return std::nullopt;
    return txt::TimeZoneCaption(static_cast<int>(index));
}

}  // namespace profile

// Captions of field values for the readable view of "show", taken from the
// pages' text tables in the chosen language. Each returns nothing for a
// value without a caption (shown as a number then).
#pragma once

#include <optional>
#include <string>

#include "profile/record_fields.h"

namespace profile {

using Caption = std::optional<std::string>;

// The caption of a value of a field whose values `names` names.
Caption ValueCaption(ValueNames names, int64_t value, const ViewContext& context);

// CFG.BIN
Caption SendByText(int64_t value, const ViewContext& context);
Caption SendModeText(int64_t value, const ViewContext& context);
Caption SendImgSizeText(int64_t value, const ViewContext& context);
Caption RemoteIntervalText(int64_t value, const ViewContext& context);
Caption DailySendTimeText(int64_t value, const ViewContext& context);
Caption FtpDirTypeText(int64_t value, const ViewContext& context);
Caption LongitudeDirText(int64_t value, const ViewContext& context);
Caption LatitudeDirText(int64_t value, const ViewContext& context);
// byOperatorCountry 0..42 by the operator table, 43 "Others"; byOperator
// by the table row of the record's country.
Caption CountryText(int64_t value, const ViewContext& context);
Caption OperatorText(int64_t value, const ViewContext& context);

// menu.dat
Caption CapModeText(int64_t value, const ViewContext& context);
Caption ImgSizeText(int64_t value, const ViewContext& context);
Caption VideoSizeText(int64_t value, const ViewContext& context);
Caption PicNumText(int64_t value, const ViewContext& context);
Caption SenseLevelText(int64_t value, const ViewContext& context);
Caption OffOnText(int64_t value, const ViewContext& context);  // 0 "Off", 1 "On"
Caption OnOffText(int64_t value, const ViewContext& context);  // 0 "On", 1 "Off"
Caption VideoLengthText(int64_t value, const ViewContext& context);
Caption IntervalText(int64_t value, const ViewContext& context);
Caption DateFormatText(int64_t value, const ViewContext& context);
Caption MenuLanguageText(int64_t value, const ViewContext& context);
Caption ClockModeText(int64_t value, const ViewContext& context);  // ClockCtrl bits 0-1
Caption SerialCharText(int64_t value, const ViewContext& context);
Caption HexWordText(int64_t value, const ViewContext& context);    // Flag as 0x8081
// "UTC-12" .. "UTC+12" for the time-zone index 0..24.
Caption TimeZoneText(int64_t index);

}  // namespace profile

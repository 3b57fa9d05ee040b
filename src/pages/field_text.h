// Reading the Parameter page's fields into the record: port numbers and
// the stored width of each string field.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "base/string_field.h"
#include "ui/dialog.h"
#include "ui/filtered_input.h"

// A port field's number: its leading digits (at most ten), capped at
// INT32_MAX; nothing when the text does not start with one.
inline std::optional<int32_t> PortNumber(const std::string& text) {
    const std::optional<std::uint32_t> n = ui::LeadingNumber(text, 10);
    if (!n) return std::nullopt;
    return static_cast<int32_t>(std::min<std::uint32_t>(*n, INT32_MAX));
}

// What "Next Page" takes into the record, in characters, field by field.
// Where a width is below the field's typing limit (the access point's APN 59
// of 60 and its account and password 31 of 32; the FTP server 59 of 60, user
// name 43 of 48, password and directory 31 of 32; the SIM card number 15 of
// 16) it is the width cameras have always been given these fields in: the
// files stay byte for byte what cameras accept, and a longer entry is cut
// here rather than refused while typing.
struct StoredWidths {
    int mmsUrl = 60, mmsApn = 60, mmsGateway = 16, mmsPort = 4, mmsAccount = 32, mmsPassword = 32;
    int apn = 59, apnAccount = 31, apnPassword = 31;
    int mailServer = 60, mailAddress = 48, mailAccount = 48, mailPassword = 32;
    int ftpServer = 59, ftpUser = 43, ftpPassword = 31, ftpDir = 31;
    int appKey = 32, appSecret = 32, simCardNum = 15, debugUrl = 60;
};
constexpr StoredWidths kStoredWidth;

// Reading the 4G pages' number fields into the record.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "settings/string_field.h"
#include "ui/dialog.h"
#include "ui/filtered_input.h"

// A port field's number: its leading digits (at most ten), capped at
// INT32_MAX; nothing when the text does not start with one.
inline std::optional<int32_t> PortNumber(const std::string& text) {
    const std::optional<std::uint32_t> n = ui::LeadingNumber(text, 10);
    if (!n) return std::nullopt;
    return static_cast<int32_t>(std::min<std::uint32_t>(*n, INT32_MAX));
}

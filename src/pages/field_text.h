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

#include "base/field_rule.h"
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

// What "Next Page" takes of a field's text into the record: the stored width
// of its rule (cfg_bin/send_fields.h). Where it is below the typing limit,
// a longer entry is cut here rather than refused while typing.
template <std::size_t N>
void StoreText(char (&field)[N], std::string_view text, const FieldRule& rule) {
    CopyToField(field, text, static_cast<std::size_t>(rule.stored));
}

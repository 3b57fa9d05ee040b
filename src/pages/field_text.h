// Between the 4G pages' fields and the record's fixed string fields. Field
// texts are counted in characters (UTF-8); the record holds at most N - 1
// bytes and its NUL.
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

// Puts at most `chars` characters of text (up to a NUL in it) into the
// field, never more bytes than it holds before its NUL and never cutting a
// character in two; the rest of the field is zeroed. Returns the length in
// bytes.
template <std::size_t N>
std::size_t StoreText(char (&field)[N], std::string_view text, int chars) {
    std::string_view taken = ui::FirstChars(text.substr(0, text.find('\0')), chars);
    if (taken.size() > N - 1) {
        std::size_t end = N - 1;
        while (end > 0 && (static_cast<unsigned char>(taken[end]) & 0xC0) == 0x80) --end;
        taken = taken.substr(0, end);
    }
    std::memset(field, 0, N);
    std::memcpy(field, taken.data(), taken.size());
    return taken.size();
}

// A port field's number: its leading digits (at most ten), capped at
// INT32_MAX; nothing when the text does not start with one.
inline std::optional<int32_t> PortNumber(const std::string& text) {
    const std::optional<std::uint32_t> n = ui::LeadingNumber(text, 10);
    if (!n) return std::nullopt;
    return static_cast<int32_t>(std::min<std::uint32_t>(*n, INT32_MAX));
}

// The records' fixed string fields (char[N]). A loaded file may carry a
// field without its NUL, so every read is bounded by the field.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "base/utf8.h"

// The characters a number field takes, and those of a phone number.
inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kPhoneChars = "0123456789+";

// Bytes before the first NUL, at most size.
inline std::size_t BoundedLength(const char* field, std::size_t size) {
    return static_cast<std::size_t>(std::find(field, field + size, '\0') - field);
}

// The text of a char[size] field up to its NUL, bounded by the field.
inline std::string BoundedText(const char* field, std::size_t size) {
    return std::string(field, BoundedLength(field, size));
}

template <std::size_t N>
std::size_t FieldLength(const char (&field)[N]) {
    return BoundedLength(field, N);
}

template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    return BoundedText(field, N);
}

// The one writer of the records' string fields. Zero-fills the field, then
// puts in at most `chars` characters of text (up to a NUL in it), never more
// than the N - 1 bytes before the field's NUL and never cutting a character
// in two. The unit is the character because the pages' typing limits count
// characters; for ASCII text (every file name, number and table value) a
// character is a byte. Returns the length in bytes.
template <std::size_t N>
std::size_t CopyToField(char (&field)[N], std::string_view text, std::size_t chars = N - 1) {
    const std::string_view taken =
        WholeCharsWithin(FirstChars(text.substr(0, text.find('\0')), static_cast<int>(std::min(chars, N))), N - 1);
    std::memset(field, 0, N);
    std::memcpy(field, taken.data(), taken.size());
    return taken.size();
}

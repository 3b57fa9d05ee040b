// The records' fixed string fields (char[N]). A loaded file may carry a
// field without its NUL, so every read is bounded by the field.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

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

// Zero-fills the field, then copies text up to its first NUL, at most limit
// bytes and never more than the N - 1 before the field's NUL. Returns the
// length copied.
template <std::size_t N>
std::size_t CopyToField(char (&field)[N], const char* text, std::size_t limit = N - 1) {
    const std::size_t length = std::min({std::strlen(text), limit, N - 1});
    std::memset(field, 0, N);
    std::memcpy(field, text, length);
    return length;
}

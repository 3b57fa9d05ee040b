// Between the 4G pages' fields and the record's fixed string fields. Field
// texts are counted in characters (UTF-8); the record holds at most N - 1
// bytes and its NUL.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "settings/string_field.h"
#include "ui/dialog.h"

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

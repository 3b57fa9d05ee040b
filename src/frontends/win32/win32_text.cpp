/*
 * Converts between UTF-8 and UTF-16 one code point at a time, putting U+FFFD in place of malformed
 * or unpaired input instead of failing. Widen decodes with DecodeAt and splits code points above
 * U+FFFF into surrogate pairs; Narrow joins pairs and encodes with AppendUtf8. The position
 * helpers map between code-point counts and UTF-16 units, and SpokenText and HasCjk work on
 * widened text. No function keeps state.
 */
#include "frontends/win32/win32_text.h"

#include <algorithm>

namespace ui {

namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Decodes one UTF-8 sequence at text[at]; malformed bytes give U+FFFD.
char32_t DecodeAt(std::string_view text, std::size_t& at) {
    // Reads bytes as unsigned, so the range tests below see 0x80 to 0xFF rather than negative
    // values.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 1;
    char32_t code = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0x80) {
        ++at;
        return 0xFFFD;
    }
    if (at + length > text.size()) {
        // On every failure only one byte is skipped, so decoding resumes at the very next byte.
        ++at;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    at += length;
    // Rejects values encoded in more bytes than needed, as well as surrogates and anything above
    // U+10FFFF.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0xFFFD;
    return code;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::wstring Widen(std::string_view utf8) {
    std::wstring out;
    // Never too small: each UTF-16 unit comes from at least one input byte.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = DecodeAt(utf8, at);
        if (code >= 0x10000) {
            // Example: U+1F600 minus 0x10000 is 0xF600, giving 0xD83D and 0xDE00.
            out += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<wchar_t>(code);
        }
    }
    return out;
}

std::string Narrow(std::wstring_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const wchar_t c = utf16[i];
        if (IsHighSurrogate(c) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            // A surrogate without its partner becomes U+FFFD.
            AppendUtf8(out, IsHighSurrogate(c) || IsLowSurrogate(c) ? 0xFFFD : static_cast<char32_t>(c));
        }
    }
    return out;
}

int Utf16PositionOf(std::wstring_view text, int characters) {
    int position = 0;
    const int size = static_cast<int>(text.size());
    for (int i = 0; i < characters && position < size; ++i) {
        // A high surrogate with a unit after it steps over both. Example: in "a😀b", 2 characters
        // give position 3.
        position += (IsHighSurrogate(text[position]) && position + 1 < size) ? 2 : 1;
    }
    return position;
}

int CharactersBefore(std::wstring_view text, int utf16Position) {
    int characters = 0;
    const int end = std::min(utf16Position, static_cast<int>(text.size()));
    for (int i = 0; i < end; ++i) {
        // Only low surrogates are skipped. Example: position 1 in "😀b" splits the pair and still
        // counts 1.
        if (!IsLowSurrogate(text[i])) ++characters;
    }
    return characters;
}

std::wstring SpokenText(std::string_view name) {
    const std::wstring text = Widen(name);
    std::wstring spoken;
    bool space = false;
    for (const wchar_t c : text) {
        if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n') {
            // The pending space is kept only after some text, and is written only before the next
            // character, so the text starts and ends with none.
            space = !spoken.empty();
            continue;
        }
        if (space) spoken += L' ';
        space = false;
        spoken += c;
    }
    return spoken;
}

bool HasCjk(std::wstring_view text) {
    return std::any_of(text.begin(), text.end(), [](wchar_t c) {
        return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
    });
}

}  // namespace ui

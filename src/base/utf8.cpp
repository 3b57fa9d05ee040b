/*
 * Walks UTF-8 text by telling lead bytes from continuation bytes (10xxxxxx); every function builds
 * on that one test, and none checks that the text is valid.
 */
#include "base/utf8.h"

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t CharLength(std::string_view text, std::size_t at) {
    // For example, at the first byte of a three-byte character, end moves on to at + 3.
    std::size_t end = at + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    return end - at;
}

int CharCount(std::string_view text) {
    int count = 0;
    for (char c : text) {
        if (!IsContinuationByte(c)) ++count;
    }
    return count;
}

std::size_t ByteOffset(std::string_view text, int pos) {
    if (pos <= 0) return 0;
    std::size_t at = 0;
    for (int i = 0; i < pos && at < text.size(); ++i) at += CharLength(text, at);
    return at;
}

std::string_view FirstChars(std::string_view text, int count) { return text.substr(0, ByteOffset(text, count)); }

std::string_view WholeCharsWithin(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    while (end > 0 && IsContinuationByte(text[end])) --end;
    return text.substr(0, end);
}

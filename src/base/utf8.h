// Counting characters in UTF-8 text: the dialog layer's typing limits and
// the records' string fields both count characters this way.
#pragma once

#include <cstddef>
#include <string_view>

// Length in bytes of the character (UTF-8 sequence) starting at text[at].
std::size_t CharLength(std::string_view text, std::size_t at);
// Number of characters (UTF-8 code points) in a text.
int CharCount(std::string_view text);
// Byte offset of character position pos (clamped to the text).
std::size_t ByteOffset(std::string_view text, int pos);
// The first count characters of a text (all of it when shorter).
std::string_view FirstChars(std::string_view text, int count);
// The longest start of text of at most maxBytes bytes that does not cut a
// character in two.
std::string_view WholeCharsWithin(std::string_view text, std::size_t maxBytes);

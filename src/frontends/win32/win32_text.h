// Text across the Win32 boundary: the dialog layer keeps UTF-8 and counts
// caret positions in characters (code points); Windows takes UTF-16 and
// counts positions in UTF-16 units.
#pragma once

#include <string>
#include <string_view>

namespace ui {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// UTF-16 position of the character position `characters` (clamped).
int Utf16PositionOf(std::wstring_view text, int characters);
// Characters before the UTF-16 position (a split pair counts once).
int CharactersBefore(std::wstring_view text, int utf16Position);

// A name as a screen reader says it: runs of white space (line breaks too)
// as one space, none at the ends.
std::wstring SpokenText(std::string_view name);

// Whether a text holds characters of the CJK scripts (needs a font that has
// them).
bool HasCjk(std::wstring_view text);

}  // namespace ui

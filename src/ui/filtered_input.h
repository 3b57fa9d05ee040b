// Fields that keep their text inside a character set or a number range
// while the user types.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

class Dialog;
class Port;

// Removes the first character not in allowed, writes the text back (which
// notifies a change, so the caller's handler runs again and removes the
// next one) and puts the caret where the character stood.
void FilterChars(Dialog& page, int field, std::string_view allowed);

// The value of a text's leading decimal digits, at most maxDigits of them;
// anything above 0xFFFFFFFF counts as 0xFFFFFFFF. Nothing when the text does
// not start with a digit.
std::optional<std::uint32_t> LeadingNumber(std::string_view text, int maxDigits = INT_MAX);

// Whether a value above the maximum is announced to the user.
enum class AboveMaximum { Silent, Warn };

// Keeps a decimal number in [minimum, maximum]: an empty field gets the
// minimum, a non-digit is removed as FilterChars does, a value out of range
// is replaced by the bound ("Input value error!" on the diagnostic output;
// above the maximum with Warn, "The input is out of range!" first; the
// bound's own write-back is in range, so it never warns twice). A bound
// written back is selected, so the next keystroke replaces it.
void ClampNumber(Dialog& page, Port& port, int field, unsigned minimum, unsigned maximum,
                 AboveMaximum above = AboveMaximum::Silent);

}  // namespace ui

#include "ui/filtered_input.h"

#include <cstdint>
#include <string>

#include "base/diag.h"
#include "base/string_field.h"
#include "text/common_texts.h"
#include "ui/dialog.h"
#include "ui/port.h"
#include "ui/interface_language.h"

namespace ui {


namespace {

// Whether the character (one UTF-8 sequence) is one of the allowed ones.
bool IsAllowed(std::string_view character, std::string_view allowed) {
    for (std::size_t at = 0; at < allowed.size();) {
        const std::size_t length = CharLength(allowed, at);
        if (allowed.substr(at, length) == character) return true;
        at += length;
    }
    return false;
}

// Removes the first character not in allowed, writes the text back (which
// notifies) and puts the caret where it stood; text becomes the shortened
// text. False when every character is allowed.
bool RemoveFirstNotAllowed(Dialog& page, int field, std::string_view allowed, std::string& text) {
    int position = 0;
    for (std::size_t at = 0; at < text.size(); ++position) {
        const std::size_t length = CharLength(text, at);
        if (!IsAllowed(std::string_view(text).substr(at, length), allowed)) {
            text.erase(at, length);
            page.setText(field, text);
            page.setCaret(field, position);
            return true;
        }
        at += length;
    }
    return false;
}

}  // namespace

std::optional<std::uint32_t> LeadingNumber(std::string_view text, int maxDigits) {
    std::uint64_t value = 0;
    int digits = 0;
    for (char c : text) {
        if (digits == maxDigits || c < '0' || c > '9') break;
        // Stops growing once above every 32-bit value; the digits still count.
        if (value <= 0xFFFFFFFFu) value = value * 10 + static_cast<unsigned>(c - '0');
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    return static_cast<std::uint32_t>(value > 0xFFFFFFFFu ? 0xFFFFFFFFu : value);
}

void FilterChars(Dialog& page, int field, std::string_view allowed) {
    std::string text = page.text(field);
    if (text.empty()) return;
    RemoveFirstNotAllowed(page, field, allowed, text);
}

namespace {

// Writes a bound back into the field, selected: the user's next keystroke
// replaces it instead of joining it ("0" then "120" gives 120, not 0120).
void WriteBound(Dialog& page, int field, unsigned bound) {
    page.setText(field, std::to_string(bound));
    page.selectText(field);
}

}  // namespace

void ClampNumber(Dialog& page, Port& port, int field, unsigned minimum, unsigned maximum, AboveMaximum above) {
    std::string text = page.text(field);
    if (text.empty()) {
        WriteBound(page, field, minimum);
        return;
    }
    // Only the first non-digit goes here; the write-back's own change
    // notification takes care of the rest where the page filters on change.
    // A page that clamps on every change has clamped (and warned) already,
    // in the notification of that write-back: say it only once.
    if (RemoveFirstNotAllowed(page, field, kDigits, text)) above = AboveMaximum::Silent;

    // A huge entry counts as 0xFFFFFFFF, above every bound the pages use.
    const std::uint32_t value = LeadingNumber(text).value_or(0);
    if (value < minimum) {
        WriteBound(page, field, minimum);
        DiagPuts("Input value error!");
    } else if (value > maximum) {
        if (above == AboveMaximum::Warn) {
            port.messageBox(page, Tr(txt::kInputOutOfRange), Tr(txt::kWarning), Icon::Warning);
        }
        WriteBound(page, field, maximum);
        DiagPuts("Input value error!");
    }
}

}  // namespace ui

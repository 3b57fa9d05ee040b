// A page's captions as a table: each control id with its text pair, set in
// the interface language.
#pragma once

#include <span>
#include <utility>

#include "text/language.h"
#include "ui/dialog.h"
#include "ui/interface_language.h"

using Caption = std::pair<int, const TextPair*>;

inline void SetCaptions(ui::Dialog& page, std::span<const Caption> captions) {
    for (const auto& [id, text] : captions) page.setText(id, Tr(*text));
}

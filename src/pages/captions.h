// A page's captions as a table: each control id with its text pair, set in
// the interface language; and the screen-reader names its captions do not
// give.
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

// Screen-reader names of controls with consecutive ids, in order: for the
// controls no caption names well (a field named only by its group, a list
// followed by its unit, a list without a caption).
inline void SetNames(ui::Dialog& page, int firstId, std::span<const TextPair> names) {
    int id = firstId;
    for (const TextPair& name : names) page.setAccessibleName(id++, Tr(name));
}

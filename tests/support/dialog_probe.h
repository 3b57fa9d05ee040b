// Reading and picking list entries by their text, as a user sees them.
#pragma once

#include <string>

#include "ui/dialog.h"

namespace testing_support {

// The entry a list shows, "" for none.
std::string ShownEntry(const ui::Dialog& dialog, int list);
// Picks the entry with this text (a test failure when there is none).
void PickEntry(ui::Dialog& dialog, int list, const std::string& entry);

}  // namespace testing_support

/*
 * Lets tests find list entries by their text: ShownEntry maps a list's selection to its entry, and
 * PickEntry picks the first entry with matching text.
 */
#include "support/dialog_probe.h"

#include <gtest/gtest.h>

namespace testing_support {

std::string ShownEntry(const ui::Dialog& dialog, int list) {
    // A negative selection means nothing is selected and yields an empty string.
    const int at = dialog.selection(list);
    return at < 0 ? std::string() : dialog.control(list).entries.at(static_cast<std::size_t>(at));
}

void PickEntry(ui::Dialog& dialog, int list, const std::string& entry) {
    const auto& entries = dialog.control(list).entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == entry) {
            dialog.pick(list, static_cast<int>(i));
            return;
        }
    }
    ADD_FAILURE() << "no entry \"" << entry << "\" in list " << list;
}

}  // namespace testing_support

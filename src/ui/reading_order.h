// The order in which a keyboard and a screen reader go through a dialog:
// row by row through the dialog's grid, a group's controls where the group
// stands in its own grid. Both front ends take their Tab order from here.
#pragma once

#include <vector>

#include "ui/dialog.h"

namespace ui {

// The group box whose grid holds a control, 0 for the dialog's own grid (also
// when its group is no group box or the groups would hold each other).
int HolderOf(const std::vector<Control>& controls, const Control& control);

// The controls' indices in reading order, every label that names a control
// (its buddy, the last such label when there are several) placed just before
// that control: a label's mnemonic and a screen reader's name of a field
// follow it there.
std::vector<int> ReadingOrder(const std::vector<Control>& controls);

// Whether Tab stops at a control of this kind.
inline bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::List || kind == ControlKind::Check ||
           kind == ControlKind::Button || kind == ControlKind::Table;
}

}  // namespace ui

/*
 * Orders a dialog's controls by sorting each one on its chain of grid cells, from the dialog's
 * grid down through the group boxes that hold it. It then moves each control's naming label to
 * just before that control. HolderOf supplies the nesting that ReadingKey walks, and Namers picks
 * one label per named control.
 */
#include "ui/reading_order.h"

#include <algorithm>
#include <map>
#include <utility>

namespace ui {

namespace {

const Control* Find(const std::vector<Control>& controls, int id) {
    // Id 0 stands for no control, so looking up the dialog's own grid, or a missing group, finds
    // nothing and ends the walk.
    if (id == 0) return nullptr;
    for (const Control& control : controls) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

// A control's cells from the dialog's grid down to its own.
std::vector<std::pair<int, int>> ReadingKey(const std::vector<Control>& controls, const Control& control) {
    std::vector<std::pair<int, int>> path;
    const Control* at = &control;
    for (int depth = 0; at != nullptr && depth < 32; ++depth) {
        // Keys compare lexicographically. A group's key is a prefix of its members' keys, so the
        // group sorts first and its members follow at the group's own cell.
        path.emplace_back(at->place.row, at->place.column);
        at = Find(controls, HolderOf(controls, *at));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// The label naming each control, by the named control's index: the last
// label whose buddy it is (labels are never named).
std::map<int, int> Namers(const std::vector<Control>& controls) {
    std::map<int, int> namerOf;
    for (const Control& label : controls) {
        if (label.kind != ControlKind::Label || label.buddy == 0) continue;
        // A later label with the same buddy overwrites an earlier one, so the last one in the list
        // wins.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].id == label.buddy && controls[i].kind != ControlKind::Label)
                namerOf[static_cast<int>(i)] = label.id;
        }
    }
    return namerOf;
}

}  // namespace

int HolderOf(const std::vector<Control>& controls, const Control& control) {
    const Control* group = Find(controls, control.place.group);
    if (group == nullptr || group->kind != ControlKind::Group) return 0;
    int steps = 0;
    for (const Control* up = group; up != nullptr; up = Find(controls, up->place.group)) {
        // A chain that leads back to the control itself, or runs past 64 steps, counts as the
        // dialog's own grid.
        if (up->id == control.id || ++steps > 64) return 0;
        if (up->place.group == 0) break;
    }
    return group->id;
}

std::vector<int> ReadingOrder(const std::vector<Control>& controls) {
    std::vector<std::pair<std::vector<std::pair<int, int>>, int>> keyed;
    for (std::size_t i = 0; i < controls.size(); ++i)
        keyed.emplace_back(ReadingKey(controls, controls[i]), static_cast<int>(i));
    // The stable sort keeps controls that share a cell in their list order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::map<int, int> namerOf = Namers(controls);
    std::map<int, std::vector<int>> namers;  // named index -> labels naming it, in reading order
    std::vector<int> order;
    for (const auto& entry : keyed) {
        const int index = entry.second;
        const Control& control = controls[static_cast<std::size_t>(index)];
        int namedIndex = -1;
        // Only the label chosen as a control's namer is set aside; other labels with the same
        // buddy stay where they sorted.
        for (const auto& [named, namer] : namerOf) {
            if (control.kind == ControlKind::Label && namer == control.id && controls[named].id == control.buddy)
                namedIndex = named;
        }
        if (namedIndex >= 0) {
            namers[namedIndex].push_back(index);
        } else {
            order.push_back(index);
        }
    }
    std::vector<int> result;
    for (int index : order) {
        if (const auto found = namers.find(index); found != namers.end())
            result.insert(result.end(), found->second.begin(), found->second.end());
        result.push_back(index);
    }
    return result;
}

}  // namespace ui

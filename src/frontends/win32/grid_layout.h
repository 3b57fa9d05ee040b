// Places the controls of a dialog by their grid places, Windows-free: every
// group box holds a grid of its own, the dialog holds the top grid. A column
// is as wide as its widest control, a row as high as its highest; a control
// spanning cells widens them when it needs more. Extra width goes to the
// columns that hold an edit field or a list, extra height to the rows that
// hold group boxes. Hidden controls keep their place, as in a dialog
// template.
#pragma once

#include <vector>

#include "ui/dialog.h"
#include "ui/reading_order.h"  // HolderOf

namespace ui {

struct LayoutSize {
    int width = 0;
    int height = 0;
};

struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const LayoutRect&) const = default;
};

// Spacing in pixels.
struct LayoutMetrics {
    int margin = 11;           // around the dialog's grid
    int columnSpacing = 7;     // between columns
    int rowSpacing = 6;        // between rows
    int groupSide = 9;         // inside a group box: left, right and bottom
    int groupTop = 20;         // inside a group box: above its grid (the caption)
    int groupCaptionPad = 16;  // a group box is this much wider than its caption
};

struct DialogLayout {
    std::vector<LayoutRect> rects;  // one per control, in the dialog's client area
    LayoutSize client;              // the client area that holds them
};

// natural: the size each control wants (for groups, the width of the
// caption and 0; their grids are added).
DialogLayout ComputeLayout(const std::vector<Control>& controls, const std::vector<LayoutSize>& natural,
                           const LayoutMetrics& metrics);

}  // namespace ui

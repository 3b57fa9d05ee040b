/*
 * Computes pixel rectangles for a dialog's controls from their grid places, with one grid for the
 * dialog and one per group box. The constructor files each control into the grid of its holder.
 * measure works bottom up: a group's size comes from its inner grid, and each axis widens its
 * cells to fit their controls, single cells before spans. arrange then works top down, spreads
 * extra room onto stretching cells, lays out cells and recurses into each group, reading the sizes
 * measure stored, so run calls them in that order.
 */
#include "frontends/win32/grid_layout.h"

#include <algorithm>
#include <map>

namespace ui {

namespace {

// One axis (columns or rows) of a grid.
struct Axis {
    // Parallel vectors, one entry per cell index, kept the same length by grow.
    std::vector<int> size;
    std::vector<bool> used;
    std::vector<bool> stretch;

    void grow(int count) {
        // Only grows, so cells sized by earlier controls keep their sizes.
        if (static_cast<int>(size.size()) >= count) return;
        size.resize(count, 0);
        used.resize(count, false);
        stretch.resize(count, false);
    }
    int total(int spacing) const {
        int sum = 0;
        int usedCount = 0;
        for (std::size_t i = 0; i < size.size(); ++i) {
            if (!used[i]) continue;
            sum += size[i];
            ++usedCount;
        }
        // Unused cells add neither size nor spacing: used sizes 50 and 30 with spacing 7 give 87.
        return usedCount > 0 ? sum + spacing * (usedCount - 1) : 0;
    }
    // The span [first, first + count) needs `wanted`: widen its cells evenly.
    void fit(int first, int count, int wanted, int spacing) {
        int have = 0;
        for (int i = first; i < first + count; ++i) have += size[i];
        // The spacing between spanned cells counts toward what the span already has.
        have += spacing * (count - 1);
        const int missing = wanted - have;
        if (missing <= 0) return;
        // The shortfall is shared evenly, the first cells taking a pixel of any remainder: 10
        // missing over 3 cells gives 4, 3, 3.
        for (int i = 0; i < count; ++i) size[first + i] += missing / count + (i < missing % count ? 1 : 0);
    }
    // Hands out extra space to the stretching cells, else the last used one.
    void spread(int extra, bool lastWhenNone) {
        if (extra <= 0) return;
        std::vector<int> takers;
        for (std::size_t i = 0; i < size.size(); ++i) {
            if (used[i] && stretch[i]) takers.push_back(static_cast<int>(i));
        }
        // Columns fall back to the last used cell; rows pass false, so spare height with no
        // stretching row stays unused below the grid.
        if (takers.empty() && lastWhenNone) {
            for (std::size_t i = size.size(); i-- > 0;) {
                if (used[i]) {
                    takers.push_back(static_cast<int>(i));
                    break;
                }
            }
        }
        const int count = static_cast<int>(takers.size());
        // The same even split as fit: 5 extra over 2 takers gives 3 and 2.
        for (int k = 0; k < count; ++k) size[takers[k]] += extra / count + (k < extra % count ? 1 : 0);
    }
    // Start of every cell, from `origin`; unused cells take no spacing.
    std::vector<int> starts(int origin, int spacing) const {
        std::vector<int> at(size.size() + 1, origin);
        int position = origin;
        bool first = true;
        for (std::size_t i = 0; i < size.size(); ++i) {
            // Spacing goes only before a used cell that follows another; an unused cell takes no
            // room: sizes 40, unused, 20 with spacing 7 start at 0, 40, 47.
            if (used[i] && !first) position += spacing;
            at[i] = position;
            if (used[i]) {
                position += size[i];
                first = false;
            }
        }
        at[size.size()] = position;
        return at;
    }
};

struct Grid {
    // Indices into the controls vector of the items this grid holds directly.
    std::vector<int> items;  // control indices
    Axis columns;
    Axis rows;
    LayoutSize content;
};

struct Span {
    int first;
    int count;
};

// A negative place counts as cell 0 and a span below 1 as one cell.
Span ColumnsOf(const Place& p) { return {std::max(0, p.column), std::max(1, p.columnSpan)}; }
Span RowsOf(const Place& p) { return {std::max(0, p.row), std::max(1, p.rowSpan)}; }

class Layouter {
public:
    Layouter(const std::vector<Control>& controls, const std::vector<LayoutSize>& natural,
             const LayoutMetrics& metrics)
        : controls_(controls),
          natural_(natural),
          metrics_(metrics),
          wanted_(controls.size()),
          rects_(controls.size()) {
        std::map<int, int> indexOf;
        for (std::size_t i = 0; i < controls.size(); ++i)
            indexOf.emplace(controls[i].id, static_cast<int>(i));
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const int holder = HolderOf(controls, controls[i]);
            // Grids are keyed by the holder's control index, with -1 for the dialog itself when
            // the holder is 0.
            grids_[holder == 0 ? -1 : indexOf[holder]].items.push_back(static_cast<int>(i));
        }
    }

    DialogLayout run() {
        measure(-1);
        const Grid& top = grids_[-1];
        // The top grid gets exactly its measured size, inset by the margin; the client area adds
        // the margin on both sides.
        arrange(-1, {metrics_.margin, metrics_.margin, top.content.width, top.content.height});
        return {rects_, {top.content.width + 2 * metrics_.margin, top.content.height + 2 * metrics_.margin}};
    }

private:
    bool isGroup(int index) const { return controls_[index].kind == ControlKind::Group; }

    // Recursive, so a group's inner grid is measured before the group's size is used in its
    // parent.
    void measure(int container) {
        Grid& grid = grids_[container];
        for (int item : grid.items) {
            if (!isGroup(item)) {
                wanted_[item] = natural_[item];
                continue;
            }
            measure(item);
            const LayoutSize inner = grids_[item].content;
            // Wide enough for its grid plus sides and for its caption plus padding: inner 100,
            // caption 120, sides 9 and pad 16 give max(118, 136) = 136.
            wanted_[item] = {std::max(inner.width + 2 * metrics_.groupSide,
                                      natural_[item].width + metrics_.groupCaptionPad),
                             inner.height + metrics_.groupTop + metrics_.groupSide};
        }
        for (int item : grid.items) {
            const Place& p = controls_[item].place;
            const Span c = ColumnsOf(p);
            const Span r = RowsOf(p);
            grid.columns.grow(c.first + c.count);
            grid.rows.grow(r.first + r.count);
            for (int i = 0; i < c.count; ++i) grid.columns.used[c.first + i] = true;
            for (int i = 0; i < r.count; ++i) grid.rows.used[r.first + i] = true;
            const ControlKind kind = controls_[item].kind;
            // Edits, lists and tables stretch the last column they span; groups stretch the last
            // row they span.
            if (kind == ControlKind::Edit || kind == ControlKind::List || kind == ControlKind::Table)
                grid.columns.stretch[c.first + c.count - 1] = true;
            if (kind == ControlKind::Group) grid.rows.stretch[r.first + r.count - 1] = true;
        }
        // Single cells first, then wider spans, so spans widen only what the
        // single cells leave short.
        std::vector<int> order = grid.items;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return ColumnsOf(controls_[a].place).count < ColumnsOf(controls_[b].place).count;
        });
        for (int item : order) {
            const Span c = ColumnsOf(controls_[item].place);
            grid.columns.fit(c.first, c.count, wanted_[item].width, metrics_.columnSpacing);
        }
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return RowsOf(controls_[a].place).count < RowsOf(controls_[b].place).count;
        });
        for (int item : order) {
            const Span r = RowsOf(controls_[item].place);
            grid.rows.fit(r.first, r.count, wanted_[item].height, metrics_.rowSpacing);
        }
        grid.content = {grid.columns.total(metrics_.columnSpacing), grid.rows.total(metrics_.rowSpacing)};
    }

    void arrange(int container, LayoutRect area) {
        Grid& grid = grids_[container];
        // Copies, so spreading the room here leaves the measured sizes in the grid untouched.
        Axis columns = grid.columns;
        Axis rows = grid.rows;
        columns.spread(area.width - grid.content.width, true);
        rows.spread(area.height - grid.content.height, false);
        const std::vector<int> xs = columns.starts(area.x, metrics_.columnSpacing);
        const std::vector<int> ys = rows.starts(area.y, metrics_.rowSpacing);
        for (int item : grid.items) {
            const Span c = ColumnsOf(controls_[item].place);
            const Span r = RowsOf(controls_[item].place);
            const int lastColumn = c.first + c.count - 1;
            const int lastRow = r.first + r.count - 1;
            // From the start of the first cell to the end of the last, the spacing between them
            // included.
            const LayoutRect cell{xs[c.first], ys[r.first],
                                  xs[lastColumn] + columns.size[lastColumn] - xs[c.first],
                                  ys[lastRow] + rows.size[lastRow] - ys[r.first]};
            rects_[item] = place(item, cell);
            if (isGroup(item)) {
                const LayoutRect& box = rects_[item];
                // The group's inner grid gets the box less the side insets and the caption band on
                // top.
                arrange(item, {box.x + metrics_.groupSide, box.y + metrics_.groupTop,
                               box.width - 2 * metrics_.groupSide,
                               box.height - metrics_.groupTop - metrics_.groupSide});
            }
        }
    }

    // A control inside its cell: group boxes fill it, a picture keeps its
    // size at the top left, the rest take the cell's width and their own
    // height, centred in the row.
    LayoutRect place(int item, const LayoutRect& cell) const {
        const LayoutSize size = wanted_[item];
        switch (controls_[item].kind) {
            case ControlKind::Group:
                return cell;
            case ControlKind::Image:
                return {cell.x, cell.y, size.width, size.height};
            case ControlKind::Label:
                // The label of a table stands at its top, by its first rows.
                if (namesTable(controls_[item])) return {cell.x, cell.y + metrics_.rowSpacing, cell.width, size.height};
                [[fallthrough]];
            default:
                // Centred vertically with rounding down, and held at the cell's top when the
                // control is taller than the cell.
                return {cell.x, cell.y + std::max(0, (cell.height - size.height) / 2), cell.width,
                        size.height};
        }
    }

    bool namesTable(const Control& label) const {
        // A buddy of 0 names nothing; otherwise it must be the id of a Table control.
        return label.buddy != 0 && std::any_of(controls_.begin(), controls_.end(), [&](const Control& c) {
                   return c.id == label.buddy && c.kind == ControlKind::Table;
               });
    }

    const std::vector<Control>& controls_;
    const std::vector<LayoutSize>& natural_;
    const LayoutMetrics& metrics_;
    std::vector<LayoutSize> wanted_;
    std::vector<LayoutRect> rects_;
    std::map<int, Grid> grids_;
};

}  // namespace

DialogLayout ComputeLayout(const std::vector<Control>& controls, const std::vector<LayoutSize>& natural,
                           const LayoutMetrics& metrics) {
    return Layouter(controls, natural, metrics).run();
}

}  // namespace ui

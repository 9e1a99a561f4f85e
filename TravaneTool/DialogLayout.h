#pragma once
// Dialog geometry without a toolkit. The wizard's and the dialogs' tables are
// in logical pixels: the pixels of the reference dialog font, whose base
// units are 6 pixels of average character width and 13 pixels of character
// height. The views map them to device pixels for the font in use
// (ScaleForFont, ScaleRect), then let every control take the size that the
// theme draws it at (ReflowDialog).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "TravanePropertySheet.h"

namespace TravaneTool {

inline constexpr double kReferenceCharWidth = 6.0;
inline constexpr double kReferenceCharHeight = 13.0;

struct DialogScale {
    double x = 1.0, y = 1.0;
    bool operator==(const DialogScale&) const = default;
};

// The factors for a font of this average character width and height, in
// device pixels; never below 1, so that a small font keeps the tables' size.
inline DialogScale ScaleForFont(double averageCharWidth, double charHeight)
{
    return DialogScale{std::max(1.0, averageCharWidth / kReferenceCharWidth),
                       std::max(1.0, charHeight / kReferenceCharHeight)};
}

// One coordinate scaled and rounded to the nearest pixel (halves away from 0).
inline int ScaleCoordinate(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

// Each edge is scaled on its own, so that rectangles that share an edge in
// logical pixels still share it in device pixels.
inline Rect ScaleRect(const Rect& rect, DialogScale scale)
{
    return Rect{ScaleCoordinate(rect.left, scale.x),
                ScaleCoordinate(rect.top, scale.y),
                ScaleCoordinate(rect.right, scale.x),
                ScaleCoordinate(rect.bottom, scale.y)};
}

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

// A control for the reflow: its rectangle (device pixels, scaled) and the
// size that the theme needs to draw it (0 where it needs nothing).
struct FlowItem {
    Rect rect;
    Size natural;
};

struct Reflowed {
    std::vector<Rect> rects;  // in the items' order
    Size window;
};

namespace Detail {

inline bool SpansOverlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

inline bool Contains(const Rect& outer, const Rect& inner)
{
    return !(outer == inner) && outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace Detail

// Every control grows to its natural size where that is larger than its
// rectangle (it never shrinks). What lies below a control, overlapping its
// horizontal span, moves down by as much as the control's bottom edge moved;
// what lies to its right, overlapping its vertical span, moves right by as
// much as its right edge moved. A control whose rectangle lies inside
// another's (a frame around controls, a text whose rectangle holds another
// text) moves with that one, and that one grows to keep it inside with the
// same distances to its right and bottom edges. A text whose rectangle holds
// another control has its first line above that control: where the text
// takes more lines than that one of lineHeight pixels, the control moves
// down by as much (no such move when lineHeight is 0). The window grows so
// that everything stays inside it with the margin that the table left to its
// right and bottom edges.
inline Reflowed ReflowDialog(const std::vector<FlowItem>& items, Size window, int lineHeight = 0)
{
    const std::size_t n = items.size();
    std::vector<int> dx(n, 0), dy(n, 0), width(n), height(n);
    for (std::size_t i = 0; i < n; ++i) {
        width[i] = std::max(items[i].rect.Width(), items[i].natural.width);
        height[i] = std::max(items[i].rect.Height(), items[i].natural.height);
    }
    auto nested = [&](std::size_t outer, std::size_t inner) {
        return Detail::Contains(items[outer].rect, items[inner].rect);
    };
    // The moves only ever grow, and each is bounded by the ones before it:
    // passes until nothing changes (one per item at most for a table
    // without cycles; the bound stops a degenerate one).
    for (std::size_t pass = 0; pass <= n + 1; ++pass) {
        bool changed = false;
        // Containers first keep their contents inside.
        for (std::size_t outer = 0; outer < n; ++outer)
            for (std::size_t inner = 0; inner < n; ++inner) {
                if (outer == inner || !nested(outer, inner)) continue;
                const Rect& o = items[outer].rect;
                const Rect& c = items[inner].rect;
                int right = c.left + dx[inner] + width[inner] + (o.right - c.right);
                int bottom = c.top + dy[inner] + height[inner] + (o.bottom - c.bottom);
                int needWidth = right - (o.left + dx[outer]);
                int needHeight = bottom - (o.top + dy[outer]);
                if (needWidth > width[outer]) width[outer] = needWidth, changed = true;
                if (needHeight > height[outer]) height[outer] = needHeight, changed = true;
            }
        for (std::size_t i = 0; i < n; ++i) {
            const Rect& r = items[i].rect;
            int moveX = dx[i], moveY = dy[i];
            for (std::size_t j = 0; j < n; ++j) {
                if (i == j) continue;
                const Rect& a = items[j].rect;
                if (nested(j, i)) {
                    int moreLines = lineHeight > 0 ? std::max(0, items[j].natural.height - lineHeight) : 0;
                    moveX = std::max(moveX, dx[j]);
                    moveY = std::max(moveY, dy[j] + moreLines);
                    continue;
                }
                if (nested(i, j)) continue;
                int grownRight = a.left + dx[j] + width[j], grownBottom = a.top + dy[j] + height[j];
                if (r.top >= a.bottom && Detail::SpansOverlap(r.left, r.right, a.left, a.right))
                    moveY = std::max(moveY, grownBottom - a.bottom);
                if (r.left >= a.right && Detail::SpansOverlap(r.top, r.bottom, a.top, a.bottom))
                    moveX = std::max(moveX, grownRight - a.right);
            }
            if (moveX != dx[i] || moveY != dy[i]) dx[i] = moveX, dy[i] = moveY, changed = true;
        }
        if (!changed) break;
    }

    Reflowed result;
    result.window = window;
    if (n == 0) return result;
    int tableRight = items[0].rect.right, tableBottom = items[0].rect.bottom;
    int right = 0, bottom = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Rect& r = items[i].rect;
        Rect placed{r.left + dx[i], r.top + dy[i], r.left + dx[i] + width[i], r.top + dy[i] + height[i]};
        result.rects.push_back(placed);
        tableRight = std::max(tableRight, r.right);
        tableBottom = std::max(tableBottom, r.bottom);
        right = i == 0 ? placed.right : std::max(right, placed.right);
        bottom = i == 0 ? placed.bottom : std::max(bottom, placed.bottom);
    }
    result.window.width = std::max(window.width, right + std::max(0, window.width - tableRight));
    result.window.height = std::max(window.height, bottom + std::max(0, window.height - tableBottom));
    return result;
}

// The smallest factor that a dialog is scaled down to so that it fits its
// screen; its controls keep the size that the theme draws them at.
inline constexpr double kMinimumFitScale = 0.5;

// The scale for a dialog that measure lays out at a scale and gives the
// size of: preferred where that fits within available, else the largest
// factors below it that fit, each no lower than minimum (the lowest when even
// that does not fit). The width is fitted first, since wrapped text grows in
// height as it narrows.
inline DialogScale FitScale(DialogScale preferred, const std::function<Size(DialogScale)>& measure, Size available,
                            double minimum = kMinimumFitScale)
{
    Size size = measure(preferred);
    if (size.width <= available.width && size.height <= available.height) return preferred;
    // Bisection on a factor: the sizes grow with it.
    auto largest = [minimum](double high, const std::function<bool(double)>& fits) {
        double low = std::min(minimum, high);
        if (!fits(low)) return low;
        for (int step = 0; step < 12; ++step) {
            double middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        return low;
    };
    DialogScale scale = preferred;
    if (size.width > available.width)
        scale.x = largest(preferred.x, [&](double x) { return measure({x, scale.y}).width <= available.width; });
    if (measure(scale).height > available.height)
        scale.y = largest(preferred.y, [&](double y) { return measure({scale.x, y}).height <= available.height; });
    return scale;
}

// How far rects reach from the origin: their furthest right and bottom edges.
inline Size Extent(const std::vector<Rect>& rects)
{
    Size reach;
    for (const Rect& r : rects) reach = Size{std::max(reach.width, r.right), std::max(reach.height, r.bottom)};
    return reach;
}

// The window's margins right of and below what a reflowed dialog holds.
inline Size Margins(const Reflowed& flow)
{
    const Size reach = Extent(flow.rects);
    return Size{std::max(0, flow.window.width - reach.width), std::max(0, flow.window.height - reach.height)};
}

// A row of items, in the order of their left edges, that reaches past right:
// the items that do not fit between the row's left edge and right move to a
// line below, those that do not fit there to one further down, as many lines
// as it takes. Each line ends at right (or starts at the row's left edge,
// where one item alone is wider), keeps the gaps between its items, and lies
// below the line above it by the row's height and its widest gap. A row that
// ends at right or before stays as it is. Returns how much taller it grew.
inline int WrapRow(std::vector<Rect>& row, int right)
{
    if (row.empty() || Extent(row).width <= right) return 0;
    const int left = row.front().left;
    int top = row.front().top, bottom = row.front().bottom, gap = 0;
    for (std::size_t k = 1; k < row.size(); ++k) {
        top = std::min(top, row[k].top);
        bottom = std::max(bottom, row[k].bottom);
        gap = std::max(gap, row[k].left - row[k - 1].right);
    }
    const int step = bottom - top + gap;
    int lines = 0;
    for (std::size_t first = 0; first < row.size(); ++lines) {
        std::size_t end = first + 1;
        while (end < row.size() && row[end].right - row[first].left <= right - left) ++end;
        const int dx = std::max(right - row[end - 1].right, left - row[first].left), dy = lines * step;
        for (std::size_t k = first; k < end; ++k)
            row[k] = Rect{row[k].left + dx, row[k].top + dy, row[k].right + dx, row[k].bottom + dy};
        first = end;
    }
    return (lines - 1) * step;
}

// A reflowed dialog made to fit available where it is larger: the item
// scrolled (an area that scrolls its contents) gives up the width and the
// height by which it, with the window's margin right of and below what the
// window holds, exceeds available; what lies below it moves up by as much,
// what lies below it and reaches across it narrows as the area does, and the
// rest of what lies below moves left, a row (what shares a line's height)
// together, by as much as the area narrows or as its row exceeds available,
// whichever is more, as far as keeps the row right of the area's left edge:
// a row of buttons too wide for the screen moves left rather than take the
// area's width, whatever another row below (a short line) leaves it. A row
// still too wide then wraps (WrapRow) to end within available with the
// window's margin; what lies below it moves down by as much as it grew, and
// the area gives up that height too where the window would otherwise be
// taller than available. A window that fits stays as it is.
inline Reflowed FitReflowed(const Reflowed& flow, std::size_t scrolled, Size available)
{
    Reflowed fitted = flow;
    if (scrolled >= flow.rects.size()) return fitted;
    const Rect area = flow.rects[scrolled];
    auto below = [&](const Rect& r) { return r.top >= area.bottom; };
    auto across = [&](const Rect& r) { return r.left <= area.left && r.right >= area.right; };
    // Whether item j lies below the area in the row of item, beside it.
    auto inRow = [&](std::size_t j, const Rect& item) {
        const Rect& r = flow.rects[j];
        return j != scrolled && below(r) && !across(r) && Detail::SpansOverlap(r.top, r.bottom, item.top, item.bottom);
    };
    const Size margin = Margins(flow);
    if (flow.window.width <= available.width && flow.window.height <= available.height) return fitted;
    int excessX = std::clamp(area.right + margin.width - available.width, 0, area.Width());
    // How far an item that lies below moves left: as its row does.
    auto shiftOf = [&](const Rect& item) {
        int excess = excessX, room = item.left - area.left;
        for (std::size_t j = 0; j < flow.rects.size(); ++j) {
            if (!inRow(j, item)) continue;
            excess = std::max(excess, flow.rects[j].right + margin.width - available.width);
            room = std::min(room, flow.rects[j].left - area.left);
        }
        return std::max(0, std::min(excess, room));
    };
    for (std::size_t i = 0; i < flow.rects.size(); ++i) {
        Rect& r = fitted.rects[i];
        if (i == scrolled) {
            r.right -= excessX;
        } else if (below(flow.rects[i])) {
            if (across(flow.rects[i])) {
                r.right -= excessX;
            } else {
                const int shift = shiftOf(flow.rects[i]);
                r.left -= shift;
                r.right -= shift;
            }
        }
    }
    // Each row, once: its items in the order of their left edges, wrapped.
    std::vector<bool> done(flow.rects.size(), false);
    for (std::size_t i = 0; i < flow.rects.size(); ++i) {
        if (done[i] || !inRow(i, flow.rects[i])) continue;
        std::vector<std::size_t> members;
        for (std::size_t j = 0; j < flow.rects.size(); ++j)
            if (inRow(j, flow.rects[i])) members.push_back(j);
        std::sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
            return fitted.rects[a].left < fitted.rects[b].left;
        });
        std::vector<Rect> row;
        int rowBottom = 0;
        for (std::size_t j : members) {
            row.push_back(fitted.rects[j]);
            rowBottom = std::max(rowBottom, flow.rects[j].bottom);
        }
        const int taller = WrapRow(row, available.width - margin.width);
        for (std::size_t k = 0; k < members.size(); ++k) {
            fitted.rects[members[k]] = row[k];
            done[members[k]] = true;
        }
        for (std::size_t j = 0; j < flow.rects.size(); ++j)
            if (j != scrolled && flow.rects[j].top >= rowBottom) {
                fitted.rects[j].top += taller;
                fitted.rects[j].bottom += taller;
            }
    }
    // The area gives up the height by which the window, with what the rows
    // grew, is taller than available; what lies below it moves up by as much.
    const int grown = std::max(0, Extent(fitted.rects).height - Extent(flow.rects).height);
    const int excessY = std::clamp(flow.window.height + grown - available.height, 0, area.Height());
    for (std::size_t i = 0; i < flow.rects.size(); ++i) {
        Rect& r = fitted.rects[i];
        if (i == scrolled) {
            r.bottom -= excessY;
        } else if (below(flow.rects[i])) {
            r.top -= excessY;
            r.bottom -= excessY;
        }
    }
    // The window keeps its margins right of and below what it holds.
    const Size after = Extent(fitted.rects);
    fitted.window = Size{after.width + margin.width, after.height + margin.height};
    return fitted;
}

}  // namespace TravaneTool

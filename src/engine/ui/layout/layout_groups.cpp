/*
 * Measures and places the active children of a node in a line or a grid. `LayoutGroup` holds the
 * children, the padding and alignment arithmetic, and `Place`, which sets one axis of a child at a
 * time; the subclasses decide sizes and starts. `Arrange` builds on the same extents or cell
 * counts as `Measure`, so what a group asks for matches what it hands out. Starts count from the
 * left or the top, and `Place` converts them for the upward y axis.
 */
#include "engine/ui/layout/layout_groups.h"

namespace Engine {

ENGINE_REGISTER(Padding, LayoutGroup, LinearLayout, HorizontalLayout, VerticalLayout, GridLayout);

void LayoutGroup::Rewire() {
    children_.clear();
    for (const auto& child : GetNode().ChildNodes()) {
        if (child->ActiveSelf()) children_.emplace_back(*child);
    }
}

void LayoutGroup::Observe(Fingerprint& inputs) {
    inputs.Add(GetNode().LayoutRevision(), padding.left, padding.right, padding.top, padding.bottom, childAlignment);
    // The ignore flags are observed because `children_` holds ignored children too, and a flag may
    // change without a rewiring.
    for (const LayoutItem& child : children_) inputs.Add(child.IsIgnored());
}

const std::vector<LayoutItem>& LayoutGroup::Items() {
    // A parent group may measure this one before its own `Refresh` has run, so the children are
    // brought up to date here as well.
    RewireIfStale();
    // Each call refills the same vector, so a loop over the result must not call `Items` or
    // `Measure` on this group again.
    items_.clear();
    for (const LayoutItem& child : children_) {
        if (!child.IsIgnored()) items_.push_back(child);
    }
    return items_;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return static_cast<float>(axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom);
}

float LayoutGroup::InnerSize(int axis) const { return GetNode().Size()[axis] - PaddingAlong(axis); }

float LayoutGroup::AlignmentAlong(int axis) const {
    const int place = static_cast<int>(childAlignment);
    // Relies on the alignments being numbered row by row, three to a row. Place 5 is column 2 and
    // row 1, which gives 1 across and 0.5 down.
    return static_cast<float>(axis == kHorizontal ? place % 3 : place / 3) / 2;
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    const int edge = axis == kHorizontal ? padding.left : padding.top;
    // With a left padding of 10, an inner width of 300 and a size of 100, centring starts at 10 +
    // 200 * 0.5 = 110.
    return static_cast<float>(edge) + (InnerSize(axis) - size) * AlignmentAlong(axis);
}

void LayoutGroup::Place(Node& child, int axis, float start, float size) {
    const Vec2 topLeft(0, 1);
    // Read before the anchors change, so that the other axis keeps its size when the delta is set
    // for both.
    Vec2 sizes = child.Size();
    sizes[axis] = size;
    child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(sizes);

    Vec2 position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // Positions refer to the pivot. For a start of 10, a size of 100 and a pivot of 0.5, x becomes
    // 60 and y becomes -60.
    position[axis] = axis == kHorizontal ? start + size * pivot : -start - size * (1 - pivot);
    child.SetAnchoredPosition(position);
}

Extent LinearLayout::ExtentOf(const LayoutItem& item, int axis) const {
    const float size = item.GetNode().Size()[axis];
    // On an uncontrolled axis minimum and preferred are both the present size, so the child
    // neither shrinks nor grows.
    Extent extent = Controls(axis) ? item.Measure(axis) : Extent{size, size, 0};
    if (axis == kHorizontal ? expandWidth : expandHeight) extent.flexible = std::max(extent.flexible, 1.0f);
    return extent;
}

Extent LinearLayout::Measure(int axis) {
    const std::vector<LayoutItem>& items = Items();
    const bool along = axis == mainAxis_;
    // Extents add up along the line; across it the largest child decides.
    const auto combine = [along](float total, float part) { return along ? total + part : std::max(total, part); };

    Extent total;
    for (const LayoutItem& item : items) {
        const Extent part = ExtentOf(item, axis);
        total = {combine(total.min, part.min), combine(total.preferred, part.preferred),
                 combine(total.flexible, part.flexible)};
    }
    // Three children have two gaps. The test for empty keeps the unsigned `size() - 1` from
    // wrapping round.
    const float gaps = along && !items.empty() ? spacing * static_cast<float>(items.size() - 1) : 0;
    const float fixed = gaps + PaddingAlong(axis);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LinearLayout::Observe(Fingerprint& inputs) {
    LayoutGroup::Observe(inputs);
    inputs.Add(spacing, controlWidth, controlHeight, expandWidth, expandHeight);
    for (const int axis : {kHorizontal, kVertical}) {
        if (!Controls(axis)) continue;
        for (const LayoutItem& item : Items()) {
            const Extent extent = item.Measure(axis);
            inputs.Add(extent.min, extent.preferred, extent.flexible);
        }
    }
}

void LinearLayout::Arrange() {
    // Widths come first, because heights may depend on them.
    for (const int axis : {kHorizontal, kVertical}) axis == mainAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong(int axis) {
    const Extent total = Measure(axis);
    const float room = GetNode().Size()[axis];
    const float surplus = std::max(room - total.preferred, 0.0f);
    // When room is short, each child stands equally far between its minimum and preferred size:
    // totals of 100 and 200 in a room of 150 give 0.5.
    const float growth = InverseLerp(total.min, total.preferred, room);
    // Shares out what is beyond the preferred total: a surplus of 100 over a flexible total of 2
    // gives 50 for each unit.
    const float share = SafeDivide(surplus, total.flexible);

    // Flexible children use up the whole room. Without any, the surplus stays outside the line and
    // alignment moves it: 100 left over shifts a centred line by 50.
    const float used = total.flexible > 0 ? room : room - surplus;
    float start = AlignedStart(axis, used - PaddingAlong(axis));
    for (const LayoutItem& item : Items()) {
        const Extent extent = ExtentOf(item, axis);
        const float cell = Lerp(extent.min, extent.preferred, growth) + extent.flexible * share;
        // A child that keeps its own size may sit in a larger cell when the group expands; it is
        // aligned within that cell.
        const float size = Controls(axis) ? cell : extent.preferred;
        Place(item.GetNode(), axis, start + (cell - size) * AlignmentAlong(axis), size);
        start += cell + spacing;
    }
}

void LinearLayout::ArrangeAcross(int axis) {
    const float room = InnerSize(axis);
    for (const LayoutItem& item : Items()) {
        const Extent extent = ExtentOf(item, axis);
        const bool stretches = Controls(axis) && extent.flexible > 0;
        // The minimum wins over the room, so a child with a minimum of 100 overflows an inner size
        // of 80.
        const float size = std::max(stretches ? room : std::min(room, extent.preferred), extent.min);
        Place(item.GetNode(), axis, AlignedStart(axis, size), size);
    }
}

Vec2Int GridLayout::Cells() {
    const int count = Count(Items());
    if (count == 0) return Vec2Int(0);
    constexpr float kTolerance = 0.001f;
    // A row of n cells has n - 1 gaps, so one spacing is added before dividing: an inner width of
    // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The tolerance keeps rounding from
    // losing a column that just fits.
    const int fitting = FloorToInt((InnerSize(kHorizontal) + spacing.x + kTolerance) / (cellSize.x + spacing.x));
    // At least one column, which keeps the divisors here and in `Arrange` above zero, and no more
    // columns than children.
    const int across = Clamp(columns > 0 ? columns : fitting, 1, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    return {across, (count + across - 1) / across};
}

Vec2 GridLayout::SizeOf(Vec2Int cells) const {
    // An empty grid would otherwise come out as minus one spacing.
    return cells.x == 0 ? Vec2(0) : Vec2(cells) * (cellSize + spacing) - spacing;
}

Extent GridLayout::Measure(int axis) {
    const float size = SizeOf(Cells())[axis] + PaddingAlong(axis);
    return {size, size, 0};
}

void GridLayout::Observe(Fingerprint& inputs) {
    LayoutGroup::Observe(inputs);
    inputs.Add(cellSize, spacing, columns);
}

void GridLayout::Arrange() {
    const Vec2Int cells = Cells();
    const Vec2 used = SizeOf(cells);
    int index = 0;
    for (const LayoutItem& item : Items()) {
        // With 3 columns, index 4 is column 1 of row 1; the integer division picks the row.
        const Vec2 offset = Vec2(index % cells.x, index / cells.x) * (cellSize + spacing);
        for (const int axis : {kHorizontal, kVertical}) {
            Place(item.GetNode(), axis, AlignedStart(axis, used[axis]) + offset[axis], cellSize[axis]);
        }
        ++index;
    }
}

}  // namespace Engine

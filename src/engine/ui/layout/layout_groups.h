#pragma once

#include <vector>

#include "engine/render/text/text_layout.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    ENGINE_RECORD(Padding, (left, right, top, bottom))
};

/// Places the active children of its node, and anchors them at its top left.
class LayoutGroup : public LayoutController, public IMeasurable {
public:
    Padding padding;
    TextAlignment childAlignment = TextAlignment::TopLeft;

    ENGINE_TYPE(LayoutGroup, LayoutController, (padding, childAlignment))

protected:
    void Rewire() override;
    void Observe(Fingerprint& inputs) override;

    /// The children that take part.
    const std::vector<LayoutItem>& Items();
    float PaddingAlong(int axis) const;
    /// The room inside the padding.
    float InnerSize(int axis) const;
    /// From 0 at the left or the top to 1.
    float AlignmentAlong(int axis) const;
    /// Where something of that size begins when it is aligned inside the padding, from the left or the top.
    float AlignedStart(int axis, float size) const;
    static void Place(Node& child, int axis, float start, float size);

private:
    std::vector<LayoutItem> children_;
    std::vector<LayoutItem> items_;
};

/// Children in one line. A child keeps its own size on an axis that the group does not control.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    /// Spreads the children over the room that is left.
    bool expandWidth = false;
    bool expandHeight = false;

    Extent Measure(int axis) override;

    ENGINE_TYPE(LinearLayout, LayoutGroup, (spacing, controlWidth, controlHeight, expandWidth, expandHeight))

protected:
    explicit LinearLayout(int mainAxis) : mainAxis_(mainAxis) {}

    void Observe(Fingerprint& inputs) override;
    void Arrange() override;

private:
    bool Controls(int axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    Extent ExtentOf(const LayoutItem& item, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);

    int mainAxis_;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kHorizontal) {}

    ENGINE_TYPE(HorizontalLayout, LinearLayout, ())
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kVertical) {}

    ENGINE_TYPE(VerticalLayout, LinearLayout, ())
};

/// Children in cells of one size, row by row.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

    Extent Measure(int axis) override;

    ENGINE_TYPE(GridLayout, LayoutGroup, (cellSize, spacing, columns))

protected:
    void Observe(Fingerprint& inputs) override;
    void Arrange() override;

private:
    /// The columns and rows in use.
    Vec2Int Cells();
    Vec2 SizeOf(Vec2Int cells) const;
};

}  // namespace Engine

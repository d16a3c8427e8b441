#pragma once

#include "engine/ui/layout/layout_groups.h"
#include "ui/lists/base_reactive_scroll_rect.h"

namespace Orvik {

/// A list of equal cells, `itemInRow` abreast. A "row" of a horizontal list is a column on screen.
///
///     class QuestList : public ScrollRectOf<QuestRow, InfinitiveScrollRectBase> {
///         ENGINE_TYPE(QuestList, InfinitiveScrollRectBase, ())
///     };
class InfinitiveScrollRectBase : public BaseReactiveScrollRect {
public:
    Vec2 size{100};
    Padding padding;
    /// Seconds for each 1000 units of a scripted scroll.
    float tweenSpeed = 1;
    float delayTween = 1;
    int itemInRow = 1;
    /// The rows that fit on screen.
    int colRowCanDisplay = 1;
    /// The cell of the rows in `indicateSlots`, which is ascending.
    Vec2 indicateSize{100};
    std::vector<int> indicateSlots;
    /// Items whose places are swapped.
    std::vector<Vec2Int> exchangePositions;
    /// (item index, space before it)
    std::vector<Vec2Int> sumUpPositions;
    /// Rows by which the window starts before the first row whose middle is in view.
    int adjustColRowIndex = 0;
    int testValueScroll = 0;
    int testValueScroll2 = 0;

    float TotalSize() const { return totalSize_; }
    int TotalColRow() const { return totalColRow_; }
    int ColRowActive() const { return colRowActive_; }

    /// The content always has room for `nInit` items, whatever `total` is.
    float SetSize(int total) override;
    void TestSize(int n) { SetSize(n); }
    Vec2 GetItemAnchorPos(int index) const override;
    /// The content's position that brings the item to the start of the view, or as near as the list's end allows.
    Vec2 GetIndicatePos(int index) const;
    void IndicateIndex(int index) override { JumpContent(GetIndicatePos(index)); }
    virtual void TweenTo(int index) { GlideContent(GetIndicatePos(index), tweenSpeed, delayTween); }
    void WhenValueChanged(bool force) override;

private:
    int Abreast() const { return std::max(itemInRow, 1); }
    int RowsFor(int count) const { return (std::max(count, 0) + Abreast() - 1) / Abreast(); }
    float CellLength() const { return size[MainAxis()]; }
    float IndicateDiff() const { return (indicateSize - size)[MainAxis()]; }
    /// The left or bottom margin, and the right or top one.
    float LowMargin() const { return isHorizontal ? padding.left : padding.bottom; }
    float HighMargin() const { return isHorizontal ? padding.right : padding.top; }

    float EnlargementBefore(int row) const;
    float ExtraSpace(int index) const;
    float NormalOffset(int index) const;
    float ReverseOffset(int index) const;
    int FirstVisibleRow() const;

    float totalSize_ = 0;
    int totalColRow_ = 0;
    int colRowActive_ = 0;

    ENGINE_TYPE(InfinitiveScrollRectBase, BaseReactiveScrollRect,
                (size, padding, tweenSpeed, delayTween, itemInRow, colRowCanDisplay, indicateSize, indicateSlots,
                 exchangePositions, sumUpPositions, adjustColRowIndex, testValueScroll, testValueScroll2))
};

}  // namespace Orvik

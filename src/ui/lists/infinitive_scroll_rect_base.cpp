/*
 * Turns item numbers into positions inside the content, and the scroll position back into the run
 * of rows that needs views. Every offset along the list adds up equal cells, a margin, the surplus
 * of enlarged rows and the extra spaces. SetSize has to run first, because the window and the
 * reversed offsets use the row counts and length that it stores.
 */
#include "ui/lists/infinitive_scroll_rect_base.h"

#include "foundation/collections/list_queries.h"

namespace Orvik {

ENGINE_REGISTER(InfinitiveScrollRectBase);
ENGINE_REGISTER_METHODS(InfinitiveScrollRectBase, TweenTo);

float InfinitiveScrollRectBase::SetSize(int total) {
    if (total == 0) Log::Error("inits item cannot be this small");
    // Part rows count as whole ones: seven items three abreast give (7 + 2) / 3 = 3 rows.
    totalColRow_ = RowsFor(nInit);
    colRowActive_ = RowsFor(nActive);

    const auto enlarged = std::ranges::count_if(indicateSlots, [this](int row) { return row < totalColRow_; });
    totalSize_ =
        CellLength() * totalColRow_ + LowMargin() + HighMargin() + IndicateDiff() * enlarged + ExtraSpace(nInit);
    SetContentLength(totalSize_);
    return totalSize_;
}

Vec2 InfinitiveScrollRectBase::GetItemAnchorPos(int index) const {
    index = OrvikExtensions::GetExchangeValue(exchangePositions, index, false);
    // Centres the items across the list: three abreast sit at -1, 0 and 1 cells. The component
    // along the list is overwritten next.
    Vec2 position = size * (index % Abreast() - (Abreast() - 1) * 0.5f);
    position[MainAxis()] = reverse ? ReverseOffset(index) : NormalOffset(index);
    return position;
}

Vec2 InfinitiveScrollRectBase::GetIndicatePos(int index) const {
    // Steps back so that the last rows still fill the view: of 10 rows with 4 fitting, row 8 is 2
    // too far, so row 6 leads.
    const int excessRows = std::max(colRowCanDisplay + index / Abreast() - totalColRow_, 0);
    const float offset = NormalOffset(std::max(index - excessRows * Abreast(), 0));
    Vec2 position(0);
    position[MainAxis()] = reverse ? offset - LowMargin() : HighMargin() - offset;
    return position;
}

void InfinitiveScrollRectBase::WhenValueChanged(bool force) {
    // A fling can leap past the last window in one frame, so it is held to that one rather than ignored.
    const int row = std::max(std::min(FirstVisibleRow() - adjustColRowIndex, totalColRow_ - colRowActive_), 0);
    ShowWindow(row * Abreast(), (row + colRowActive_) * Abreast(), force);
}

float InfinitiveScrollRectBase::EnlargementBefore(int row) const {
    float space = 0;
    for (const int slot : indicateSlots) {
        // Stopping here relies on ascending slots. A row takes half of its own surplus: if slot 2
        // is 60 longer, row 2 moves by 30 and row 3 by 60.
        if (slot > row) break;
        space += slot < row ? IndicateDiff() : IndicateDiff() / 2;
    }
    return space;
}

float InfinitiveScrollRectBase::ExtraSpace(int index) const {
    return static_cast<float>(OrvikExtensions::GetSumUpValue(sumUpPositions, index));
}

float InfinitiveScrollRectBase::NormalOffset(int index) const {
    const int row = index / Abreast();
    const int margin = isHorizontal ? padding.right : padding.bottom;
    return CellLength() * row + margin + EnlargementBefore(row) + ExtraSpace(index);
}

float InfinitiveScrollRectBase::ReverseOffset(int index) const {
    const int row = index / Abreast();
    // Scenes are laid out for a right margin that counts outwards.
    const int margin = isHorizontal ? -padding.right : padding.top;
    return totalSize_ - (CellLength() * row + margin) - EnlargementBefore(row) + ExtraSpace(index);
}

// Worked out rather than searched for, so that the end of a long list costs no more than its start.
int InfinitiveScrollRectBase::FirstVisibleRow() const {
    const float position = content->AnchoredPosition()[MainAxis()];
    const float scrolled = reverse ? position - HighMargin() : -position - LowMargin();
    const auto isMiddleInView = [&](int row) {
        return CellLength() * (row + 0.5f) + IndicateDiff() * std::ranges::count(indicateSlots, row) >= scrolled;
    };

    // A first estimate from equal cells: 260 scrolled over cells of 100 gives ceil(2.1) = 3.
    int first = Clamp(CeilToInt(SafeDivide(scrolled, CellLength()) - 0.5f), 0, totalColRow_);
    while (first < totalColRow_ && !isMiddleInView(first)) ++first;
    // An enlarged row's middle counts as further on, so an earlier one may still be in view: 60
    // longer, row 2 is tested at 310 instead of 250.
    for (const int row : indicateSlots) {
        if (row >= 0 && row < first && isMiddleInView(row)) first = row;
    }
    return first;
}

}  // namespace Orvik

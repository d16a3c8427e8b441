/*
 * Fits a grid layout, or notch bars and the screens between them, to the main camera's aspect. The
 * base class picks an entry, the first or the nearest, and reaches it only through `Item` and
 * `Count`, since each subclass keeps a list of its own entry type. The subclass then casts the
 * entry back to that type and copies values out of it or into it.
 */
#include "ui/presets/resolution_adjusters.h"

#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(ResolutionAdjustApply, BaseAdjustByResolution, GridLayoutSizeApply, GridLayoutSizeByResolution,
                NotchAnchorApply, NotchAdjustByResolution);
ENGINE_REGISTER_METHODS(BaseAdjustByResolution, Apply0, ApplyNearestCondition, AddOrAdjust);

namespace {

// Stretches the node over the parent's full width, between two shares of its height. The offset
// and the size delta are zeroed because what was left in them would shift or resize the node
// against its anchors.
void FillBand(const Ref<Node>& node, float bottom, float top) {
    if (!IsPresent(node)) return;
    node->SetAnchors({0, bottom}, {1, top});
    node->SetAnchoredPosition(Vec2(0));
    node->SetSizeDelta(Vec2(0));
}

}  // namespace

void BaseAdjustByResolution::Apply0() {
    if (Count() > 0) DoApply(Item(0));
}

void BaseAdjustByResolution::ApplyNearestCondition() {
    if (const ResolutionAdjustApply* nearest = NearestCondition(AspectChoice::kAnyDistance)) DoApply(*nearest);
}

ResolutionAdjustApply* BaseAdjustByResolution::NearestCondition(float epsilon) {
    const auto aspectAt = [this](int i) { return Item(i).aspect; };
    const int index = AspectChoice::NearestIndex(Count(), aspectAt, AspectChoice::MainAspect(), epsilon);
    // Points into the subclass's list, so it holds only until that list grows.
    return index < 0 ? nullptr : &Item(index);
}

void BaseAdjustByResolution::AddOrAdjust() {
    ResolutionAdjustApply* found = NearestCondition(AspectChoice::kSameAspect);
    // An entry that is found keeps its recorded aspect and only its values change. A new one gets
    // the present aspect through `Record`.
    found ? ModifyCondition(*found) : AddCurrentAdjust();
}

void BaseAdjustByResolution::Record(ResolutionAdjustApply& entry) {
    // Stored even if `ModifyCondition` finds nothing to read, in which case the entry keeps its
    // other defaults.
    entry.aspect = AspectChoice::MainAspect();
    ModifyCondition(entry);
}

void GridLayoutSizeByResolution::DoApply(const ResolutionAdjustApply& entry) {
    const auto* sizes = dynamic_cast<const GridLayoutSizeApply*>(&entry);
    const Ref<GridLayout> grid = Grid();
    if (!sizes || !IsPresent(grid)) return;
    grid->cellSize = sizes->cellSize;
    grid->padding = sizes->padding;
    grid->spacing = sizes->spacing;
}

void GridLayoutSizeByResolution::ModifyCondition(ResolutionAdjustApply& entry) {
    auto* sizes = dynamic_cast<GridLayoutSizeApply*>(&entry);
    const Ref<GridLayout> grid = Grid();
    if (!sizes || !IsPresent(grid)) return;
    sizes->cellSize = grid->cellSize;
    sizes->padding = grid->padding;
    sizes->spacing = grid->spacing;
}

void NotchAdjustByResolution::DoApply(const ResolutionAdjustApply& entry) {
    const auto* notch = dynamic_cast<const NotchAnchorApply*>(&entry);
    if (!notch) return;
    const float rate = notch->NotchRate;
    // A rate of 0.075 puts the top bar at 0.925 to 1, the bottom bar at 0 to 0.075 and the screens
    // at 0.075 to 0.925.
    FillBand(NotchTop, 1 - rate, 1);
    FillBand(NotchBottom, 0, rate);
    for (const Ref<Node>& screen : Screens) FillBand(screen, rate, 1 - rate);
}

void NotchAdjustByResolution::ModifyCondition(ResolutionAdjustApply& entry) {
    constexpr float kThousandths = 1000;
    auto* notch = dynamic_cast<NotchAnchorApply*>(&entry);
    if (!notch || !IsPresent(NotchTop)) return;
    // Reverses `DoApply` from the top bar alone: a lower anchor of 0.925 gives 0.075. Rounding to
    // thousandths drops the float error of the subtraction.
    notch->NotchRate = std::nearbyint((1 - NotchTop->AnchorMin().y) * kThousandths) / kThousandths;
}

}  // namespace Orvik

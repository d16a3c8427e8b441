/*
 * Shows a whole count against a target as a fill, a text, a set of milestones or a row of
 * segments. `Trigger` calls the base and then redraws from the value and the target, so the target
 * has to be set beforehand. For the segments this matters most, since `SetTarget` is what rents
 * them and `Trigger` merely switches those already active.
 */
#include "ui/progress/integer_displays.h"

#include "binding/core/toggle_script.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "ui/fonts/custom_font_texts.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(ProgressScriptIntFill, ProgressScriptIntText, ProgressIntArrayScript, ProgressIntPrefabBar);
ENGINE_REGISTER_METHODS(ProgressIntArrayScript, SetTargets, SetClaimed);

namespace {

/// Reuse delays of the segment pool, by which call makes it.
constexpr float kReuseAtOnce = -0.1f;
constexpr float kReuseAfterASecond = 1;

void ShowCount(const Ref<Label>& label, int value, int target) {
    if (label) label->text = fmt::format("{}/{}", value, target);
}

}  // namespace

void ProgressScriptIntFill::Trigger(int value) {
    ProgressScriptInt::Trigger(value);
    if (IsPresent(fill)) fill->fillAmount = ProgressFraction(static_cast<float>(value), Target());
}

void ProgressScriptIntText::Trigger(int value) {
    ProgressScriptInt::Trigger(value);
    const std::string text = TextOf(value);
    if (textMesh) textMesh->text = text;
    if (customText) customText->SetText(text);
}

std::string ProgressScriptIntText::TextOf(int value) const {
    switch (displayType) {
        case DisplayFormatEnum::Default: return Substitute(displayFormat, value, Target());
        case DisplayFormatEnum::Percent:
            // The product is taken in 64 bits, because 30,000,000 * 100 no longer fits a 32-bit
            // int. The division drops the remainder, so 2 of 3 is 66%, and a target of 0 or less
            // counts as complete.
            return fmt::format("{}%", Target() > 0 ? std::int64_t{value} * 100 / Target() : 100);
        case DisplayFormatEnum::ValueOnly: return Substitute(displayFormat, value);
    }
    // Reached only when `displayType` holds a number that is none of its enumerators.
    throw std::out_of_range("displayType");
}

void ProgressIntArrayScript::SetTarget(int target) {
    ProgressScriptInt::SetTarget(target);
    SetTargets({target});
}

void ProgressIntArrayScript::SetTargets(std::vector<int> targets) {
    targets_ = std::move(targets);
    claimed.assign(targets_.size(), false);
}

void ProgressIntArrayScript::Trigger(int value) {
    ProgressScriptInt::Trigger(value);
    // `Target` is -1 without milestones, so this also keeps the indexing below away from an empty
    // list.
    if (Target() <= 0) return;

    currentIndex_ = MilestoneAt(value);
    const int milestone = targets_[currentIndex_];
    // The first stretch starts at 0. With milestones 10 and 30, the first one claimed and a value
    // of 15, the fragment label reads 5/20 and the one beside it 15/30.
    const int previous = currentIndex_ > 0 ? targets_[currentIndex_ - 1] : 0;
    ShowCount(txtProgress, value, Target());
    ShowCount(txtFragmentProgress, value - previous, milestone - previous);
    ShowCount(txtProgressByCurrentTarget, value, milestone);

    const float fraction = ProgressFraction(static_cast<float>(value - previous), milestone - previous);
    ForEachPresent(fragmentProgresses, [fraction](ProgressScript& progress) { progress.OnChanged(fraction); });
}

int ProgressIntArrayScript::MilestoneAt(int value) const {
    int index = 0;
    // The search halts at the last milestone even when that is claimed, so the index stays valid.
    // `SetClaimed` may supply fewer flags than there are milestones, and a missing flag counts as
    // unclaimed.
    while (index < Count(targets_) - 1 && targets_[index] <= value && HasIndex(claimed, index) && claimed[index])
        ++index;
    return index;
}

void ProgressIntPrefabBar::SetTarget(int target) {
    Pool<PoolItemGeneric>& segments = Segments(kReuseAtOnce);
    segments.ReturnAll();
    for (int i = 0; poolItem && i < target; ++i) {
        const Ref<PoolItemGeneric> segment = segments.Rent();
        OrvikExtensions::OnChanged(segment->togglesIsLast, i == target - 1);
    }
    ProgressScriptInt::SetTarget(target);
}

void ProgressIntPrefabBar::Trigger(int value) {
    ProgressScriptInt::Trigger(value);
    int index = 0;
    // A segment's place among the active items is its index, so a value of 2 lights three segments
    // and -1 lights none.
    ForEachPresent(Segments(kReuseAfterASecond).ActiveItems,
                   [&](PoolItemGeneric& segment) { OrvikExtensions::OnChanged(segment.toggles, index++ <= value); });
}

// The pool is built on the first call, and `checkTime` has no effect after that. Whether
// `SetTarget` or `Trigger` comes first thus settles the reuse delay for good.
Pool<PoolItemGeneric>& ProgressIntPrefabBar::Segments(float checkTime) {
    if (!pool_) {
        pool_.emplace(poolItem, container, checkTime);
        if (IsPresent(container)) pool_->ViewFirst(container);
    }
    return *pool_;
}

}  // namespace Orvik

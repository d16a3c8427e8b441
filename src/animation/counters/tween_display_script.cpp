/*
 * Runs a counter whose true value jumps while its displayed value follows in timed ticks, and
 * keeps track of the milestones it passes. Commands end in `SetTo`, which jumps, or in `DoAdd`,
 * which counts; both clear `count_` first, so two counts never change the displayed value
 * together. A change of the displayed value goes out through `Publish`, which reports it, draws it
 * and then feeds the progress bindings. Milestones are measured against the true value, so one can
 * be claimed while the display is still behind.
 */
#include "animation/counters/tween_display_script.h"

#include "binding/sources/base_index_property_source.h"
#include "binding/values/value_retrievers.h"
#include "core/audio/audio_manager.h"
#include "ui/progress/progress_script.h"
#include "ui/progress/progress_script_int.h"

namespace Orvik {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

/// Hides the row, then shows one entry for each milestone and gives it that milestone.
template <class Entry, class Show>
void ShowMilestones(const std::vector<Ref<Entry>>& row, const std::vector<int>& milestones, Show show) {
    // Entries beyond the last milestone stay hidden: with 5 entries and 3 milestones, the last two
    // are not shown.
    ForEachPresent(row, [](Entry& entry) { entry.GetNode().SetActive(false); });
    for (int i = 0; i < Count(row) && i < Count(milestones); ++i) {
        if (!row[i]) continue;
        row[i]->GetNode().SetActive(true);
        show(*row[i], milestones[i]);
    }
}

}  // namespace

ENGINE_REGISTER(TweenDisplayScriptComponent, TweenDisplayScript, TweenDisplayScript::SetTargetData);
// `TweenTo` is registered apart because it is overloaded, and the cast picks the version that
// takes a single number.
ENGINE_REGISTER_METHODS(TweenDisplayScript, DoAdd, SetTo, SetMax, SetIntervalTime, ResetValue, ResetValue2, ResetValue3,
                        SetTarget, SetTargets, SetClaimed, CheckFinishTarget) &&
    RegisterMethod<TweenDisplayScript>("TweenTo",
                                       static_cast<float (TweenDisplayScript::*)(int)>(&TweenDisplayScript::TweenTo));

std::vector<int> TweenDisplayScript::SetTargetData::GetTargets() const {
    // The three retriever kinds need `retriever` to be set. The throw below is reached only by a
    // number outside the enum.
    switch (setTarget) {
        case SetTargetType::InjectByOther: return {kDefaultTarget};
        case SetTargetType::ByRetriever: return {retriever->Item(retrieverIndex)};
        case SetTargetType::ByRetrieverArray: return retriever->GetArrayInt(retrieverIndex);
        case SetTargetType::ByRetrieverMultiTarget: return retriever->Values();
        case SetTargetType::Manual: return manualTargets;
    }
    throw std::out_of_range("setTarget");
}

void TweenDisplayScript::CheckKernelLoaded() {
    BaseFrameworkView::CheckKernelLoaded();
    // Passes the current true value back in as the initial one, so reading the milestones again
    // keeps the value, though a running count jumps to its end.
    if (setTargetData.Self()) Inject(setTargetData.GetTargets());
}

void TweenDisplayScript::OnEnable() {
    if (!tweenOnEnable) return;
    // Starting from 0 makes the count that follows cover the whole value.
    SetTo(0);
    DoAdd(tweenOnEnable->Property().Value());
}

// Counting

float TweenDisplayScript::Handler(TweenCommand tween) {
    switch (tween.TweenType) {
        case TextTweenType::Set: SetTo(tween.Value); return 0;
        case TextTweenType::Add: return DoAdd(tween.Value);
        case TextTweenType::TweenTo: return TweenTo(tween.Value);
    }
    throw std::out_of_range("TweenType");
}

float TweenDisplayScript::TweenTo(int value, Action afterTween) {
    // Stored before the count starts, since the count reports to it at its end.
    OnCompleteTween = std::move(afterTween);
    return TweenTo(value);
}

float TweenDisplayScript::TweenToWithAction(int value, std::function<void(int)> onUpdate) {
    // Replaced on every call, so a plain `TweenTo`, which passes null, also drops the callback of
    // an earlier one.
    onValueUpdate_ = std::move(onUpdate);
    // The difference is taken from the true value, not the displayed one. With 40 true and 25
    // displayed, a tween to 100 adds 60, and `DoAdd` then counts the 75 that the display lacks.
    return DoAdd(value - trueValue);
}

float TweenDisplayScript::DoAdd(int value) {
    if (value <= 0 && instantSub) {
        SetTo(trueValue + value);
        return 0;
    }
    ForEachPresent(components, [value](TweenDisplayScriptComponent& component) { component.Add(value); });
    count_.Clear();
    trueValue += value;

    // In single precision and in this order the defaults give 31 steps, not 30.
    const int steps = std::max(CeilToInt(maxTimeTween * SafeDivide(kMillisecondsPerSecond, intervalTime)), 1);
    // Measured from the displayed value, so whatever a replaced count had left is included. 64
    // bits hold the difference of any two ints.
    const std::int64_t distance = std::int64_t{trueValue} - displayValue;
    // At least 1 a tick, so a short distance takes fewer ticks and the division below never meets
    // 0. For a distance of 100 in 31 steps, `add` is 3, which gives 33 whole ticks and a last one
    // of 1.
    const std::int64_t add = std::max<std::int64_t>(std::abs(distance) / steps, 1) * (distance > 0 ? 1 : -1);
    const std::int64_t wholeTicks = distance / add;
    const int ticks = ToInt(static_cast<double>(wholeTicks));
    // The remainder has the sign of the distance, so the last tick lands on the true value in both
    // directions. When the distance divides evenly it adds 0.
    const auto tick = [this, add, ticks, lastAdd = distance % add](int number) {
        displayValue += static_cast<int>(number < ticks ? add : lastAdd);
        Publish();
    };

    const float period = intervalTime / kMillisecondsPerSecond;
    IntervalStream(period, Clock::Real)
        .Take(ticks + 1)
        .TakeUntilDisabled(*this)
        .Subscribe(tick, [this] { ReportCompletion(); })
        .AddTo(count_)
        .AddTo(*this);
    // The 34 ticks of the example, 10 milliseconds apart, take 0.34 seconds.
    const float seconds = period * (ticks + 1);
    StartTickSound(seconds);
    return seconds;
}

void TweenDisplayScript::StartTickSound(float seconds) {
    if (scoreSound == 0) return;
    // A count of 0.34 seconds with a sound every 0.05 plays 7 of them, 6.8 rounded up. They sit in
    // `count_` too, so a new count or a `SetTo` silences them.
    IntervalStream(scoreSoundInterval, Clock::Real)
        .Take(CeilToInt(SafeDivide(seconds, scoreSoundInterval)))
        .Subscribe([this] { AudioManager().Play(scoreSound); })
        .AddTo(count_)
        .AddTo(UntilDisabled());
}

void TweenDisplayScript::SetTo(int value) {
    // Must come first: a tick still to come would add to the value set here.
    count_.Clear();
    trueValue = displayValue = value;
    Publish();
    ForEachPresent(components, [value](TweenDisplayScriptComponent& component) { component.Set(value); });
}

void TweenDisplayScript::SetMax(int data) {
    if (displayValue >= data) return;
    displayValue = data;
    Publish();
}

void TweenDisplayScript::Publish() {
    ReportValue();
    SetDisplayValue(displayValue);
    ProgressInt(displayValue);
}

void TweenDisplayScript::ProgressInt(int value) {
    ForEachPresent(intProgresses, [value](ProgressScriptInt& progress) { progress.OnChanged(value); });
    OrvikExtensions::OnChanged(displayValueBindings, value);
}

// These two call copies, because a callback may replace itself.
void TweenDisplayScript::ReportValue() const {
    if (const auto report = onValueUpdate_) report(displayValue);
}

void TweenDisplayScript::ReportCompletion() const {
    if (const Action report = OnCompleteTween) report();
}

// Milestones

void TweenDisplayScript::SetTarget(int data) {
    targets = {data};
    ShareTarget();
}

void TweenDisplayScript::SetTargets(std::vector<int> data) {
    targets = std::move(data);
    ShowMilestones(targetProgressScript, targets, [this](ProgressScript& bar, float milestone) {
        // Bars show shares of the last milestone, so 10, 20 and 40 give 0.25, 0.5 and 1. `targets`
        // must already be assigned, as `TargetValue` reads it.
        bar.OnChanged(SafeDivide(milestone, TargetValue()));
    });
    ShowMilestones(targetIndexScript, targets,
                   [](IndexBindingScriptBase& binding, int milestone) { binding.OnChanged(milestone); });
    ShareTarget();
}

void TweenDisplayScript::ShareTarget() {
    ForEachPresent(intProgresses, [this](ProgressScriptInt& progress) { progress.SetTarget(TargetValue()); });
}

void TweenDisplayScript::Inject(std::vector<int> targetValues, int initValue) {
    SetTargets(std::move(targetValues));
    SetTo(initValue);
}

void TweenDisplayScript::SetAll(std::vector<int> targetValues, int initValue, int claimed, bool checkFinishTarget) {
    Log::Info(fmt::format("orvik{}-{}-{}", targetValues.size(), initValue, claimed));
    // Milestones and value go in before the claims, because `CheckFinishTarget` compares all
    // three.
    Inject(std::move(targetValues), initValue);
    SetClaimed(claimed);
    if (checkFinishTarget) CheckFinishTarget();
}

void TweenDisplayScript::SetClaimed(int claimed) {
    claimedTarget = claimed;
    RefreshClaimed();
}

void TweenDisplayScript::RefreshClaimed() {
    for (int i = 0; i < Count(claimedToggles); ++i) {
        // The claimed index counts as claimed: 1 turns on toggles 0 and 1 and turns off the rest,
        // and -1 turns off all.
        if (IsPresent(claimedToggles[i])) claimedToggles[i]->OnChanged(claimedTarget >= i);
    }
}

int TweenDisplayScript::CurrentTargetFinish() const {
    // Searches from the top, which relies on the rising order. With 10, 20 and 40, a value of 25
    // gives 1 and a value of 5 gives -1.
    int index = Count(targets) - 1;
    while (index >= 0 && trueValue < targets[index]) --index;
    return index;
}

void TweenDisplayScript::CheckFinishTarget() {
    if (claimedTarget >= CurrentTargetFinish()) return;
    ++claimedTarget;
    if (triggerClaimTarget) triggerClaimTarget->OnChanged(claimedTarget);
    RefreshClaimed();
    // Only the claim of the last milestone goes on to the finish. Further calls then stop at the
    // first check, unless `SetClaimed` lowers the index.
    if (claimedTarget < Count(targets) - 1) return;

    OrvikExtensions::OnChanged(onFinishAllTargets, true);
    if (const auto report = onFinish) report(true);
}

}  // namespace Orvik

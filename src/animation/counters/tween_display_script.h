#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"

namespace Orvik {

class BaseIndexPropertySource;
class IntValueRetrieverBase;
class ProgressScript;
class ProgressScriptInt;

/// An add-on that a counter tells of every set and add.
class TweenDisplayScriptComponent : public BaseFrameworkView {
public:
    virtual void Set(int value) = 0;
    virtual void Add(int value) = 0;

    ENGINE_TYPE(TweenDisplayScriptComponent, BaseFrameworkView, ())
};

/// A counter. Its true value changes at once, and the displayed one catches up tick by tick, in real time.
class TweenDisplayScript : public BaseFrameworkView {
public:
    /// Where the counter takes its milestones from.
    struct SetTargetData {
        ENGINE_NESTED_ENUM(SetTargetType, InjectByOther, ByRetriever, ByRetrieverArray, ByRetrieverMultiTarget, Manual);

        static constexpr int kDefaultTarget = 10;

        SetTargetType setTarget = SetTargetType::InjectByOther;
        Ref<IntValueRetrieverBase> retriever;
        std::vector<int> manualTargets{kDefaultTarget};
        int retrieverIndex = 0;

        bool Self() const { return setTarget != SetTargetType::InjectByOther; }
        std::vector<int> GetTargets() const;

        ENGINE_RECORD(SetTargetData, (setTarget, retriever, manualTargets, retrieverIndex))
    };

    int trueValue = 0;
    int displayValue = 0;
    /// The milestones, in rising order.
    std::vector<int> targets;
    /// The index of the last milestone claimed.
    int claimedTarget = -1;
    /// Milliseconds between two ticks.
    int intervalTime = 10;
    /// Roughly the longest that a count takes, in seconds.
    float maxTimeTween = 0.3f;
    int scoreSound = 0;
    SetTargetData setTargetData;
    /// Each enabling counts from 0 to its value.
    Ref<BaseIndexPropertySource> tweenOnEnable;
    float scoreSoundInterval = 0.05f;
    /// Only rises are counted.
    bool instantSub = true;
    /// One of each for every milestone.
    std::vector<Ref<ProgressScript>> targetProgressScript;
    IndexBindings targetIndexScript;
    Toggles claimedToggles;
    Ref<IndexBindingScriptBase> triggerClaimTarget;
    std::vector<Ref<TweenDisplayScriptComponent>> components;
    /// Both are given the displayed value.
    IndexBindings displayValueBindings;
    std::vector<Ref<ProgressScriptInt>> intProgresses;
    Toggles onFinishAllTargets;
    /// Told when the last milestone is claimed.
    std::function<void(bool)> onFinish;
    /// Runs at the end of every count, also of one that disabling cuts short.
    Action OnCompleteTween;

    int TrueValue() const { return trueValue; }
    /// The last milestone; 0 without any.
    int TargetValue() const { return targets.empty() ? 0 : targets.back(); }
    /// The index of the highest milestone reached, or -1.
    int CurrentTargetFinish() const;

    /// Those that count replace a running count, and return the seconds that theirs takes.
    virtual float Handler(TweenCommand tween);
    virtual float DoAdd(int value);
    virtual float TweenTo(int value) { return TweenToWithAction(value, nullptr); }
    /// `afterTween` stays as `OnCompleteTween`.
    virtual float TweenTo(int value, Action afterTween);
    virtual float TweenToWithAction(int value, std::function<void(int)> onUpdate);
    virtual void SetTo(int value);
    /// Raises the displayed value alone.
    void SetMax(int data);
    void SetIntervalTime(int interval) { intervalTime = interval; }

    /// Three ways to replay from 0, which differ only for a progress counter.
    virtual void ResetValue(int /*value*/) { SetTo(0); }
    virtual void ResetValue2(int /*value*/) { SetTo(0); }
    virtual void ResetValue3(int /*value*/) { SetTo(0); }

    void SetTarget(int data);
    void SetTargets(std::vector<int> data);
    void Inject(std::vector<int> targetValues) { Inject(std::move(targetValues), trueValue); }
    void Inject(std::vector<int> targetValues, int initValue);
    void SetAll(std::vector<int> targetValues, int initValue, int claimed, bool checkFinishTarget);
    virtual void SetClaimed(int claimed);
    /// Claims the next milestone if it has been reached: one for each call.
    void CheckFinishTarget();

    /// Also reads the counter's own milestones again, each time.
    void CheckKernelLoaded() override;

protected:
    void OnEnable() override;

    /// The kind's own output.
    virtual void SetDisplayValue(int value) = 0;
    virtual void ProgressInt(int value);
    void ReportValue() const;
    void ReportCompletion() const;

private:
    void Publish();
    void ShareTarget();
    void RefreshClaimed();
    void StartTickSound(float seconds);

    /// The ticks and their sound.
    SubscriptionGroup count_;
    std::function<void(int)> onValueUpdate_;

    ENGINE_TYPE(TweenDisplayScript, BaseFrameworkView,
                (trueValue, displayValue, targets, claimedTarget, intervalTime, maxTimeTween, scoreSound, setTargetData,
                 tweenOnEnable, scoreSoundInterval, instantSub, targetProgressScript, targetIndexScript, claimedToggles,
                 triggerClaimTarget, components, displayValueBindings, intProgresses, onFinishAllTargets))
};

}  // namespace Orvik

#pragma once

#include "core/views/base_framework_view.h"
#include "foundation/records/value_records.h"

namespace Orvik {

class ProgressScript;

/// `value / target`, not clamped. With nothing to reach, the progress is complete.
constexpr float ProgressFraction(float value, int target) {
    return target > 0 ? value / static_cast<float>(target) : 1;
}

/// A display of a count against a target. A kind overrides `Trigger`, calls the base and shows the value.
class ProgressScriptInt : public BaseFrameworkView {
public:
    /// Given every value, but not the target.
    std::vector<Ref<ProgressScriptInt>> intProgresses;
    /// Given the share of the target.
    std::vector<Ref<ProgressScript>> progresses;
    /// Times every rise, at so many units a second.
    BoolFloat useSpeed{false, 1};
    /// The longest that a rise takes with `useSpeed`.
    float timeClamp = 0.5f;

    virtual int Target() const { return target_; }
    virtual void SetTarget(int target) { target_ = target; }
    virtual bool IsFinish() const { return last_ >= Target(); }

    virtual void OnChanged(int value);
    /// A fall shows at once.
    void OnChangedTween(int value, float time);
    virtual void Trigger(int value) { last_ = value; }

private:
    void Show(int value, float exactValue);

    Subscription tween_;
    int target_ = 0;
    int last_ = 0;
    int depth_ = 0;

    ENGINE_TYPE(ProgressScriptInt, BaseFrameworkView, (intProgresses, progresses, target_, useSpeed, timeClamp))
};

}  // namespace Orvik

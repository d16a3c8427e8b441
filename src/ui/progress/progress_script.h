#pragma once

#include "core/views/base_framework_view.h"
#include "foundation/records/value_records.h"

namespace Orvik {

/// A display of a fraction. A kind overrides `Trigger`, calls the base and shows the value.
class ProgressScript : public BaseFrameworkView {
public:
    /// Timed changes are ignored.
    bool disable = false;
    /// Given every value that this one shows.
    std::vector<Ref<ProgressScript>> others;
    BoolFloat tweenTimeDelay;
    /// Times every change, at so many units a second.
    BoolFloat useSpeed{false, 1};
    /// The longest that a rise takes with `useSpeed`.
    float timeClamp = 0.5f;
    /// Otherwise a fall shows at once.
    bool tweenBackward = false;
    int abc = 0;

    void OnChanged(float value);
    void OnChangedTween(float value, float time);
    void OnProgress100(int percent) { OnChanged(static_cast<float>(percent) / 100); }

    virtual void Trigger(float value) { last_ = value; }
    virtual void TriggerToggle(float value, bool reverse);

private:
    void Apply(float value);

    Subscription tween_;
    float last_ = 0;
    int depth_ = 0;

    ENGINE_TYPE(ProgressScript, BaseFrameworkView,
                (disable, others, tweenTimeDelay, useSpeed, timeClamp, tweenBackward, abc))
};

}  // namespace Orvik

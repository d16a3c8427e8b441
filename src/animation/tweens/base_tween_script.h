#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

class BaseTweenScript;

using TweenScripts = std::vector<Ref<BaseTweenScript>>;

/// A small motion in game time, which starts and resets its `others` with it. An override calls the base first.
class BaseTweenScript : public BaseFrameworkView {
public:
    TweenScripts others;
    bool startOnEnable = false;
    /// Has no effect.
    int abc = 0;

    virtual void Tween();
    /// Back to the start pose.
    virtual void ResetTween();
    /// Stays where it is. The `others` go on.
    virtual void StopTween();

protected:
    void OnEnable() override;

private:
    int depth_ = 0;

    ENGINE_TYPE(BaseTweenScript, BaseFrameworkView, (others, startOnEnable, abc))
};

}  // namespace Orvik

#pragma once

#include "animation/core/base_rx_animator.h"
#include "binding/core/toggle_script.h"

namespace Orvik {

/// Shows a row of animators one after another.
class ListActionScriptInvoker : public BaseActionScript {
public:
    Animators initAnimator;
    /// The animators of its children join the row.
    Ref<Node> addedAnimatorParent;
    /// Real seconds between two starts, and at least a frame.
    float gap = 0;

    void Prepare() override;
    void DoAction() override;

private:
    Animators Row() const;
    Routine StartOneByOne();

    ENGINE_TYPE(ListActionScriptInvoker, BaseActionScript, (initAnimator, addedAnimatorParent, gap))
};

/// A toggle that plays one set of animators in and another out, and the other way round for false.
class RxActivator : public ToggleScript {
public:
    Animators animsIn;
    Animators animsOut;
    Toggles toggleOn;
    Toggles toggleOff;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(RxActivator, ToggleScript, (animsIn, animsOut, toggleOn, toggleOff))
};

}  // namespace Orvik

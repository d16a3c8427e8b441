#pragma once

#include "animation/core/base_rx_animator.h"
#include "binding/core/index_binding_script.h"

namespace Orvik {

/// A view that appears on request, and whose caller can wait for it to finish.
class ObservableView : public BaseActionScript {
public:
    Animators anims;
    /// Given the first of the values.
    IndexBindings paramBinds;

    /// Appears at once; `Ie` runs on subscribing.
    virtual Completion Observable(const std::vector<int>& values = {});
    virtual void ResetView() { GetNode().SetActive(false); }
    void AnimIn() { ForEachPresent(anims, &BaseRxAnimator::Animator_In); }
    void LogCustomInt(int value) override { Observable({value}).Subscribe(); }
    virtual Routine Ie(std::vector<int> values) = 0;

    ENGINE_TYPE(ObservableView, BaseActionScript, (anims, paramBinds))
};

}  // namespace Orvik

#pragma once

#include "binding/core/toggle_script.h"
#include "engine/ui/pointer_events.h"

namespace Orvik {

/// Grows a button while the pointer is on it, in real time. A change of size always plays to its end.
class CustomButtonAnimation : public ToggleScript,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerDownHandler,
                              public IPointerClickHandler {
public:
    Vec3 scaleOut{1.1f};
    float time = 0.05f;
    /// This node when empty.
    std::vector<Ref<Node>> targets;
    /// The targets rest at `startScale` instead of their own scale. So they do next to an `RxAnimator`, which may
    /// already have changed that.
    bool fixStartScaleOne = false;
    Vec3 startScale{1};
    /// A push of the same value as the last is ignored.
    bool useLast = false;
    /// Has no effect.
    bool onlyWhenChange = false;

    /// Shows the current blend, or the given one: 0 is at rest and 1 fully grown.
    void Set() { Set(t_); }
    void Set(float t);

    void OnPointerEnter(const PointerEvent& /*event*/) override { ToggleOn(); }
    void OnPointerDown(const PointerEvent& /*event*/) override { ToggleOn(); }
    void OnPointerClick(const PointerEvent& /*event*/) override { ToggleOn(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { ToggleOff(); }

protected:
    void Register() override;
    void OnEnable() override { ComeToRest(); }
    void OnDisable() override { ComeToRest(); }
    void Trigger(bool value) override;

private:
    struct Target {
        Ref<Node> node;
        Vec3 startScale;
    };

    void ComeToRest();
    void JumpTo(bool grown);
    Routine Press();

    std::vector<Target> realTargets_;
    Subscription tween_;
    bool last_ = false;
    float t_ = 0;

    ENGINE_TYPE(CustomButtonAnimation, ToggleScript,
                (scaleOut, time, targets, fixStartScaleOne, startScale, useLast, onlyWhenChange))
};

}  // namespace Orvik

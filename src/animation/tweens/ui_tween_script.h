#pragma once

#include "animation/tweens/invoke_script.h"
#include "ui/screens/screen_enums.h"

namespace Engine {
class Image;
}

namespace Orvik {

/// The screen host has no places to offer, so a `ScreenPosition` step stays where it is for its time.
ENGINE_ENUM(TweenTarget, WorldPosition, LocalPosition, AddPosition, ScreenPosition, StayDoNothing);
ENGINE_ENUM(TweenFade, NoFade, FadeIn, FadeOut);

/// One step of a `UITweenScript`.
struct TweenData {
    TweenTarget tweenTarget = TweenTarget::WorldPosition;
    ScreenPosition screenPosition{};
    Vec2 position{0};
    float time = 0;
    float delayBefore = 0;
    float delayAfter = 0;
    TweenFade fade = TweenFade::NoFade;

    ENGINE_RECORD(TweenData, (tweenTarget, screenPosition, position, time, delayBefore, delayAfter, fade))
};

/// Moves through a list of steps in game time, fading `img` on the way, and then hides its node.
class UITweenScript : public InvokeScript {
public:
    std::vector<TweenData> data;
    Ref<Image> img;
    bool visibleOnReset = false;

    void ResetScript() override;
    void StartScript() override;

private:
    Routine PlaySteps();
    void StartFade(const TweenData& step);
    Routine Move(TweenData step);

    /// The routine and the tweens that it has started.
    SubscriptionGroup run_;

    ENGINE_TYPE(UITweenScript, InvokeScript, (data, img, visibleOnReset))
};

}  // namespace Orvik

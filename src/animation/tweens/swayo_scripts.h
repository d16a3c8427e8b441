#pragma once

#include "engine/tween/ease.h"
#include "foundation/prelude.h"

namespace Orvik {

struct SwayoMoveData {
    /// The moving coordinate, away from the rest position.
    float positionValue = 0;
    float duration = 0.35f;
    Ease ease = Ease::Linear;
    float delay = 0;

    ENGINE_RECORD(SwayoMoveData, (positionValue, duration, ease, delay))
};

/// Slides a rectangle in and out along one axis, in game time.
class SwayoAnimationScript : public Component {
public:
    ENGINE_NESTED_ENUM(TweenType, MoveX, MoveY);

    /// This node when null.
    Ref<Node> rectTransform;
    TweenType moveType = TweenType::MoveX;
    SwayoMoveData dataIn{.ease = Ease::OutSine};
    SwayoMoveData dataOut{.ease = Ease::InSine};
    bool tweenOnEnable = false;

    /// The first call takes the rectangle's position as the one to return to.
    void ResetIn();
    void TweenIn();
    void TweenOut() { Slide(dataOut.positionValue, dataOut); }

protected:
    void OnEnable() override;

private:
    Node& Target() const { return rectTransform ? *rectTransform : GetNode(); }
    int Axis() const { return moveType == TweenType::MoveX ? 0 : 1; }
    void Slide(float to, const SwayoMoveData& move);

    std::optional<Vec2> restPosition_;

    ENGINE_TYPE(SwayoAnimationScript, Component, (rectTransform, moveType, dataIn, dataOut, tweenOnEnable))
};

/// Sways between two local positions while it is enabled, in game time.
class SwayoOnEnable : public Component {
public:
    Vec2 from{0};
    Vec2 to{0};
    float time = 0;
    Ease ease = Ease::Linear;

    void StartTween();
    void StopTween();

protected:
    void OnEnable() override { StartTween(); }
    void OnDisable() override { StopTween(); }

    ENGINE_TYPE(SwayoOnEnable, Component, (from, to, time, ease))
};

}  // namespace Orvik

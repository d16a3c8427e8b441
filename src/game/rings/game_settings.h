#pragma once

#include "game/flow/game_controller_settings.h"
#include "game/rings/prelude.h"

namespace Brannoc {

/// The pace of the game, in seconds and in world units a second.
struct TimeSetting {
    float delayStartGame = 0.1f;
    /// A ring's speeds: up the peg, across, and down.
    float speedTween = 10;
    float speedMove = 10;
    float speedTweenDown = 30;
    /// Between the rings of one pour.
    float delayTweenDown = 0.25f;
    Curve tweenDownCurve;
    /// Between the undos of one reward.
    float intervalAddUndo = 0.1f;

    // Without effect.
    float delayDecorFinishTut = 0.07f;
    float delayNextDcor = 0.07f;
    float timeTweenUp = 0.25f;
    float fillOneLayerTime = 1;
    std::vector<float> timePouringEachScale{1, 1, 1, 1, 1};
    float minTimeMove = 1.25f;

    ENGINE_RECORD(TimeSetting, (delayDecorFinishTut, delayNextDcor, delayStartGame, speedTween, speedMove,
                                speedTweenDown, timeTweenUp, fillOneLayerTime, timePouringEachScale, minTimeMove,
                                delayTweenDown, tweenDownCurve, intervalAddUndo))
};

class CurrentGameSetting : public BaseCurrentGameSetting {
public:
    /// Without effect: the controller's `naviSettings` has its own.
    int navigationTime = 10;

    ENGINE_TYPE(CurrentGameSetting, BaseCurrentGameSetting, (navigationTime))
};

namespace GridwellShortcut {

/// The running game's tuning; null until the controller has registered.
std::shared_ptr<CurrentGameSetting>& Setting();

}  // namespace GridwellShortcut
}  // namespace Brannoc

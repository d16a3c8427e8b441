#pragma once

#include "binding/values/parameter_scripts.h"
#include "ui/popups/base_popup.h"

namespace Orvik {

class TweenDisplayText;

/// Counts the score up on the game-over popup. A new best is stored once the count has ended.
class DependencyGameOverScoreTween : public BasePopupDependency {
public:
    ScriptPropertyFloat delayTweenScore;
    Ref<TweenDisplayText> tweenScore;
    /// Optional.
    Ref<TweenDisplayText> tweenBest;
    Vec2Int testValue{0};

    void OnShow() override;
    /// An editing aid: shows the popup for a best score of x and a score of y.
    void TestGameOver(Vec2Int scores);

private:
    Routine CountUp(int score);

    ENGINE_TYPE(DependencyGameOverScoreTween, BasePopupDependency, (delayTweenScore, tweenScore, tweenBest, testValue))
};

}  // namespace Orvik

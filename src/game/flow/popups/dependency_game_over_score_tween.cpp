/*
 * Animates the final score on the game-over popup and raises the stored best score. OnShow puts
 * the counters at their starting values and reports a record at once, while the stored best waits
 * for the count to end, so that the display can climb from the old value.
 */
#include "game/flow/popups/dependency_game_over_score_tween.h"

#include "animation/counters/tween_display_text.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "economy/profile/play_fab_manager2.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/stock_popups.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(DependencyGameOverScoreTween);

void DependencyGameOverScoreTween::OnShow() {
    if (IsPresent(tweenScore)) tweenScore->SetTo(0);
    if (tweenBest) tweenBest->SetTo(PlayerData().bestScore.Value());
    const int score = WaveData().currentScore.Value();
    if (score > PlayerData().bestScore.Value()) {
        // The leaderboard hears of a record before the count starts, and is skipped when there is
        // none.
        if (const Ref<PlayFabManager2> leaderboard = PlayFabManager2::Current())
            leaderboard->UpdateBestScore(score, true);
    }
    // It runs on when the popup is closed early, which must not cost the player a best score.
    StartWorldRoutine(CountUp(score)).AddTo(*this);
}

// The score is passed by value, so the routine keeps its own copy across the waits.
Routine DependencyGameOverScoreTween::CountUp(int score) {
    co_await Seconds(delayTweenScore.Value());
    if (tweenScore) {
        // With a best of 80 and a score of 100, the best counter is offered each number shown and
        // should move only past 80.
        co_await Seconds(tweenScore->TweenToWithAction(score, [best = tweenBest](int shown) {
            if (best) best->SetMax(shown);
        }));
    }
    Reactive<int>& best = PlayerData().bestScore;
    // The best is read again after the waits, so a higher value stored meanwhile is kept.
    best.Set(std::max(best.Value(), score));
}

// Both values are set before the popup opens because OnShow reads them. The stored best is
// overwritten.
void DependencyGameOverScoreTween::TestGameOver(Vec2Int scores) {
    PlayerData().bestScore.Set(scores.x);
    WaveData().currentScore.Set(scores.y);
    ScreenRoot().popupManager->ShowPopup<PopupGameOver>();
}

}  // namespace Orvik

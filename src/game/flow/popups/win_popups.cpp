/*
 * Fills the win popups. The plain one animates earned coins into the total in two stages, a second
 * apart, and only displays numbers. The custom ones run their actions on show, and SetData then
 * passes the level's results to bindings and may schedule a reward claim.
 */
#include "game/flow/popups/win_popups.h"

#include "animation/counters/tween_display_text.h"
#include "binding/indexes/reward_bindings.h"
#include "binding/triggers/splitters.h"
#include "core/saves/reactive_player_data.h"

namespace Orvik {

ENGINE_REGISTER(PopupWin, PopupWin_CustomBase, PopupWin_Custom1, PopupWin_Custom2, PopupWin_Custom3, PopupWin_Custom4,
                PopupWin_Custom5);
ENGINE_REGISTER_METHODS(PopupWin, ShowScore, TestShowScore);

void PopupWin::ShowScore(int score) {
    constexpr float kSecondsBeforeMove = 1;
    ForEachPresent(tweenOnCoinUp, &BaseTweenScript::ResetTween);
    if (IsPresent(gemText)) gemText->SetTo(PlayerData().gem.Value());
    if (IsPresent(coinText)) coinText->TweenTo(PlayerData().gold.Value());
    if (IsPresent(earnedCoin)) earnedCoin->SetTo(score);
    // A repeated call within the second cancels the earlier move, so only the latest score is
    // counted over.
    coinsMove_.Dispose();
    coinsMove_ = After(kSecondsBeforeMove, [this, score] { MoveCoinsOver(score); });
}

void PopupWin::MoveCoinsOver(int score) {
    if (earnedCoin) earnedCoin->TweenTo(0);
    // With 500 gold and a score of 30, the total first runs to 500, then to 530 as the earned
    // counter falls to 0. Gold is read when the move begins, so it must not include the score by
    // then, or the score would show twice.
    if (coinText) coinText->TweenTo(score + PlayerData().gold.Value());
    ForEachPresent(tweenOnCoinUp, &BaseTweenScript::Tween);
}

void PopupWin::TestShowScore(int score) {
    Show();
    ShowScore(score);
}

void PopupWin_CustomBase::OnShowHandler(WhenPopupClose whenClose) {
    BasePopup::OnShowHandler(whenClose);
    BaseActionScriptListExtensions::StartAction(actions, 0);
}

void PopupWin_CustomBase::SetData(int timesPlay, int playModeValue, int level, const std::vector<int>& arrayInt) {
    OrvikExtensions::OnChanged(playModeBinds, playModeValue);
    OrvikExtensions::OnChanged(levelBinds, level);
    ForEachPresent(arrayIntHandlers, [&](ArrayIntSplitScript& handler) { handler.OnChanged(arrayInt); });
    // Only a play count of 0 schedules the claim, so replays leave the reward alone.
    if (timesPlay == 0 && rewardToClaim) After(delayToClaim, [this] { rewardToClaim->Claim(); });
}

}  // namespace Orvik

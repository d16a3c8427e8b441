#pragma once

#include "foundation/grid/point.h"
#include "game/flow/base_game_controller.h"
#include "sdk/analytics/log_parameter.h"

namespace Orvik {

/// Adds a clock that ticks once a second while the player can play. It counts play time, brings ad breaks, and lights a
/// cue and a hint when the player has been quiet.
class BaseGameControllerNavi : public BaseGameController {
public:
    static constexpr int kNoCue = -1;

    struct NaviSettings {
        /// Whether the clock runs at all.
        bool turnNavigation = true;
        /// Quiet seconds before a cue.
        int navigationTime = 15;
        /// Pushed the cue, from 0 to 2, or `kNoCue`.
        std::vector<Ref<IndexBindingScriptBase>> navigations;

        /// The range of the gap between ad breaks, in seconds.
        Point RandomAdBreak() const;

        ENGINE_RECORD(NaviSettings, (turnNavigation, navigationTime, navigations))
    };

    NaviSettings naviSettings;
    std::vector<Ref<ToggleScript>> hintIdle;

    void InitGame() override;
    void UpdateActionTime() override;
    void HandlerContinue() override;
    void SkipTutorial(int index, int amount) override;

    void ResetTimeIdleHint();
    void HintBoosterIdle(bool hint);
    int GetPlayTime() const;
    int GetMoveCount() const;
    virtual void LogLevelEnd(bool isWin, const std::string& loseCause, const std::string& mode,
                             Vostrel::LogParameters extraParameter = {});

protected:
    void OnInputUpdate() override;
    void HandlerBoardLose() override;

    virtual void StartCountDownNavigation();
    /// After each counted second, with the seconds played in this game.
    virtual void OnValidInputPerSeconds(int /*seconds*/) {}
    void CheckShowAdBreak();

    virtual void CheckHintIdle();
    virtual bool ValidToHintIdle() const;
    virtual int TimeToHintIdle() const { return Tuning().timeToHintIdle; }
    virtual void OnHintIdleChanged(bool isOn);

    virtual void ClearGameNavigation() { ShowCue(kNoCue); }
    virtual void CheckGameNavigation();
    virtual void StartNavigation();

private:
    void CountSecond();
    void StartAdBreakGap();
    bool CanShowAdBreak() const;
    void ShowCue(int cue);

    Subscription navigationDisposable_;
    int currentNavigation_ = kNoCue;
    int secondsFromLastAction_ = 0;
    int secondsFromAdBreak_ = 0;
    int secondsToAdBreak_ = 0;
    int waitForHintIdle_ = 0;
    bool lastValueHintIdle_ = false;

    ENGINE_TYPE(BaseGameControllerNavi, BaseGameController, (naviSettings, hintIdle))
};

}  // namespace Orvik

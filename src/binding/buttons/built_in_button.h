#pragma once

#include "binding/buttons/base_button.h"

namespace Orvik {

enum class GameActionEvent : int;

ENGINE_ENUM(BuiltInFunction, Pause, Resume, Retry, Undo, NextGame, Hint, Play, QuitGame, Surrender, SkipTut, ClearMoves,
            Restore);

/// Does one of the things that every game has a button for.
class BuiltInButton : public BaseButton, public InterstitialOnClick {
public:
    Orvik::BuiltInFunction Enum = Orvik::BuiltInFunction::Pause;
    /// Below this level a tap does nothing at all.
    int levelTriggerCondition = 0;
    /// `Retry` may ask for a rating first, and `QuitGame` changes the screen behind the cover.
    bool value = false;
    /// The levels without an interstitial.
    std::vector<int> exceptLevels;

    virtual Orvik::BuiltInFunction BuiltInFunction() const { return Enum; }

    void OnClick() override;
    void Handler() override;
    std::string GetName() const override { return "btn_" + EnumName(BuiltInFunction()); }

protected:
    void Register() override;

private:
    void PostAndLog(GameActionEvent action) const;
    void QuitGame() const;

    ENGINE_TYPE(BuiltInButton, BaseButton,
                (Enum, levelTriggerCondition, value, showInters, showIntersLog, conditionLevel, exceptLevels))
};

/// Has another function while a remote switch is on.
class BuiltInButtonRemoteToggle : public BuiltInButton {
public:
    std::string remoteKey = "continue_or_quit";
    Orvik::BuiltInFunction functionWhenRemoteOn = Orvik::BuiltInFunction::Pause;

    Orvik::BuiltInFunction BuiltInFunction() const override;

    ENGINE_TYPE(BuiltInButtonRemoteToggle, BuiltInButton, (remoteKey, functionWhenRemoteOn))
};

}  // namespace Orvik

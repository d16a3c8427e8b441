#pragma once

#include "binding/buttons/base_button.h"
#include "foundation/grid/point_parameter.h"
#include "game/flow/game_events.h"

/// Buttons that hand a key to the game controller or to analytics.

namespace Orvik {

/// As if a `GameAction` product with the index `key` had been claimed.
class GameActionButton : public BaseButton {
public:
    int key = 0;
    int amount = 0;
    int parameter = 0;
    int parameter2 = 0;

    void OnClick() override;
    std::string GetName() const override { return "btnGameRoot_"; }

    ENGINE_TYPE(GameActionButton, BaseButton, (key, amount, parameter, parameter2))
};

class GameActionEventButton : public BaseButton {
public:
    GameActionEvent key = GameActionEvent::Pause;

    void OnClick() override;
    std::string GetName() const override { return "btn" + EnumName(key); }

    ENGINE_TYPE(GameActionEventButton, BaseButton, (key))
};

class GameRootButton : public BaseButton {
public:
    /// Of the game's `GameRootButtonEnum`.
    int key = 0;
    PointParameter parameter;

    void OnClick() override;
    std::string GetName() const override { return "btnGameRoot_"; }

    ENGINE_TYPE(GameRootButton, BaseButton, (key, parameter))
};

class ButtonShortcutLog : public BaseButton {
public:
    /// Of the game's `Shortcut`; 0 reports nothing.
    int key = 0;

    void OnClick() override;
    std::string GetName() const override { return "btn_" + ShortcutName(); }

private:
    std::string ShortcutName() const;

    ENGINE_TYPE(ButtonShortcutLog, BaseButton, (key))
};

}  // namespace Orvik

#pragma once

#include "binding/actions/base_action_script.h"
#include "core/preferences/player_prefs.h"

namespace Orvik {

/// Takes one energy for a level that was started and not won.
class EnergyHandlerScript : public BaseActionScript {
public:
    /// The stored flag that marks a started level. Raising it is up to the game.
    PlayerPrefEnum playerPrefKey = PlayerPrefEnum::played;
    /// Whether the level counts as won when this runs as an action.
    bool defaultToggle = false;

    void DoAction() override;
    void Handler(bool isWin);

    ENGINE_TYPE(EnergyHandlerScript, BaseActionScript, (playerPrefKey, defaultToggle))
};

}  // namespace Orvik

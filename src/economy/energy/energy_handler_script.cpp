/*
 * Settles a started level once, taking one energy for a loss if the player's level, the remote
 * settings and the unlimited time allow it.
 */
#include "economy/energy/energy_handler_script.h"

#include "core/remote/remote_config_helper.h"
#include "core/saves/reactive_player_data.h"

namespace Orvik {
namespace {

bool PaysForLosing(const ReactivePlayerData& player) {
    // Asking for more than zero keeps the payment from making the energy negative.
    return player.energy.Value() > 0 &&
           player.CurrentLevel() >= RemoteConfigHelper::GetValueInt(RemoteConfigKey::start_level_consume_energy) &&
           RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::enable_energy) && !player.IsEnergyUnlimitedTime();
}

}  // namespace

ENGINE_REGISTER(EnergyHandlerScript);
ENGINE_REGISTER_METHODS(EnergyHandlerScript, Handler);

void EnergyHandlerScript::DoAction() {
    BaseActionScript::DoAction();
    Handler(defaultToggle);
}

void EnergyHandlerScript::Handler(bool isWin) {
    PlayerPrefInt started(playerPrefKey);
    if (!started.BoolValue()) return;
    // Lowered for a win too, so a second call for the same level changes nothing.
    started.SetValue(0);
    ReactivePlayerData& player = PlayerData();
    if (!isWin && PaysForLosing(player)) player.energy.Set(player.energy.Value() - 1);
}

}  // namespace Orvik

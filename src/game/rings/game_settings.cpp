/*
 * Registers the settings types and keeps the shared settings pointer in storage that belongs to
 * one run.
 */
#include "game/rings/game_settings.h"

namespace Brannoc {

ENGINE_REGISTER(TimeSetting, CurrentGameSetting);

std::shared_ptr<CurrentGameSetting>& GridwellShortcut::Setting() {
    struct Shortcut {
        std::shared_ptr<CurrentGameSetting> setting;
    };
    return PerRun<Shortcut>().setting;
}

}  // namespace Brannoc

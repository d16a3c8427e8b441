/*
 * Chooses combo sounds by clamped index: of three sounds, combo 7 gets entry 2.
 */
#include "core/settings/sound_settings.h"

namespace Orvik {

ENGINE_REGISTER(InGameSetting, SoundDataItem, SoundPlayData);

int InGameSetting::GetSound(int combo) const {
    return comboSounds.empty() ? 0 : comboSounds[Clamp(combo, 0, Count(comboSounds) - 1)];
}

}  // namespace Orvik

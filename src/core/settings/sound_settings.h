#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/prelude.h"

namespace Orvik {

class InGameSetting : public DataAsset {
public:
    /// Sound keys, by the length of the combo.
    std::vector<int> comboSounds;

    /// The last sound serves all longer combos; 0 when there are none.
    int GetSound(int combo) const;

    ENGINE_TYPE(InGameSetting, DataAsset, (comboSounds))
};

struct SoundDataItem {
    /// The sound to play when there is no clip.
    int key = 0;
    AudioClip clip;
    float volume = 1;
    float delay = 0;

    ENGINE_RECORD(SoundDataItem, (key, clip, volume, delay))
};

/// Sounds that are played together, each after its delay.
class SoundPlayData : public DataAsset {
public:
    std::vector<SoundDataItem> data;

    const std::vector<SoundDataItem>& Data() const { return data; }

    ENGINE_TYPE(SoundPlayData, DataAsset, (data))
};

}  // namespace Orvik

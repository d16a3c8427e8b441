#pragma once

#include "binding/actions/base_action_script.h"
#include "foundation/records/value_records.h"

namespace Orvik {

class EffectView;

/// Rents one effect from the pool manager, or several in a row.
class RentEffectScript : public BaseActionScript {
public:
    int soundOnRent = 0;
    Ref<Node> parent;
    int keyIndex = 0;
    /// Given to each effect, unless it is negative.
    int actionIndex = -1;
    float delay = 0;
    /// At this node's place in the world instead of under `parent`.
    bool rentWorldCurrentPos = false;
    /// A slot of the pool manager other than 0, and the seconds for which it refuses.
    IntFloat coolDown;
    /// How many, and the seconds between them.
    IntFloat multiAndInterval{1, 0.5f};
    Vec3 actionOffset{0};
    bool randomOffset = false;
    Vec3 actionOffsetFrom{0};
    Vec3 actionOffsetTo{0};
    /// Takes `presetOffsets` in turn, beginning with the second, on top of `actionOffset`.
    bool presetOffset = false;
    std::vector<Vec3> presetOffsets;

    void DoAction() override;
    /// One effect at once, without cool-down, offset or sound. One that gets an index is always under `parent`.
    void Rent(int index);

private:
    void RentAll();
    void RentOne(bool scattered);
    Ref<EffectView> RentAt(Vec3 offset);
    Vec3 NextOffset();

    std::size_t presetsTaken_ = 0;

    ENGINE_TYPE(RentEffectScript, BaseActionScript,
                (soundOnRent, parent, keyIndex, actionIndex, delay, rentWorldCurrentPos, coolDown, multiAndInterval,
                 actionOffset, randomOffset, actionOffsetFrom, actionOffsetTo, presetOffset, presetOffsets))
};

}  // namespace Orvik

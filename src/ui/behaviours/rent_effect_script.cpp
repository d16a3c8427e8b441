/*
 * Rents pooled effects at a computed offset, after an optional delay and cool-down. DoAction leads
 * through RentAll to one or more calls of RentOne, each of which picks an offset, rents, passes on
 * the index and plays the sound. Rent bypasses that path.
 */
#include "ui/behaviours/rent_effect_script.h"

#include "core/audio/short_hand.h"
#include "core/pools/pool_manager.h"
#include "foundation/random/random_draws.h"

namespace Orvik {

ENGINE_REGISTER(RentEffectScript);
ENGINE_REGISTER_METHODS(RentEffectScript, Rent);

void RentEffectScript::DoAction() {
    BaseActionScript::DoAction();
    presetsTaken_ = 0;
    if (delay <= 0) return RentAll();
    After(delay, [this] { RentAll(); });
}

void RentEffectScript::Rent(int index) {
    if (index >= 0) return PoolManager().RentFx(keyIndex, parent)->SetIndex(index);
    RentAt(Vec3(0));
}

void RentEffectScript::RentAll() {
    const auto [slot, seconds] = coolDown;
    // A refusal drops the whole action, sound included. Slot 0 or a time of 0 skips the check.
    if (slot != 0 && seconds > 0 && !PoolManager().CoolDownValidAndFill(slot, seconds)) return;

    const auto [count, interval] = multiAndInterval;
    if (count < 2) return RentOne(false);
    // A count of 3 with an interval of 0.5 rents after 0, 0.5 and 1 second. Only effects under the
    // parent are scattered.
    for (int i = 0; i < count; ++i) After(static_cast<float>(i) * interval, [this] { RentOne(!rentWorldCurrentPos); });
}

void RentEffectScript::RentOne(bool scattered) {
    const Vec3 offset = NextOffset();
    // A scattered effect lands at random between the base offset and the one just drawn.
    const Ref<EffectView> effect = RentAt(scattered ? OrvikExtensions::Random(actionOffset, offset) : offset);
    if (actionIndex >= 0) effect->SetIndex(actionIndex);
    ShortHand::PlaySound(soundOnRent);
}

Ref<EffectView> RentEffectScript::RentAt(Vec3 offset) {
    if (rentWorldCurrentPos) return PoolManager().RentFxWorld(keyIndex, nullptr, GetNode().Position() + offset);
    return PoolManager().RentFx(keyIndex, parent, offset);
}

Vec3 RentEffectScript::NextOffset() {
    if (presetOffset && !presetOffsets.empty())
        return actionOffset + presetOffsets[++presetsTaken_ % presetOffsets.size()];
    return randomOffset ? OrvikExtensions::Random(actionOffsetFrom, actionOffsetTo) : actionOffset;
}

}  // namespace Orvik

/*
 * Rents effects from the pool, clears trails and plays sounds. Both effect scripts wait out their
 * delay first and then rent: one places the effect under the interface's effect parent, the other
 * under its target or free in the world. Whichever way the second one rents, SetUp finishes the
 * effect.
 */
#include "binding/actions/kinds/effect_actions.h"

#include "core/audio/audio_manager.h"
#include "core/audio/short_hand.h"
#include "core/pools/effect_view.h"
#include "core/pools/pool_manager.h"
#include "core/settings/sound_settings.h"
#include "engine/render/renderers/line_renderers.h"

namespace Orvik {

namespace {

void PlayNow(const SoundDataItem& item) {
    // An item's own clip goes before its key, and the item's volume is passed on only with a clip.
    if (item.clip) return BaseView::AudioManager().Play(item.clip, item.volume);
    ShortHand::PlaySound(item.key);
}

}  // namespace

ENGINE_REGISTER(ActionScriptRentFx, ActionScriptTransformRentFx, ActionScriptClearTrail, ActionScriptPlaySounds);

void ActionScriptRentFx::DoAction() {
    BaseActionScript::DoAction();
    if (effect != 0) After(delay, [this] { RentAll(); });
}

void ActionScriptRentFx::RentAll() {
    // Zero and negative times also rent once. Three times at an interval of 0.1 rent at about 0.1,
    // 0.2 and 0.3 seconds after the delay.
    if (times < 2) return Rent();
    IntervalStream(interval).Take(times).Subscribe([this] { Rent(); }).AddTo(*this);
}

void ActionScriptRentFx::Rent() const {
    Node& rented = PoolManager().RentFx(effect, PoolManager().uiFxParent)->GetNode();
    rented.SetLocalEulerAngles(Vec3(0));
    rented.SetPosition(GetNode().Position());
    // The world position can lie off the parent's plane, so the local depth is set to zero while x
    // and y stay. This must follow SetPosition, which would bring the depth back.
    rented.SetLocalPosition(Vec3(Vec2(rented.LocalPosition()), 0));
}

void ActionScriptTransformRentFx::DoAction() {
    BaseActionScriptTransform::DoAction();
    if (effect.value2 <= 0) return Rent();
    After(effect.value2, [this] { Rent(); });
}

void ActionScriptTransformRentFx::Rent() {
    // Checked when the effect is due and not when the delay begins, so a target that was set or
    // lost meanwhile counts.
    if (effect.value < 0 || !IsPresent(target)) return;
    // RentFxWorld adds the offset itself, so it gets the bare position.
    if (!setParent) return RentFxWorld(target->Position());
    SetUp(*PoolManager().RentFx(effect.value, target, offset));
}

void ActionScriptTransformRentFx::RentFxWorld(Vec3 position) {
    // Callers can come here directly, past the check in Rent, so the key is tested again.
    if (effect.value >= 0) SetUp(*PoolManager().RentFxWorld(effect.value, nullptr, position + offset));
}

void ActionScriptTransformRentFx::SetUp(EffectView& rented) const {
    // A direct call of RentFxWorld needs no target, so there may be none to bind to.
    if (bindToHit && target) rented.BindToTransform(target);
    if (setIndex > 0) rented.SetIndex(setIndex);
}

void ActionScriptClearTrail::StartAction() {
    if (trailRenderer) trailRenderer->Clear();
    // Inactive children are included, so a trail on a hidden child is cleared as well.
    if (allComponent) ForEachPresent(GetComponentsInChildren<TrailRenderer>(Inactive::Include), &TrailRenderer::Clear);
}

void ActionScriptClearTrail::OnEnable() {
    if (playOnEnable) StartAction();
}

void ActionScriptClearTrail::OnDisable() {
    if (playOnDisable) StartAction();
}

void ActionScriptPlaySounds::DoAction() {
    if (!data) return Log::Error(Describe() + " has no sounds");
    for (const SoundDataItem& item : data->Data()) {
        if (item.delay > 0) {
            // The item is copied, because the callback runs after the loop and the script's data
            // may have been replaced by then.
            After(item.delay, [item] { PlayNow(item); });
        } else {
            PlayNow(item);
        }
    }
}

}  // namespace Orvik

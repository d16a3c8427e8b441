/*
 * Takes an index, computes a value from it and passes both on to linked bindings. `OnChanged`
 * feeds the raw index to its links, then computes and remaps, and `OnValueChanged` feeds the
 * result to the computed links. `SetIndex2` takes in a second index. Since bindings can link back
 * to each other, `OnChanged` and `SetIndex2` both hold a `CycleGuard` on the same `depth_`.
 */
#include "binding/core/index_binding_script.h"

#include "core/audio/short_hand.h"
#include "foundation/scene/cycle_guard.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingScriptBase, IndexScriptSharedSetting, IndexBindingScript);
ENGINE_REGISTER_METHODS(IndexBindingScriptBase, OnChanged, OnChanged2);
ENGINE_REGISTER_METHODS(IndexBindingScript, OnChangedBoolean, OnChangedRandom, OnChangedLastValue, SetIndex2);

void IndexBindingScript::OnEnable() {
    IndexBindingScriptBase::OnEnable();
    if (onChangedRandomOnEnable) OnChangedRandom();
}

void IndexBindingScript::OnShow(bool overwritten) {
    overwritten_ = overwritten;
    OnChanged(index_);
}

void IndexBindingScript::OnChanged(int index) {
    if (ignore_) return;
    const CycleGuard guard(depth_);
    sharedSetting.lastValue = index;
    PlaySoundOnChanged();
    // `OnShow(false)` clears the flag for one pass, in which the index is shown but not stored.
    // The exchange sets it again, so the next call stores. This happens before the links are
    // pushed, so they find the new index in place.
    if (std::exchange(overwritten_, true)) index_ = index;
    OrvikExtensions::OnChanged(sharedSetting.others, index);
    OrvikExtensions::OnChanged(sharedSetting.othersIndex2, index);

    int computed = index;
    // With `divide` 10, `mod` 3 and `add` 1, index 57 gives 5, then 2, then 3. A `divide` or `mod`
    // below 1 skips its step, which also rules out dividing by zero. A negative index keeps its
    // sign through the remainder.
    if (sharedSetting.divide >= 1) computed /= sharedSetting.divide;
    if (sharedSetting.mod >= 1) computed %= sharedSetting.mod;
    OnValueChanged(GetRemap(computed + sharedSetting.add));
}

void IndexBindingScript::OnChangedTypeValue(int type, int index) {
    // The type goes first, so that the index is already handled under the new type.
    OnChangedType(type);
    OnChanged(index);
}

void IndexBindingScript::OnValueChanged(int computedValue) {
    lastComputed_ = computedValue;
    OrvikExtensions::OnChanged(sharedSetting.othersComputed, computedValue);
    for (const auto& other : sharedSetting.othersComputedIndex2) {
        // Only an `IndexBindingScript` takes a second index; other bindings in the list are passed
        // over.
        if (const auto binding = other.As<IndexBindingScript>()) binding->SetIndex2(computedValue);
    }
}

void IndexBindingScript::SetIndex2(int value) {
    const CycleGuard guard(depth_);
    sharedSetting.index2 = value;
    OnChangedLastValue();
    OrvikExtensions::OnChanged(sharedSetting.index2ToOther1, value);
}

// The result is the position of the first match: with remaps {5, 8}, 8 becomes 1, while 6 is not
// listed and stays 6.
int IndexBindingScript::GetRemap(int computed) const {
    const auto found = std::ranges::find(computedRemaps, computed);
    return found == computedRemaps.end() ? computed : static_cast<int>(found - computedRemaps.begin());
}

void IndexBindingScript::PlaySoundOnChanged() {
    for (const IntFloat& sound : sharedSetting.sounds) ShortHand::PlaySound(sound.value, sound.value2);
}

// `links` picks which list of the shared settings to fill with the other bindings on this node.
// Removing this binding from its own list and from the siblings' same list keeps the links
// one-way, so a sibling does not push the value straight back.
void IndexBindingScript::LinkSiblings(IndexBindings IndexScriptSharedSetting::* links) {
    const Ref<IndexBindingScriptBase> self = this;
    IndexBindings& siblings = sharedSetting.*links = GetComponents<IndexBindingScriptBase>();
    std::erase(siblings, self);
    for (const auto& sibling : siblings) {
        if (const auto linked = sibling.As<IndexBindingScript>()) std::erase(linked->sharedSetting.*links, self);
    }
}

}  // namespace Orvik

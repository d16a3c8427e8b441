/*
 * Lets a group of choices share one integer. `SetProperty` links a choice to it, a click or a
 * start writes the choice's value there, and the property's change notice makes each subscribed
 * choice refresh its toggles. A choice therefore never switches its siblings off directly.
 */
#include "binding/actions/property_change_scripts.h"

#include "binding/sources/property_writers.h"
#include "core/audio/short_hand.h"
#include "core/logging/enum_list.h"
#include "engine/ui/controls/button.h"
#include "foundation/scene/cycle_guard.h"

namespace Orvik {

ENGINE_REGISTER(BaseActionScriptIndexPropertyChange, IndexPropertyChangeScriptBase, IndexPropertyChangeScript,
                IndexPropertyChangeScript_ByBuiltinEnumType, IndexPropertyChangeScript_ByEnumName,
                IndexPropertyChangeScript_Toggle);
ENGINE_REGISTER_METHODS(IndexPropertyChangeScriptBase, OnClick, SetValue);

void BaseActionScriptIndexPropertyChange::DoAction() {
    // The base action runs first, then the entries of `others`.
    BaseActionScript::DoAction();
    ForEachPresent(others, &IndexPropertyChangeActionScript::Invoke);
}

void IndexPropertyChangeScriptBase::SetProperty(Reactive<int>& property) {
    // Earlier subscriptions must go first, or a second call would leave the button subscribed
    // twice and the toggles following the old integer as well.
    membership_.Clear();
    source_.Link(property);
    if (btn) btn->Clicked.Subscribe([this] { OnClick(); }).AddTo(membership_).AddTo(*this);
    property.Subscribe([this] { OnChanged(); }).AddTo(membership_).AddTo(*this);
}

// Changes what this choice stands for, not the shared integer. The toggles are refreshed because
// the match may differ: with the integer at 2, a choice going from 1 to 2 turns on.
void IndexPropertyChangeScriptBase::SetValue(int val) {
    StoreValue(val);
    OrvikExtensions::OnChanged(bindings, val);
    OnChanged();
}

void IndexPropertyChangeScriptBase::OnClick() {
    if (sound != 0) ShortHand::PlaySound(sound);
    Write(Value());
}

void IndexPropertyChangeScriptBase::DoAction() {
    // `others` go before this choice's own write, so its value is the later one if they share the
    // integer.
    BaseActionScriptIndexPropertyChange::DoAction();
    Write(Value());
}

void IndexPropertyChangeScriptBase::OnChanged() {
    // A choice that is linked to no integer shows as off.
    OrvikExtensions::OnChanged(toggles, source_ && source_->Value() == Value());
}

void IndexPropertyChangeScriptBase::Write(int val) {
    if (!source_) return Log::Error(Describe() + " has no property to change");
    source_->Set(val);
}

std::string IndexPropertyChangeScript::NameIn(std::string enumTypeName) const {
    return "index_property_change_" + ToLower(EnumList(std::move(enumTypeName)).GetRawName(value));
}

void IndexPropertyChangeScript_ByBuiltinEnumType::Prepare() {
    // The referenced script may refer back to this one, so nested calls are counted.
    const CycleGuard guard(depth_);
    if (IsPresent(indexPropertyChangeScriptBaseImplementation)) indexPropertyChangeScriptBaseImplementation->Prepare();
}

}  // namespace Orvik

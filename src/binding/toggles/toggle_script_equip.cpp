/*
 * Runs a switch that depends on a stock. Turning it on by a click needs at least `consume` in
 * stock, and Trigger and Check turn it off again when there is less. TakeEquip tells whether the
 * product is to be used, and DoConsume then lowers the stock.
 */
#include "binding/toggles/toggle_script_equip.h"

#include "binding/actions/base_action_script.h"
#include "binding/sources/base_index_property_source.h"
#include "core/audio/short_hand.h"
#include "engine/ui/controls/button.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(ToggleScriptEquip);
ENGINE_REGISTER_METHODS(ToggleScriptEquip, Check);

void ToggleScriptEquip::OnFirstRun() {
    ToggleOff();
    if (IsPresent(btn)) btn->Clicked.Subscribe([this] { OnClick(); }).AddTo(*this);
}

Reactive<int>& ToggleScriptEquip::Property() const { return source->Property(); }

// A missing source counts as not affordable, and the test comes first because Property reads
// through it.
bool ToggleScriptEquip::IsAffordable() const { return IsPresent(source) && Property().Value() >= consume; }

void ToggleScriptEquip::OnClick() {
    ShortHand::LightFeedBack();
    if (!IsAffordable() && actionWhenNotAffordable) actionWhenNotAffordable->StartAction();
    // Switching off is allowed whatever the stock.
    if (CurrentValue()) {
        ToggleOff();
    } else if (IsAffordable()) {
        ToggleOn();
    }
}

void ToggleScriptEquip::Trigger(bool value) {
    // Not `value`: with `reverse` that is true when the switch is off already.
    if (CurrentValue() && !IsAffordable()) return ToggleOff();
    // Reached only if the switch is off or the stock is enough, so the binds do not hear of an
    // equip that is being undone.
    OrvikExtensions::OnChanged(equipedBinds, value);
}

void ToggleScriptEquip::Check() {
    if (!IsAffordable()) ToggleOff();
}

std::optional<Product> ToggleScriptEquip::TakeEquip() const {
    return CurrentValue() && IsAffordable() ? std::optional(equip) : std::nullopt;
}

// Does not compare the stock with `consume` itself; that is left to TakeEquip beforehand.
void ToggleScriptEquip::DoConsume() {
    if (!IsPresent(source)) return;
    Property().Set(Property().Value() - consume);
    if (!boosterName.empty()) BaseGameController().LogUseBooster(boosterName);
}

}  // namespace Orvik

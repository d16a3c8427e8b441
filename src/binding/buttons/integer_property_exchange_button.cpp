/*
 * Trades part of a counter for a product. `OnKernelLoaded` ties the counters to the display and
 * the button to `OnClick`, which either runs `Exchange` or presses the popup button. The display
 * goes by `Valid`, but a click goes by the custom condition and `IsAffordable`.
 */
#include "binding/buttons/integer_property_exchange_button.h"

#include "binding/buttons/base_button.h"
#include "binding/sources/index_property_source_retriever.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "engine/ui/controls/button.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(IntegerPropertyExchangeButton);

// A counter equal to `spend` is enough: with `spend` 3, a counter of 3 pays and 2 does not. A
// missing source counts as not affordable, which lets `Exchange` use `source` unchecked.
bool IntegerPropertyExchangeButton::IsAffordable() const { return source && source->Property().Value() >= spend; }

bool IntegerPropertyExchangeButton::Valid() const {
    return IsAffordable() && (!otherToggleSource || otherToggleSource->Property().Value() > 0);
}

void IntegerPropertyExchangeButton::OnKernelLoaded() {
    if (!IsPresent(source, "the exchange button has no source")) return;
    const auto showValid = [this] { OrvikExtensions::OnChanged(toggles, Valid()); };
    const auto showCount = [this, showValid](int count) {
        OrvikExtensions::OnChanged(bindings, count);
        showValid();
    };
    source->Property().Subscribe(showCount).AddTo(*this);
    // Either counter can change `Valid`, so both lead to the same refresh.
    if (otherToggleSource) otherToggleSource->Property().Subscribe(showValid).AddTo(*this);
    if (IsPresent(button)) button->Clicked.Subscribe([this] { OnClick(); }).AddTo(*this);

    if (customCondition == 0) return;
    // The first check shows the state without waiting for a notice.
    CheckCustomCondition();
    SubjectController::NotifyCustomGameCondition().Subscribe([this] { CheckCustomCondition(); }).AddTo(*this);
}

void IntegerPropertyExchangeButton::CheckCustomCondition() {
    OrvikExtensions::OnChanged(customConditionBinding, BaseGameController().GetCustomCondition(customCondition));
}

void IntegerPropertyExchangeButton::OnClick() {
    // The condition is asked again at the click instead of relying on the state last shown. A
    // refusal comes before the sound, so such a tap is silent.
    if (customCondition != 0 && !BaseGameController().GetCustomCondition(customCondition)) return;
    ShortHand::PlaySound(BaseButton::kClickSound);
    if (IsAffordable()) return Exchange();
    if (showPopupButton) showPopupButton->OnClick();
}

void IntegerPropertyExchangeButton::Exchange() {
    Reactive<int>& counter = source->Property();
    // The price is taken before the product is claimed: with a counter of 5 and `spend` 3, it is
    // set to 2 and then `Claim` runs.
    counter.Set(counter.Value() - spend);
    PlayerData().Claim(return_);
    SubjectController::OnExchanged().Publish(true);
    if (!boosterName.empty()) BaseGameController().LogUseBooster(boosterName);
}

}  // namespace Orvik

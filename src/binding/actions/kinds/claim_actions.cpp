/*
 * Gives products to the player, either straight through PlayerData or as a reward request that
 * ScreenRoot shows. ActionClaimProduct builds such a request around a trade whose price is free,
 * and both its own DoAction path and a product handed in from outside end in the same start. The
 * other claiming scripts skip the request, while ActionScriptMultiple only changes rewards held by
 * other scripts.
 */
#include "binding/actions/kinds/claim_actions.h"

#include "binding/indexes/reward_bindings.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/trade.h"
#include "economy/rewards/claim_scripts.h"
#include "economy/rewards/reward_view.h"
#include "economy/rewards/show_reward_input.h"
#include "engine/ui/controls/button.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(ActionClaimProduct, ActionScriptAddProduct, ActionScriptClaimEquipProduct, ActionScriptMultiple);
ENGINE_REGISTER_METHODS(ActionScriptClaimEquipProduct, EquipSwitch);

void ActionClaimProduct::StartAction() {
    // The start that takes a product does not look at safe, so a script that hands one over still
    // gets it paid out.
    if (!safe) BaseActionScriptProduct::StartAction();
}

void ActionClaimProduct::StartAction(const Orvik::Product& product) {
    // The base passes the product on to others and shows it in rewards before this script makes
    // its own request.
    BaseActionScriptProduct::StartAction(product);
    const auto trade = std::make_shared<Trade>(Product::Free(), product);
    const auto request = std::make_shared<ShowRewardInput>(trade, rewardTypeFlag, /*byAds=*/true);
    // Without the flag the request gets no custom script, even if customClaimScript is set.
    if (HasFlag(rewardTypeFlag, RewardTypeFlag::CustomClaimScript)) request->CustomClaimScript = customClaimScript;
    request->closeCurrentPopup = closeCurrentPopupOnRewarded;
    ScreenRoot().ShowReward(request);
}

void ActionScriptAddProduct::Register() {
    BaseActionScript::Register();
    if (rewardBindings && !products.empty()) rewardBindings->SetData(products.front());
}

void ActionScriptAddProduct::DoAction() {
    BaseActionScript::DoAction();
    // The callback reads products through this when the delay ends, so changes made during the
    // delay count.
    After(delay, [this] { PlayerData().Claim(products); });
}

void ActionScriptClaimEquipProduct::Register() {
    BaseActionScriptInput::Register();
    ForEachPresent(equipButton,
                   [this](Button& button) { button.Clicked.Subscribe([this] { EquipSwitch(); }).AddTo(*this); });
}

void ActionScriptClaimEquipProduct::OnEnable() {
    BaseActionScriptInput::OnEnable();
    // Nothing here records that the product was claimed, so each call of OnEnable claims again.
    if (autoClaimOnEnable) Claim();
}

void ActionScriptClaimEquipProduct::DoAction() {
    BaseActionScriptInput::DoAction();
    Claim();
}

void ActionScriptClaimEquipProduct::Claim() {
    if (IsPresent(input)) PlayerData().Claim(input->Product());
}

void ActionScriptClaimEquipProduct::EquipSwitch() {
    if (IsPresent(input)) {
        const Product product = input->Product();
        // Only an EquipData product is switched: its index picks the entry in equipData, and its
        // parameter tells that entry what to switch.
        if (product.quantity == Quantity::EquipData) PlayerData().equipData.at(product.index).Switch(product.parameter);
    }
    // These start in any case, also without an input or with a product of another kind.
    BaseActionScriptListExtensions::StartAction(afterEquipActions);
}

void ActionScriptMultiple::DoAction() {
    BaseActionScript::DoAction();
    ForEachPresent(scripts, [this](IndexBindingScriptGetRewardsBase& script) { script.Multiple(multipleValue); });
}

}  // namespace Orvik

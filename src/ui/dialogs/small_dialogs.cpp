/*
 * Fills a few small dialogs with the caller's data, pushing it into bindings, images and labels
 * once the dialog is shown. The reward dialog also holds its product until the button is clicked,
 * then claims it and closes.
 */
#include "ui/dialogs/small_dialogs.h"

#include "binding/actions/input_action_scripts.h"
#include "binding/core/index_binding_script.h"
#include "core/audio/short_hand.h"
#include "core/kernel/kernel.h"
#include "core/saves/reactive_player_data.h"
#include "core/settings/graphic_asset_database.h"
#include "economy/rewards/reward_view.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

ENGINE_REGISTER(DialogNavigate, DialogQuantityPreview, DialogReward, DialogOutOfMove);

DialogNavigate& DialogNavigate::ShowNavigate(int keyEnum) {
    Show();
    OrvikExtensions::OnChanged(bindings, keyEnum);
    return *this;
}

void DialogQuantityPreview::Show(Quantity quantity, int index) {
    Show();
    if (rewardView) rewardView->SetImage(quantity, index);
    if (!IsPresent(txtDescription, "the preview has no description label")) return;
    txtDescription->text = Require(Kernel::GetDatabase<GraphicAssetDatabase>()).GetPreviewDescription(quantity, index);
}

void DialogReward::Register() {
    BaseDialog::Register();
    if (IsPresent(takeButton)) takeButton->Clicked.Subscribe([this] { Take(); }).AddTo(*this);
}

void DialogReward::Show(const Product& product) {
    Show();
    // One product is held at a time, so showing another before the first is taken replaces it.
    product_ = product;
    OrvikExtensions::OnChanged(amountBindings, product.amount);
    BaseActionScriptListExtensions::StartAction(productBindings, product);
}

void DialogReward::Take() {
    ShortHand::PlaySound(soundClick);
    // The product is removed before the claim, so a second click finds none: it plays the sound
    // and closes, but grants nothing.
    if (const auto product = std::exchange(product_, std::nullopt)) PlayerData().Claim(*product);
    Close();
}

}  // namespace Orvik

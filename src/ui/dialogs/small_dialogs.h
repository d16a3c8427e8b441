#pragma once

#include "ui/dialogs/base_dialog.h"

namespace Engine {
class Label;
}

namespace Orvik {

class BaseActionScriptProduct;
class IndexBindingScriptBase;
class RewardView;

/// Points the player to a feature.
class DialogNavigate : public BaseDialog {
public:
    std::vector<Ref<IndexBindingScriptBase>> bindings;

    /// The key is of the game's `NavigateDialogEnum`.
    DialogNavigate& ShowNavigate(int keyEnum);

    ENGINE_TYPE(DialogNavigate, BaseDialog, (bindings))
};

/// Explains a kind of reward.
class DialogQuantityPreview : public BaseDialog {
public:
    Ref<RewardView> rewardView;
    Ref<Label> txtDescription;

    using BaseDialog::Show;
    void Show(const Product& product) { Show(product.quantity, product.index); }
    void Show(Quantity quantity, int index);

    ENGINE_TYPE(DialogQuantityPreview, BaseDialog, (rewardView, txtDescription))
};

/// Shows one product, which its button claims.
class DialogReward : public BaseDialog {
public:
    int soundClick = 0;
    std::vector<Ref<BaseActionScriptProduct>> productBindings;
    std::vector<Ref<IndexBindingScriptBase>> amountBindings;
    Ref<Button> takeButton;

    using BaseDialog::Show;
    void Show(const Product& product);

protected:
    void Register() override;

private:
    void Take();

    /// Gone once taken, so that reopening the dialog does not give it again.
    std::optional<Product> product_;

    ENGINE_TYPE(DialogReward, BaseDialog, (soundClick, productBindings, amountBindings, takeButton))
};

class DialogOutOfMove : public BaseDialog {
    ENGINE_TYPE(DialogOutOfMove, BaseDialog, ())
};

}  // namespace Orvik

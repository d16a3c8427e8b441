#pragma once

#include "binding/actions/input_action_scripts.h"
#include "engine/render/sprite.h"

namespace Engine {
class Image;
}

/// Actions that look at a product without giving it.

namespace Orvik {

class BindingToStringTextChange;
class ProductSpriteDatabase;

struct QuantityAction {
    Quantity quantity = Quantity::Gold;
    ActionScripts actions;
    /// These are handed the product.
    ActionScripts productActions;

    ENGINE_RECORD(QuantityAction, (quantity, actions, productActions))
};

/// Chooses what to start by the kind of its own product.
class ActionHandlerProductQuantity : public BaseActionScriptProduct {
public:
    ActionScripts defaultActions;
    ActionScripts defaultProductActions;
    std::vector<QuantityAction> quantityHandler;

    void DoAction() override;

private:
    int depth_ = 0;

    ENGINE_TYPE(ActionHandlerProductQuantity, BaseActionScriptProduct,
                (defaultActions, defaultProductActions, quantityHandler))
};

/// Shows a product's picture and name.
class ActionScriptUpdateProductSprite : public BaseActionScriptProduct {
public:
    std::vector<Ref<Image>> images;
    std::vector<Ref<BindingToStringTextChange>> texts;
    /// The host's when null.
    std::shared_ptr<ProductSpriteDatabase> database;
    bool includeParameter = false;
    Sprite spriteWhenOutRange;
    std::string textWhenOutRange;

    using BaseActionScriptProduct::StartAction;
    void StartAction(const Orvik::Product& product) override;

    ENGINE_TYPE(ActionScriptUpdateProductSprite, BaseActionScriptProduct,
                (images, texts, database, includeParameter, spriteWhenOutRange, textWhenOutRange))
};

}  // namespace Orvik

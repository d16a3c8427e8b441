#pragma once

#include "binding/actions/input_action_scripts.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"

/// The actions that are handed a product and push it into small views.

namespace Engine {
class Image;
class Label;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

class BindingToStringTextChange;
class ProductSpriteDatabase;

/// Switches toggles by whether the product is one that its kind looks for.
class BaseProductBindingToggle : public BaseActionScriptProduct {
public:
    bool setActiveThis = false;
    bool reverse = false;
    Toggles toggles;

    using BaseActionScriptProduct::StartAction;
    void StartAction(const Orvik::Product& product) override;
    virtual void DoToggle(bool finalToggle);

protected:
    virtual bool Matches(const Orvik::Product& product) const = 0;

    ENGINE_TYPE(BaseProductBindingToggle, BaseActionScriptProduct, (setActiveThis, reverse, toggles))
};

class ProductBindingQuantity : public BaseProductBindingToggle {
public:
    std::vector<Quantity> quantities;

protected:
    bool Matches(const Orvik::Product& product) const override;

    ENGINE_TYPE(ProductBindingQuantity, BaseProductBindingToggle, (quantities))
};

class ProductBindingIndexList : public BaseProductBindingToggle {
public:
    Quantity quantity = Quantity::Gold;
    std::vector<int> indexes;

protected:
    bool Matches(const Orvik::Product& product) const override;

    ENGINE_TYPE(ProductBindingIndexList, BaseProductBindingToggle, (quantity, indexes))
};

/// Pushes the position in `correspond` of the first entry with the product's kind and index, or -1.
class ProductBindingToIndex : public BaseActionScriptProduct {
public:
    /// Nodes with an `ISetIndex`, which is looked up once.
    std::vector<Ref<Node>> setIndexScripts;
    IndexBindings indexBindingScripts;
    std::vector<Orvik::Product> correspond;

    using BaseActionScriptProduct::StartAction;
    void StartAction(const Orvik::Product& product) override;

protected:
    void Register() override;
    void PushPosition(const Orvik::Product& product, int whenMissing);

private:
    std::vector<Ref<Component>> setIndexScripts_;

    ENGINE_TYPE(ProductBindingToIndex, BaseActionScriptProduct, (setIndexScripts, indexBindingScripts, correspond))
};

/// The same, but it passes the product to nobody, and one that is not listed is 0.
class ProductBindingToIndex_Legacy : public ProductBindingToIndex {
public:
    using ProductBindingToIndex::StartAction;
    void StartAction(const Orvik::Product& product) override { PushPosition(product, 0); }

    ENGINE_TYPE(ProductBindingToIndex_Legacy, ProductBindingToIndex, ())
};

/// Shows the picture and the name that a database has for the product. For one that it lacks they stay as they are.
class ProductBindingView : public BaseActionScriptProduct {
public:
    /// The host's, unless set.
    std::shared_ptr<ProductSpriteDatabase> database;
    Ref<SpriteRenderer> target;
    std::vector<Ref<SpriteRenderer>> srTargets;
    Ref<Image> target2;
    std::vector<Ref<Image>> imgTargets;
    Ref<Label> text;
    std::vector<Ref<BindingToStringTextChange>> textBinds;
    /// Pushed the entry's position in the database.
    IndexBindings indexBinds;
    IndexBindings parameterBinds;
    IndexBindings parameter2Binds;
    bool includeParameter = true;

    using BaseActionScriptProduct::StartAction;
    void StartAction(const Orvik::Product& product) override;

private:
    void ShowEntry(const Orvik::Product& product);

    std::shared_ptr<ProductSpriteDatabase> spriteDatabase_;

    ENGINE_TYPE(ProductBindingView, BaseActionScriptProduct,
                (database, target, srTargets, target2, imgTargets, text, textBinds, indexBinds, parameterBinds,
                 parameter2Binds, includeParameter))
};

/// Takes the product apart into its five numbers.
class ActionScriptProductSplitter : public BaseActionScriptProduct {
public:
    /// With `value2`, only products of the kind `value` are split.
    IntBool quantityCondition;
    ActionScripts updateQuantity;
    ActionScripts updateIndex;
    ActionScripts updateAmount;
    ActionScripts updateParam1;
    ActionScripts updateParam2;
    /// Handed all five, in the order above.
    ActionScripts updateArray;
    IndexBindings bindQuantity;
    IndexBindings bindIndex;
    IndexBindings bindAmount;
    IndexBindings bindParam1;
    IndexBindings bindParam2;

    using BaseActionScriptProduct::StartAction;
    void StartAction(const Orvik::Product& product) override;

    ENGINE_TYPE(ActionScriptProductSplitter, BaseActionScriptProduct,
                (quantityCondition, updateQuantity, updateIndex, updateAmount, updateParam1, updateParam2, updateArray,
                 bindQuantity, bindIndex, bindAmount, bindParam1, bindParam2))
};

}  // namespace Orvik

#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "core/pools/pool_item.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Orvik {

class BaseActionScriptProduct;

/// Shows one product: its picture and its amount.
class RewardView : public PoolItem {
public:
    bool debug = false;
    Ref<Image> image;
    Ref<Label> txtAmount;
    Toggles claimed;
    Ref<Label> otherText;
    /// Opens the dialog that explains the product.
    Ref<Button> previewButton;
    IndexBindings amountBindings;
    std::vector<Ref<BaseActionScriptProduct>> productBindings;
    /// Stands before the amount.
    std::string addText;
    /// Views that mirror this one.
    std::vector<Ref<RewardView>> others;
    bool imageIncludeParameter = false;

    virtual const Orvik::Product& Product() const { return product_; }
    /// Changes only what this view shows.
    virtual void UpdateQuantity(int value);
    virtual void SetData(const Orvik::Product& product, bool isClaimed = false);
    void SetClaimed(bool isClaimed);
    void SetImage(Quantity quantity, int index) { ShowPicture({quantity, 0, index}); }
    /// An editing aid: takes the first label and image below.
    void Reset();

protected:
    void Register() override;

private:
    void ShowPicture(const Orvik::Product& product);
    void ShowAmount();
    void Preview();

    Orvik::Product product_;
    int depth_ = 0;

    ENGINE_TYPE(RewardView, PoolItem,
                (debug, image, txtAmount, claimed, otherText, previewButton, amountBindings, productBindings, addText,
                 others, imageIncludeParameter))
};

using RewardViews = std::vector<Ref<RewardView>>;

/// Every view shows the one product, as not claimed.
void ShowInAll(const RewardViews& views, const Product& product);
/// A view for each product, as far as they go; the views that are left over are hidden.
void ShowOneInEach(const RewardViews& views, const std::vector<Product>& products);

/// A row of an event's rewards.
class RewardViewExtended : public RewardView {
public:
    IndexBindings indexBinds;
    Toggles onReady;
    Ref<Engine::Button> button;

    Ref<Engine::Button> Button() const { return button; }
    int Index() const override { return index_; }
    void SetIndex(int i);
    void SetReady(bool ready) { OrvikExtensions::OnChanged(onReady, ready); }

private:
    int index_ = 0;

    ENGINE_TYPE(RewardViewExtended, RewardView, (indexBinds, onReady, button))
};

/// A view whose product is set in the scene.
class RewardViewProduct : public RewardView {
public:
    Orvik::Product product;
    int testSetData = 0;

    const Orvik::Product& Product() const override { return product; }
    void SetDataItSelf() { SetData(product); }

    ENGINE_TYPE(RewardViewProduct, RewardView, (product, testSetData))
};

}  // namespace Orvik

/*
 * Fills reward views with products and keeps the picture, the amount and the claimed state in
 * step. SetData is the main path: it passes the product on to the mirroring views, starts the
 * bindings, stores a copy in product_ and redraws from that copy. Later changes of the amount and
 * the preview dialog work on the same copy. The free functions spread one product or a list of
 * them over a set of views.
 */
#include "economy/rewards/reward_view.h"

#include "binding/actions/input_action_scripts.h"
#include "core/kernel/kernel.h"
#include "core/settings/graphic_asset_database.h"
#include "economy/products/product_sprite_database.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/scene/cycle_guard.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/dialogs/small_dialogs.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

Sprite PictureOf(const Product& product, bool includeParameter) {
    // The graphic assets take precedence; the product sprites are asked only when there is no such
    // database or it has no picture for this product.
    if (const auto graphics = Kernel::GetDatabase<GraphicAssetDatabase>()) {
        if (Sprite sprite = graphics->GetRewardImage(product)) return sprite;
    }
    const auto sprites = Kernel::GetDatabase<ProductSpriteDatabase>();
    int index = 0;
    const ProductSprite* entry = sprites ? sprites->GetData(product, index, includeParameter) : nullptr;
    // May be null, and ShowPicture assigns it all the same, so the picture of an earlier product
    // does not linger.
    return entry ? entry->sprite : nullptr;
}

}  // namespace

ENGINE_REGISTER(RewardView, RewardViewExtended, RewardViewProduct);
ENGINE_REGISTER_METHODS(RewardView, UpdateQuantity, SetClaimed);
ENGINE_REGISTER_METHODS(RewardViewProduct, SetDataItSelf);

void RewardView::Register() {
    if (previewButton) previewButton->Clicked.Subscribe([this] { Preview(); }).AddTo(*this);
}

void RewardView::Reset() {
    txtAmount = GetComponentInChildren<Label>();
    image = GetComponentInChildren<Image>();
}

void RewardView::SetData(const Orvik::Product& product, bool isClaimed) {
    // The others may lead back to this view, so the nesting is tracked in depth_ for as long as
    // SetData runs.
    const CycleGuard guard(depth_);
    ForEachPresent(others, [&](RewardView& other) { other.SetData(product, isClaimed); });
    BaseActionScriptListExtensions::StartAction(productBindings, product);

    // Stored after the bindings have started, so until here product_ still holds the former
    // product.
    product_ = product;
    SetClaimed(isClaimed);
    ShowPicture(product_);
    ShowAmount();
}

void RewardView::UpdateQuantity(int value) {
    // Neither the mirrors in others nor productBindings hear of this; they change with the next
    // SetData.
    product_.amount = value;
    ShowAmount();
}

void RewardView::SetClaimed(bool isClaimed) { OrvikExtensions::OnChanged(claimed, isClaimed, GetNode()); }

// Takes the product as an argument so that SetImage can show another picture while product_ keeps
// its value.
void RewardView::ShowPicture(const Orvik::Product& product) {
    if (image) image->sprite = PictureOf(product, imageIncludeParameter);
}

void RewardView::ShowAmount() {
    if (txtAmount) txtAmount->text = addText + std::to_string(product_.amount);
    OrvikExtensions::OnChanged(amountBindings, product_.amount);
}

void RewardView::Preview() {
    DialogController& dialogs = *ScreenRoot().dialogController;
    if (dialogs.AnyDialogShow()) return;
    const Ref<DialogQuantityPreview> preview = dialogs.Resolve<DialogQuantityPreview>();
    if (IsPresent(preview, "the scene has no DialogQuantityPreview")) preview->Show(product_);
}

void ShowInAll(const RewardViews& views, const Product& product) {
    ForEachPresent(views, [&](RewardView& view) { view.SetData(product); });
}

void ShowOneInEach(const RewardViews& views, const std::vector<Product>& products) {
    // Hiding comes first, so the views that get no product below simply stay hidden.
    ForEachPresent(views, [](RewardView& view) { view.GetNode().SetActive(false); });
    std::size_t shown = 0;
    ForEachPresent(
        views,
        [&](RewardView& view) {
            // Leaves only the lambda; the loop still visits the remaining views. With five views
            // and three products, the last two end up here.
            if (shown == products.size()) return;
            view.GetNode().SetActive(true);
            view.SetData(products[shown++]);
        },
        "");
    // With two views and three products, shown stops at 2 and the third product is reported but
    // not displayed.
    if (shown < products.size()) Log::Error("there are more products than reward views");
}

void RewardViewExtended::SetIndex(int i) {
    index_ = i;
    OrvikExtensions::OnChanged(indexBinds, i);
}

}  // namespace Orvik

#pragma once

#include "sdk/store/base_purchaser.h"

namespace Orvik {

/// The purchase service of a game on the framework, which sells what the shop database lists.
class OrvikPurchaser : public BasePurchaser {
public:
    /// Posts true when the store has started.
    Subject<bool> trueInitialized;

    const TypeInfo& GetThisType() const override { return TypeOf<BasePurchaser>(); }
    const std::vector<StoreProductDescriptor>& StoreProductDescriptors() const override;
    /// The game controller answers a restore that the player asked for.
    bool RestorePurchase(bool isAuto) override;

protected:
    void OnInitializedSuccessfully() override { trueInitialized.Publish(true); }

    ENGINE_TYPE(OrvikPurchaser, BasePurchaser, ())
};

}  // namespace Orvik

#pragma once

#include "ui/popups/base_popup.h"

namespace Orvik {

class RewardView;

/// Claims products and shows what they gave.
class PopupReceiveReward : public BasePopup {
public:
    std::vector<Ref<RewardView>> rewards;
    /// Above 0, the popup closes by itself after that many seconds of game time.
    float timeClose = 0;

    /// All are claimed, also those for which there is no view.
    void SetReward(const std::vector<Product>& products);

private:
    Subscription closeTimer_;

    ENGINE_TYPE(PopupReceiveReward, BasePopup, (rewards, timeClose))
};

}  // namespace Orvik

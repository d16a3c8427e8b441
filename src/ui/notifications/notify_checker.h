#pragma once

#include "binding/core/toggle_script.h"
#include "core/events/bus_records.h"

namespace Engine {
class Button;
}

namespace Orvik {

class AdsItemView;

/// A badge, which shows its node while something is waiting for the player. The node must start out active.
class NotifyChecker : public BaseFrameworkView {
public:
    /// Neither `AdsRewarded` nor `All`, which raise `std::out_of_range`.
    std::vector<NotifyEnum> notifies;
    /// Badges that this one sums up.
    std::vector<Ref<NotifyChecker>> notifyCheckers;
    std::vector<Ref<AdsItemView>> adsRewardNotifies;
    std::vector<int> adsItemKeys;
    Toggles actives;
    /// Set by any of `visitButtons`. The badge then stays off for this run.
    bool opened = false;
    std::vector<Ref<Button>> visitButtons;
    int testAbc = 0;

    void CheckNotify();
    bool HasNotify() const;
    static bool HasNotify(NotifyEnum kind);
    /// Whether that video item can be watched or claimed.
    static bool HasNotify(int key);
    void SetOpened();
    void Test() const;

protected:
    void Register() override;
    void OnKernelLoaded() override;
    void OnEnable() override { CheckNotify(); }

private:
    mutable int depth_ = 0;

    ENGINE_TYPE(NotifyChecker, BaseFrameworkView,
                (notifies, notifyCheckers, adsRewardNotifies, adsItemKeys, actives, opened, visitButtons, testAbc))
};

}  // namespace Orvik

#pragma once

#include "binding/buttons/base_button.h"
#include "ui/popups/base_popup.h"

namespace Orvik {

class IndexPropertySourceRetrieverMultiple;
class ToggleScriptEquip;
class ValidScriptBase;

/// The play button of the popup in which the player picks boosters before a level.
class DependencyEquipBooster : public BasePopupDependency, public InterstitialOnClick {
public:
    std::vector<Ref<ToggleScriptEquip>> equips;
    Ref<Button> playButton;
    /// An interstitial needs this as well as `showInters`, and shows only over the play screen.
    bool showIntersWhenReplayPlayScreen = true;
    std::vector<int> exceptLevels;
    bool skipAdsFirstTime = true;
    /// Its first model is the energy.
    Ref<IndexPropertySourceRetrieverMultiple> propertyEnergy;
    Ref<BaseBaseActionScript> actionWhenNotEnough;
    /// Any of them lets the player in without energy.
    std::vector<Ref<ValidScriptBase>> forceValidScripts;
    bool handlerAtTransition = false;
    bool retry = false;

    void OnShow() override;
    /// Whether the level may start. Without energy it starts `actionWhenNotEnough`.
    bool Valid();
    /// Pays for the picked boosters, so it is a list and not a sequence that would pay at each reading.
    std::vector<Product> GetEquipped();

protected:
    void OnKernelLoaded() override;

private:
    void OnPlayClick();
    bool WantsInterstitial() const;
    void StartLevel();

    bool firstTime_ = true;

    ENGINE_TYPE(DependencyEquipBooster, BasePopupDependency,
                (equips, playButton, showIntersWhenReplayPlayScreen, showInters, showIntersLog, conditionLevel,
                 exceptLevels, skipAdsFirstTime, propertyEnergy, actionWhenNotEnough, forceValidScripts,
                 handlerAtTransition, retry))
};

}  // namespace Orvik

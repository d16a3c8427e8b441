#pragma once

#include "core/preferences/player_prefs.h"
#include "core/views/kernel_loaded_view.h"

namespace Engine {
class Button;
class Dropdown;
class Label;
}  // namespace Engine

namespace Orvik {

/// Tabbed pages with buttons for the ads, the remote defaults and the preferences. Its coins are its own, and only show
/// that a reward or a purchase has arrived.
class ServicesTestPanel : public KernelLoadedView {
public:
    Ref<Label> textCoin;
    Ref<Label> logText;
    Ref<Node> panelAds;
    std::vector<Ref<Node>> pages;
    PlayerPrefInt coin{"coin"};
    Ref<Button> watchAdsButton;
    Ref<Button> btnBannerShow;
    Ref<Button> btnBannerHide;
    Ref<Button> btnBannerSwitchNative;
    Ref<Button> btnBannerSwitchAdaptive;
    Ref<Button> btnShowInterstitial;
    Ref<Button> btnDeleteAllPref;
    /// The tab of each page.
    std::vector<Ref<Button>> showButtons;
    Ref<Button> btnLogRemote;
    Ref<Dropdown> dropdownRemoteKey;

    void UpdateCoin(int value);
    void GetReward();

protected:
    void OnFirstRun() override;
    void OnKernelLoaded() override;

private:
    void ListRemoteKeys();
    void LogRemoteValue() const;
    void ShowPage(int page) const;
    void WireAds();

    ENGINE_TYPE(ServicesTestPanel, KernelLoadedView,
                (textCoin, logText, panelAds, pages, watchAdsButton, btnBannerShow, btnBannerHide,
                 btnBannerSwitchNative, btnBannerSwitchAdaptive, btnShowInterstitial, btnDeleteAllPref, showButtons,
                 btnLogRemote, dropdownRemoteKey))
};

/// Stands in for a game in a scene that has only the services.
class TestGameManager : public KernelLoadedView {
protected:
    void OnKernelLoaded() override;

    ENGINE_TYPE(TestGameManager, KernelLoadedView, ())
};

}  // namespace Orvik

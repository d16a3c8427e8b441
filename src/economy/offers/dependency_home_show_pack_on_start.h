#pragma once

#include "core/preferences/remote_prefs.h"
#include "ui/popups/base_popup.h"

namespace Orvik {

class PopupPack;

/// The part of `PopupPack` that decides whether it opens on the home screen, and with which pack.
class DependencyHomeShowPackOnStart : public BasePopupDependency {
public:
    /// The levels of `level_show_no_ads_pack` go on for ever by their last step.
    bool loopLastValue = false;
    /// For each return to the home screen.
    PlayerPrefRemoteArrayInt level_show_no_ads_pack{RemoteConfigKey::level_show_no_ads_pack, {1, 5, 10, 15, 30}};
    /// These three are for its first show of the run.
    PlayerPrefRemoteBool show_pack_on_start{"show_pack_on_start", false};
    PlayerPrefRemoteBool prior_no_ads_pack{"prior_no_ads_pack", false};
    PlayerPrefRemoteInt start_level_show_pack_home{"start_level_show_pack_home", 5};

    void OnShow() override {}
    bool ReadyToShow() override;

private:
    bool ChooseAny(PopupPack& popup);
    bool Choose(PopupPack& popup, int key);

    /// By pack key.
    std::map<int, int> levelChosen_;

    ENGINE_TYPE(DependencyHomeShowPackOnStart, BasePopupDependency,
                (loopLastValue, level_show_no_ads_pack, show_pack_on_start, prior_no_ads_pack,
                 start_level_show_pack_home))
};

}  // namespace Orvik

/*
 * Sends the player out of the app, to a link from remote configuration or to the store page. Both
 * ways end in `Open`, which tells the ads manager that the app is being left. The rating case also
 * stores a mark that other code can read through `RateClicked`.
 */
#include "binding/buttons/open_remote_setting_url_button.h"

#include "core/preferences/player_prefs.h"
#include "core/remote/remote_config_helper.h"
#include "engine/device/system.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/records/screen_logs.h"
#include "ui/popups/popup_rate_us.h"

namespace Orvik {
namespace {

constexpr char kRateClicked[] = "rate_clicked";

// The flag is set only when the link was opened; otherwise the player stays in the app and nothing
// is being left.
void Open(const std::string& link) {
    if (System::OpenLink(link)) AdsManager::SetAppLeaving(true);
}

void OpenRemote(RemoteConfigKey key) { Open(RemoteConfigHelper::GetValueString(key)); }

}  // namespace

ENGINE_REGISTER(OpenRemoteSettingUrlButton);

bool OpenRemoteSettingUrlButton::RateClicked() { return PlayerPrefInt(kRateClicked).Value() == 1; }
void OpenRemoteSettingUrlButton::SetRateClicked(bool clicked) { PlayerPrefInt(kRateClicked).SetBoolValue(clicked); }

void OpenRemoteSettingUrlButton::OnClick() {
    BaseButton::OnClick();
    switch (url) {
        case UrlEnum::FanPage: return OpenRemote(RemoteConfigKey::fan_page_url);
        case UrlEnum::Policy: return OpenRemote(RemoteConfigKey::policy_url);
        case UrlEnum::MoreGame: return OpenRemote(RemoteConfigKey::more_game_url);
        case UrlEnum::RateUs:
            // Stored before the store is opened, so the mark stands for the tap and not for a
            // rating known to have been given.
            SetRateClicked(true);
            PopupRateUs::LogRate(Vostrel::ShowRateAction::rate_now);
            // With the package `com.example.game`, the default link ends in `id=com.example.game`.
            return Open(Substitute(storeLink, std::string(System::PackageId())));
    }
}

}  // namespace Orvik

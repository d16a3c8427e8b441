#pragma once

#include "binding/buttons/base_button.h"

namespace Orvik {

ENGINE_ENUM(UrlEnum, FanPage, Policy, RateUs, MoreGame);

/// Opens the app's page in the store, or a link from remote configuration. Only web addresses are opened.
class OpenRemoteSettingUrlButton : public BaseButton {
public:
    UrlEnum url = UrlEnum::FanPage;
    /// `{0}` is the app's package identifier.
    std::string storeLink = "https://play.google.com/store/apps/details?id={0}";

    /// The player has been to the store to give a rating.
    static bool RateClicked();
    static void SetRateClicked(bool clicked);

    void OnClick() override;
    std::string GetName() const override { return "btn_open_url_" + EnumName(url); }

    ENGINE_TYPE(OpenRemoteSettingUrlButton, BaseButton, (url, storeLink))
};

}  // namespace Orvik

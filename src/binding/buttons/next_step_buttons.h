#pragma once

#include "binding/buttons/base_button.h"
#include "core/preferences/remote_prefs.h"
#include "game/flow/game_events.h"

/// The buttons that lead on from a finished level, at times by way of a prompt.

namespace Orvik {

/// Starts the next level. Once in an installation it first asks for a rating, and at listed levels offers no-ads.
class CustomNextGameButton : public BaseButton, public InterstitialOnClick {
public:
    /// The layer of either prompt.
    int rateUsPopupLevel = 0;
    bool popupNoAds = false;
    /// Levels count from 0, and the list goes on at its last interval.
    PlayerPrefRemoteArrayInt level_show_no_ads_pack{RemoteConfigKey::level_show_no_ads_pack, {1, 5, 10, 15, 30}};

    void OnClick() override;
    std::string GetName() const override { return "btn_next_game_popup_rate"; }

private:
    // Each answers whether its popup has come.
    bool AskForRating();
    bool OfferNoAds();
    bool PromptBeforeNextGame(std::string_view popupClass);

    ENGINE_TYPE(CustomNextGameButton, BaseButton,
                (rateUsPopupLevel, showInters, showIntersLog, conditionLevel, popupNoAds, level_show_no_ads_pack))
};

/// Lets remote configuration choose between two game actions.
class GameActionEventByRemoteScript : public BaseFrameworkView {
public:
    PlayerPrefRemoteBool remoteToggle{"next_or_quit", false};
    GameActionEvent whenOn = GameActionEvent::NextGame;
    GameActionEvent whenOff = GameActionEvent::Quit;

    GameActionEvent Action() const { return remoteToggle.Value() ? whenOn : whenOff; }

    ENGINE_TYPE(GameActionEventByRemoteScript, BaseFrameworkView, (remoteToggle, whenOn, whenOff))
};

/// Posts a game action. After the first try at a listed level, it first asks for a rating that has not been given.
class CustomGameActionRateUsButton : public BaseButton, public InterstitialOnClick {
public:
    /// The list goes on at its last interval.
    bool loopLastValue = false;
    PlayerPrefRemoteArrayInt levelActive{"level_rate_us", {1, 5, 10, 15, 30}};
    int rateUsPopupLevel = 0;
    GameActionEvent action = GameActionEvent::Pause;
    Ref<GameActionEventByRemoteScript> overrideAction;

    void OnClick() override;
    std::string GetName() const override { return "btn_custom_next_game"; }

private:
    bool IsTimeToRate() const;
    void PostAction() const;

    ENGINE_TYPE(CustomGameActionRateUsButton, BaseButton,
                (loopLastValue, levelActive, rateUsPopupLevel, showInters, showIntersLog, conditionLevel, action,
                 overrideAction))
};

}  // namespace Orvik

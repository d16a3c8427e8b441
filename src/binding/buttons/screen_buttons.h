#pragma once

#include "binding/buttons/base_button.h"
#include "ui/popups/popup_enums.h"
#include "ui/screens/screen_enums.h"

namespace Orvik {

class BaseScreen;
class PlayerPrefInt;

ENGINE_ENUM(SetPreShowPopup, No, ByEnum, ByName);

class ButtonChangeScreen : public BaseButton, public InterstitialOnClick {
public:
    ScreenEnum key = ScreenEnum::Home;
    std::string screenClassName;
    bool transition = true;
    bool clearGame = false;
    /// This many visits bring no interstitial. All buttons with the same `key` count together, across runs.
    int visitCondition = 0;
    /// The popup that the screen opens first.
    SetPreShowPopup setPreShowPopup = SetPreShowPopup::No;
    InScreenPopupEnum popupEnum = InScreenPopupEnum::Pause;
    std::string popupName;

    void OnClick() override;
    virtual void OnClickHandler() { Show(); }
    Ref<BaseScreen> Show();
    std::string GetName() const override;

private:
    PlayerPrefInt Visits() const;

    ENGINE_TYPE(ButtonChangeScreen, BaseButton,
                (key, screenClassName, transition, clearGame, showInters, showIntersLog, conditionLevel, visitCondition,
                 setPreShowPopup, popupEnum, popupName))
};

/// The way back from a screen that may be lying in a `PopupScreen`, which it then only closes.
class ButtonChangeScreenForPopupScreen : public ButtonChangeScreen {
public:
    void OnClickHandler() override;

    ENGINE_TYPE(ButtonChangeScreenForPopupScreen, ButtonChangeScreen, ())
};

}  // namespace Orvik

/*
 * Gives each kind of popup a type of its own, so that it can be told apart by class. Two of them
 * add behaviour by overriding a step of the base popup; the other popups are empty and differ only
 * in type. A new popup of the empty sort needs a class here and its name in the registration list
 * of the source file. The last two classes are no popups themselves, but are registered in the
 * same list.
 */
#pragma once

#include "ui/popups/base_popup.h"

namespace Orvik {

/// Counts as activity, so that no idle hint greets the player's return.
class PopupPause : public BasePopup {
public:
    void OnShowHandler(WhenPopupClose whenClose) override;

    ENGINE_TYPE(PopupPause, BasePopup, ())
};

/// Shows the content that its parameter's first integer picks.
class PopupCustomByIndex : public BasePopup {
public:
    // They all receive the same number: a parameter whose `intValue` is 2 pushes 2 to each of
    // them.
    std::vector<Ref<IndexBindingScriptBase>> bindings;

    void SetParameter(const std::optional<CustomParameter>& parameter) override;

    // `bindings` is named here because it is a field of this class. The popups below have none of
    // their own, hence their empty lists.
    ENGINE_TYPE(PopupCustomByIndex, BasePopup, (bindings))
};

// The rest get all their content from the scene. The class is what the popup manager finds them by.

class PopupSetting : public BasePopup {
    ENGINE_TYPE(PopupSetting, BasePopup, ())
};

class PopupPolicy : public BasePopup {
    ENGINE_TYPE(PopupPolicy, BasePopup, ())
};

class PopupSkin : public BasePopup {
    ENGINE_TYPE(PopupSkin, BasePopup, ())
};

class PopupSpin : public BasePopup {
    ENGINE_TYPE(PopupSpin, BasePopup, ())
};

class PopupOpenBox : public BasePopup {
    ENGINE_TYPE(PopupOpenBox, BasePopup, ())
};

class PopupThankYouRateUs : public BasePopup {
    ENGINE_TYPE(PopupThankYouRateUs, BasePopup, ())
};

class PopupVip : public BasePopup {
    ENGINE_TYPE(PopupVip, BasePopup, ())
};

class PopupQuest : public BasePopup {
    ENGINE_TYPE(PopupQuest, BasePopup, ())
};

class PopupStartLevel : public BasePopup {
    ENGINE_TYPE(PopupStartLevel, BasePopup, ())
};

class PopupQuitGame : public BasePopup {
    ENGINE_TYPE(PopupQuitGame, BasePopup, ())
};

class PopupNoAds : public BasePopup {
    ENGINE_TYPE(PopupNoAds, BasePopup, ())
};

class PopupChallenger : public BasePopup {
    ENGINE_TYPE(PopupChallenger, BasePopup, ())
};

class PopupInform : public BasePopup {
    ENGINE_TYPE(PopupInform, BasePopup, ())
};

class PopupCongratulation : public BasePopup {
    ENGINE_TYPE(PopupCongratulation, BasePopup, ())
};

// A sibling of `PopupCongratulation` and not a subclass, so neither can stand in for the other
// where a type is asked for. The same goes for `PopupContinue2` and `PopupGameOver_MiniMode`.
class PopupCongratulation2 : public BasePopup {
    ENGINE_TYPE(PopupCongratulation2, BasePopup, ())
};

class PopupContinue : public BasePopup {
    ENGINE_TYPE(PopupContinue, BasePopup, ())
};

class PopupContinue2 : public BasePopup {
    ENGINE_TYPE(PopupContinue2, BasePopup, ())
};

class PopupEvent : public BasePopup {
    ENGINE_TYPE(PopupEvent, BasePopup, ())
};

class PopupNewBest : public BasePopup {
    ENGINE_TYPE(PopupNewBest, BasePopup, ())
};

class PopupOutOfMove : public BasePopup {
    ENGINE_TYPE(PopupOutOfMove, BasePopup, ())
};

class PopupRevival : public BasePopup {
    ENGINE_TYPE(PopupRevival, BasePopup, ())
};

class PopupStartFrom : public BasePopup {
    ENGINE_TYPE(PopupStartFrom, BasePopup, ())
};

class PopupGameOver : public BasePopup {
    ENGINE_TYPE(PopupGameOver, BasePopup, ())
};

class PopupGameOver_MiniMode : public BasePopup {
    ENGINE_TYPE(PopupGameOver_MiniMode, BasePopup, ())
};

class PopupComingSoon : public BasePopup {
    ENGINE_TYPE(PopupComingSoon, BasePopup, ())
};

class DependencyPopupNewBest : public BasePopupDependency {
public:
    // Deliberately empty: showing needs no work from this class beyond its being there.
    void OnShow() override {}

    ENGINE_TYPE(DependencyPopupNewBest, BasePopupDependency, ())
};

// A plain component. It does not derive from `BasePopup`, so it has no show or parameter steps.
class PopupSkinChange : public Component {
    ENGINE_TYPE(PopupSkinChange, Component, ())
};

}  // namespace Orvik

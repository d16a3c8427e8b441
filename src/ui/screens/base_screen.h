#pragma once

#include "binding/triggers/activator.h"
#include "ui/popups/popup_enums.h"
#include "ui/screens/screen_dependency.h"
#include "ui/screens/screen_enums.h"

namespace Engine {
class GraphicRaycaster;
}

namespace Orvik {

class BaseBaseActionScript;
class BaseChecker;
class BaseCheckScript;
class BasePopup;
class BaseRxAnimator;
class ButtonOpenOffer;
class CanvasScalerByResolution;
class GenericQuestItemView;
class IndexBindingScriptBase;
class LocationManager;
class ShopItemView;
class ToggleScript;

/// A full-size page of the interface, which the `ScreenRoot` shows and hides.
///
/// Once it has appeared it runs the after-show walk: the checks of `showOrders` in turn, until one opens something.
class BaseScreen : public BaseFrameworkView {
public:
    ENGINE_NESTED_ENUM(ShowOrder, CustomScript, Subscription, Offer, Base, Navigation, Popup, Quest, BaseNavi);

    CanvasRenderModeChange renderModeChange = CanvasRenderModeChange::Default;
    Ref<GraphicRaycaster> graphicRaycaster;
    std::vector<Ref<BaseRxAnimator>> anims;
    std::vector<Ref<BaseRxAnimator>> animsResetOnShow;
    std::vector<Ref<IndexBindingScriptBase>> bindCurrentLevelOnShow;
    Activator activator;
    /// What reacts to a popup over the screen.
    std::vector<Ref<BaseRxAnimator>> popupDisplayAnims;
    bool popupAnimsShowInstant = false;
    Ref<LocationManager> locationManager;
    /// These show or hide themselves at every show, and after a purchase in the store.
    std::vector<Ref<ButtonOpenOffer>> offerButtons;
    std::vector<Ref<ShopItemView>> checkInStocks;
    std::vector<Ref<BaseScreenDependency>> dependencies;
    std::vector<Ref<ToggleScript>> onActives;
    std::vector<Ref<BaseChecker>> checkers;
    /// Started by this screen's own `Show` only.
    std::vector<Ref<BaseBaseActionScript>> onShowScript;
    std::vector<Ref<BaseBaseActionScript>> beforeShowActions;
    std::vector<Ref<BaseCheckScript>> customCheckShow;
    std::vector<InScreenPopupEnum> checkShowPopups;
    /// The walk claims the first of these that is complete.
    std::vector<Ref<GenericQuestItemView>> checkQuest;
    std::string screenName;
    bool topBar = false;
    std::vector<ShowOrder> showOrders{ShowOrder::Navigation, ShowOrder::CustomScript, ShowOrder::Subscription,
                                      ShowOrder::Offer,      ShowOrder::Base,         ShowOrder::Popup,
                                      ShowOrder::Quest,      ShowOrder::BaseNavi};
    /// The screen keeps its parent while it is hidden.
    bool ignoreRelease = false;

    /// Opens the after-show walk, which stays shut until loading has finished.
    static bool& IsInitialized();

    /// `screenName`, or the class's name in lower case.
    std::string ScreenName() const;
    Ref<LocationManager> GetLocationManager() const { return locationManager; }
    CanvasRenderModeChange RenderModeChange() const { return renderModeChange; }
    bool TopBar() const { return topBar; }
    bool IgnoreRelease() const { return ignoreRelease; }
    int ShowTimes() const { return showTimes_; }

    void Show(bool transition);
    /// The popup that the walk of the next show opens before anything else.
    void SetPreShowPopup(int inScreenPopupEnum);
    void SetPreShowPopup(std::string_view popupName);
    void TurnGraphicRaycast(bool value);
    void TurnCanvas(bool isOn);
    void CheckShowOfferButtonAndInStock();

    template <class T>
    Ref<T> ResolveDependency() const {
        return FirstDependency<T>(dependencies);
    }

    virtual void OnHideHandler();
    virtual void OnShowHandler();
    virtual void ShowSomeThing() { GetSomeThingShow(); }
    /// The after-show walk. True when it has opened something.
    virtual bool GetSomeThingShow();
    /// Two of its steps.
    bool CheckPopups();
    bool CheckShowQuest();
    virtual void OnPopupShow();
    virtual void InvokeActionBeforeShow();
    /// Takes the screen from its parent. It is hidden too when `activeState` is true.
    virtual void Release(bool activeState);
    void Aquired(Node& parent, bool setFirstSibling, bool setActive);

protected:
    void Register() override;
    void OnKernelLoaded() override;

    // The steps of the walk.
    bool CheckPreShowPopup();
    bool CheckCustomScripts();
    bool CheckGuide();
    bool CheckNavigationDialog();

private:
    bool TakeStep(ShowOrder step);
    void LogScreen() const;

    Ref<CanvasScalerByResolution> canvasScalerByResolution_;
    Ref<BasePopup> preShowPopup_;
    int showTimes_ = 0;

    ENGINE_TYPE(BaseScreen, BaseFrameworkView,
                (renderModeChange, graphicRaycaster, anims, animsResetOnShow, bindCurrentLevelOnShow, activator,
                 popupDisplayAnims, popupAnimsShowInstant, locationManager, offerButtons, checkInStocks, dependencies,
                 onActives, checkers, onShowScript, beforeShowActions, customCheckShow, checkShowPopups, checkQuest,
                 screenName, topBar, showOrders, ignoreRelease))
};

}  // namespace Orvik

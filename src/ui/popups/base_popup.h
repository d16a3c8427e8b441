#pragma once

#include "foundation/grid/point_parameter.h"
#include "foundation/records/value_records.h"
#include "ui/popups/popup_enums.h"
#include "ui/screens/screen_dependency.h"

namespace Engine {
class Button;
class GraphicRaycaster;
}  // namespace Engine

namespace Orvik {

class BaseAdsRewardButton;
class BaseBaseActionScript;
class BaseChecker;
class BasePopup;
class BaseRxAnimator;
class IndexBindingScriptBase;
class LocationManager;
class PopupManager;
class ToggleScript;

/// A pluggable part of a popup.
class BasePopupDependency : public BaseScreenDependency {
public:
    Ref<BasePopup> ParentPopup;

    void SetParent(Ref<BasePopup> popup) { ParentPopup = std::move(popup); }
    /// A vote that the popup should open by itself after a screen has appeared.
    virtual bool ReadyToShow() { return false; }

    ENGINE_TYPE(BasePopupDependency, BaseScreenDependency, (ParentPopup))
};

/// An overlay on one of the `PopupManager`'s layers. Between shows it is hidden and has no parent.
class BasePopup : public BaseFrameworkView {
public:
    int testShow = 0;
    Ref<Orvik::LocationManager> locationManager;
    /// Over the play screen, the close button asks the game to resume.
    bool resumeIfPlayScreen = false;
    bool nativeAds = false;
    Ref<Button> close;
    bool hasTopBar = false;
    /// With `log`, showing and closing are reported as steps on the way to this button's video.
    Ref<BaseAdsRewardButton> adsToLog;
    bool log = false;
    std::vector<Ref<BaseBaseActionScript>> onShowScripts;
    std::vector<Ref<BaseBaseActionScript>> onCloseScripts;
    std::vector<Ref<BaseRxAnimator>> animators;
    std::vector<Ref<BaseRxAnimator>> unWaitAnimators;
    std::vector<Ref<ToggleScript>> activeOnShow;
    std::vector<Ref<BaseChecker>> checkers;
    std::vector<Ref<BasePopupDependency>> dependencies;
    std::vector<Ref<BaseScreenDependency>> screenDependencies;
    /// With `value` on, game time stands still while the popup is on the lowest layer.
    BoolBool stopTime;
    bool skipLog = false;
    Ref<GraphicRaycaster> graphicRaycaster;
    std::string popupName;
    bool pauseMusic = false;
    std::vector<Ref<IndexBindingScriptBase>> bindParameter0;
    std::vector<Ref<IndexBindingScriptBase>> bindParameter1;
    std::vector<Ref<IndexBindingScriptBase>> bindParameter2;
    bool closeInstant = false;
    /// The layer's blockers stay off.
    bool ignoreBg = false;

    /// The layer that it was last placed on.
    int Level() const { return level_; }
    /// On a layer, and not closing.
    bool IsShowing() const;
    /// Showing, and the one that `Close` would close.
    bool IsOnTop() const;
    bool IsClosing() const { return closing_ != nullptr; }
    /// `popupName`, or the class's name in lower case.
    std::string PopupName() const;
    Ref<Orvik::LocationManager> LocationManager() const { return locationManager; }
    bool SkipLog() const { return skipLog; }
    bool PauseMusic() const { return pauseMusic; }
    bool HasTopBar() const { return hasTopBar; }
    bool IsReadyToShow();

    /// On the lowest layer.
    void Show();
    /// Both close the top popup, which need not be this one.
    virtual void Close();
    void Close(Action afterClose);
    /// Closes this popup and no other, so a timer may call it. `afterClose` runs even if it has gone already.
    void CloseThis(Action afterClose = {});
    /// Runs on the frame after the next close. A show forgets it.
    void SetActionWhenClose(Action action) { onClose_ = std::move(action); }
    void TurnGraphicRaycast(bool isOn);
    void Deactivate() { GetNode().SetActive(false); }
    /// An editing aid: takes the animators of the direct children.
    void Load();

    /// The first part of exactly that class.
    template <class T>
    Ref<T> ResolveDependency() const {
        return DependencyOfClass(TypeOf<T>()).template As<T>();
    }
    template <class T>
    Ref<T> ResolveDependencyAssignFrom() const {
        return FirstDependency<T>(dependencies);
    }

    /// A popup that has nothing to show is refused.
    virtual bool HasContent() const { return true; }
    virtual void SetParameter(const std::optional<CustomParameter>& parameter);
    virtual void HandlerCloseClick();
    /// Runs before the popup is placed, while it is still hidden.
    virtual void OnShowHandler(WhenPopupClose whenClose);
    /// Runs once for each close, but not when a change of screen clears the popups.
    virtual void CloseHandler();
    virtual Completion ObservableAnim_In(int level, bool ignoreToggle);
    virtual void AfterIn(int /*level*/) {}
    virtual Completion ObservableAnim_Out(int level, bool closeUIblock);
    virtual void AfterOut(int level, bool closeUIblock) { LeaveLayer(level, closeUIblock); }
    void CloseInstantThis(int level, bool closeUIblock);

protected:
    void Register() override;
    /// Tells analytics that `Close` was called.
    virtual void LogClose();

private:
    friend class PopupManager;

    /// One close, from its request to its end.
    struct Closing {
        Subject<> ended;
        Subscription animation;
        bool inHandler = false;
    };

    static PopupManager& Manager();
    Ref<BasePopupDependency> DependencyOfClass(const TypeInfo& type) const;

    Completion BeginClosing(bool closeUiBlock);
    void FinishClosing();
    void CloseNow();
    void EndClosing(const std::shared_ptr<Closing>& closing);
    void VacateLayer(int level, bool closeUiBlock);
    void LeaveLayer(int level, bool closeUiBlock);
    void FollowCloseRule();
    bool GovernsTime() const;
    void ResumeTime();

    int level_ = 0;
    WhenPopupClose whenClose_ = WhenPopupClose::Close;
    Action onClose_;
    bool onShowed_ = false;
    std::shared_ptr<Closing> closing_;

    ENGINE_TYPE(BasePopup, BaseFrameworkView,
                (testShow, locationManager, resumeIfPlayScreen, nativeAds, close, hasTopBar, adsToLog, log,
                 onShowScripts, onCloseScripts, animators, unWaitAnimators, activeOnShow, checkers, dependencies,
                 screenDependencies, stopTime, skipLog, graphicRaycaster, popupName, pauseMusic, bindParameter0,
                 bindParameter1, bindParameter2, closeInstant, ignoreBg))
};

}  // namespace Orvik

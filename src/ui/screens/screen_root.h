#pragma once

#include "binding/triggers/activator.h"
#include "core/views/base_framework_view.h"
#include "engine/ui/canvas.h"
#include "ui/class_registry.h"
#include "ui/screens/screen_enums.h"

namespace Engine {
class Camera;
class EventSystem;
}  // namespace Engine

namespace Orvik {

class BaseFocusLocation;
class BaseRxAnimator;
class BaseScreen;
class CanvasScalerByResolution;
class DialogController;
class FocusUI;
class LoadingScreen;
class LocationManager;
class NavigationManager;
class PlayScreen;
class PopMessageParent;
class PopupManager;
class ToggleScript;
class TutorialController;
struct ShowRewardInput;
enum class LocationEnum : int;

/// One step of `ScreenRoot::LoadingAssets`.
struct AssetLoadingAction {
    float Time = 0;
    Engine::Action Action;
};

/// The screen host. It shows one screen at a time, at once or behind a cover, and leads from loading to the first one.
class ScreenRoot : public BaseFrameworkView {
public:
    Ref<Canvas> canvas;
    Ref<CanvasScaler> canvasScaler;
    Ref<Camera> playerCam;
    /// Used when the app starts without the intro scene.
    Ref<LoadingScreen> loadingScreen;
    Ref<PlayScreen> playScreen;
    Ref<NavigationManager> navigationManager;
    Ref<FocusUI> focusUi;
    Ref<PopupManager> popupManager;
    Ref<DialogController> dialogController;
    Ref<TutorialController> tutorialController;
    std::vector<Ref<BaseScreen>> screens;
    Ref<BaseScreen> startScreen;
    Ref<PopMessageParent> popMessageParent;
    /// Its in animation covers the interface, and its out animation uncovers it.
    Ref<BaseRxAnimator> screenTransition;
    std::vector<Ref<ToggleScript>> topBar;
    std::vector<IntActionScript> actionLinks;
    Activator onSceneStartLoading;
    Activator onSceneFinishLoading;
    Ref<EventSystem> eventSystem;
    bool isPlayScreen = false;
    bool deleteLoadingScreen = false;
    RenderMode defaultRenderMode = RenderMode::Camera;

    // Start-up

    static bool& LoadFromIntroScene();
    /// Fires once in a run.
    static Subject<bool>& LoadingScreenLoaded();
    static void OnFinishScreenLoading();
    void Setup();
    void OnSceneStartLoading() { onSceneStartLoading.OnActivate(); }
    void OnSceneFinishLoading() { onSceneFinishLoading.OnActivate(); }
    void LoadingAssets(std::vector<AssetLoadingAction> actions);

    // Screens. A null one is logged, and changes nothing.

    void Register(BaseScreen& screen);
    /// The screen of exactly that class. Raises `std::out_of_range` when there is none.
    template <class T>
    Ref<T> Resolve() const {
        return ScreenOfClass(TypeOf<T>()).template As<T>();
    }
    Ref<BaseScreen> Resolve(int screenEnum) const;
    /// By class name; null when there is none.
    Ref<BaseScreen> Resolve(std::string_view screenName) const;

    /// While the interface is covered already, this switches at once and uncovers it.
    Ref<BaseScreen> Show(Ref<BaseScreen> screen, bool transition);
    template <class T>
    Ref<T> Show(bool transition) {
        return Show(Resolve<T>(), transition).template As<T>();
    }
    template <class T, class Popup>
    Ref<T> Show(bool transition) {
        const Ref<T> screen = Show<T>(transition);
        OpenPopup(TypeOf<Popup>());
        return screen;
    }
    Ref<BaseScreen> ShowScreen(int key, bool transition) { return Show(Resolve(key), transition); }
    Ref<BaseScreen> ShowScreen(std::string_view name, bool transition) { return Show(Resolve(name), transition); }
    Ref<BaseScreen> ShowStartScreen();
    /// The screen becomes current after its show handler.
    Ref<BaseScreen> ShowInstant(Ref<BaseScreen> screen);
    /// The screen becomes current at once, and appears when the cover is complete.
    Ref<BaseScreen> ShowTransition(Ref<BaseScreen> screen, bool reopen);
    Ref<BaseScreen> ReopenCurrentScene() { return ShowTransition(currentScreen_, true); }
    void AccquiredScreen(BaseScreen& screen);

    /// Turns input off at once. The interface stays covered until the next `Show`.
    Completion IoUnloadScreen(Action afterUnload);
    void UnloadCurrentScreen();
    /// Covers, or turns input on and uncovers.
    Completion Transition(bool inOrOut);

    Ref<BaseScreen> CurrentScreen() const { return currentScreen_; }
    bool IsInTransition() const { return isInTransition_; }
    void SetIsInTransition(bool inTransition) { isInTransition_ = inTransition; }
    Ref<BaseRxAnimator> ScreenTransition() const { return screenTransition; }

    // Rewards. The trade is paid for once and granted once, whole, whenever the process dies. One that is unaffordable
    // is logged and comes to nothing, not even `afterClaim`; one that has been claimed already is only shown.

    /// Claims and presents the reward in the way that its flags ask for.
    void ShowReward(std::shared_ptr<ShowRewardInput> input, Action afterClaim = {});
    /// In the reward popup.
    void ShowRewardDefault(std::shared_ptr<ShowRewardInput> input, Action afterClaim = {});

    // Input and layout

    void TurnRayCast(bool isOn);
    bool IsEventSystemEnable() const;
    void TurnGraphicRaycaster(bool isOn);
    void HandlerScreenShow(const BaseScreen& screen);
    void HandlerRenderModeChange(CanvasRenderModeChange change);
    void CheckTopBar();
    /// A screen's own presets drive the scaler; for null, those of the canvas do, if it has any.
    void ApplyCanvasScaler(const Ref<CanvasScalerByResolution>& inject);
    void SetDefaultScaler();
    void UpdateSize();
    void ShowCanvasSize();
    Ref<Node> RtCanvas() const { return rtCanvas_; }
    Vec2 CanvasSize() const { return rtCanvas_->Size(); }
    /// In canvas units, from its centre.
    Vec2 WorldObjectScreenPosition(Vec3 worldPosition) const;

    // Anchors. Those of a popup win over the screen's.

    Ref<LocationManager> GetLocationManager() const;
    /// The popups' alone, from the top layer down.
    std::vector<Ref<LocationManager>> GetCurrentLocationManagers() const;
    Ref<Node> GetLocation(LocationEnum key) const;
    Ref<Node> GetPosition(ScreenPosition screenPosition) const;

    /// Tells analytics which screen or popup the player sees, if that has changed.
    void CheckLogScreen();
    /// True only when a popup and a dialog are both showing.
    bool AnyPopupOrDialogShow() const;
    void InvokeActionLink(int actionLink);
    /// The focus overlay reports a click on its spot.
    void LocationClick(const Ref<BaseFocusLocation>& location);

protected:
    using BaseFrameworkView::Register;
    void OnFirstRun() override;

private:
    Ref<BaseScreen> ScreenOfClass(const TypeInfo& type) const;
    void OpenPopup(const TypeInfo& type);
    void ListenToBus();
    Routine WaitToStart();
    void DeleteLoadingScreen();
    Routine RunLoadingActions(std::vector<AssetLoadingAction> actions);

    void ShowRewardInDialog(const std::shared_ptr<ShowRewardInput>& input, const Action& afterClaim);
    void ShowRewardByScript(const std::shared_ptr<ShowRewardInput>& input, const Action& afterClaim);
    void ShowRewardInstead(const std::shared_ptr<ShowRewardInput>& input, const Action& afterClaim);

    Completion Cover();
    Completion Uncover();
    int BeginSwitch();
    void RunTransition(const Completion& steps);
    void ChangeScreen(BaseScreen& screen);
    void Reopen(BaseScreen& screen);
    void Unload();
    void ActivateOnly(const BaseScreen* target, bool acquire);
    void CloseShownScreen();
    void Present(BaseScreen& screen);
    void ClosePopupsAndDialogs();
    void SetPlayScreen(bool isPlay);
    void Announce(BaseScreen& screen);

    ClassRegistry<BaseScreen> dict_;
    Ref<Node> rtCanvas_;
    Ref<BaseScreen> currentScreen_;
    /// The screen whose show handler ran last. While the cover is closing it is not the current one.
    Ref<BaseScreen> shownScreen_;
    Subscription transition_;
    /// Counts the switches, so that one notices when a handler has started another.
    int switches_ = 0;
    bool isInTransition_ = false;
    std::string lastScreenName_;

    ENGINE_TYPE(ScreenRoot, BaseFrameworkView,
                (canvas, canvasScaler, playerCam, loadingScreen, playScreen, navigationManager, focusUi, popupManager,
                 dialogController, tutorialController, screens, startScreen, popMessageParent, screenTransition, topBar,
                 actionLinks, onSceneStartLoading, onSceneFinishLoading, eventSystem, deleteLoadingScreen,
                 defaultRenderMode))
};

}  // namespace Orvik

#pragma once

#include "ui/screens/base_screen.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Orvik {

class AskScriptBase;
class ProgressScript;

/// In the intro scene it runs the bar, loads the main scene and hands over to its screen host. In the main scene it
/// stands in for the intro when the app is started there.
class LoadingScreen : public BaseScreen {
public:
    /// The main scene; set only in the intro scene.
    std::string autoLoadScene;
    /// The black cover of the hand-over.
    Ref<Image> loadingTransition;
    std::vector<Ref<AskScriptBase>> askScripts;
    std::vector<Ref<BaseRxAnimator>> rxLoadings;
    std::vector<Ref<ProgressScript>> progress;
    std::vector<Ref<BaseBaseActionScript>> actionBeforeUnload;
    std::vector<Ref<Node>> deactivateAfterTransition;
    /// True during `ScreenRoot::LoadingAssets`.
    Reactive<bool> isActive;
    Ref<Camera> cam;
    /// Whether `StartLoad` hands over behind the screen host's cover.
    bool transition = false;

    void StartLoad(bool setInitialized);
    /// Shows a value from elsewhere, until it reaches 1 or this is disabled.
    void InjectProgress(const Observable<float>& property);

protected:
    void OnCreated() override;

private:
    static Routine RunIntro(Ref<LoadingScreen> screen);
    Routine LoadMainScene();
    Routine AskPrompts();
    Routine AdvanceBar(float limit);
    Routine FadeCover(float from, float to);
    Routine HandOver();
    void ShowProgress(float fraction);

    float barSeconds_ = 0;
    Subscription disposable_;

    ENGINE_TYPE(LoadingScreen, BaseScreen,
                (autoLoadScene, loadingTransition, askScripts, rxLoadings, progress, actionBeforeUnload,
                 deactivateAfterTransition, cam, transition))
};

}  // namespace Orvik

/*
 * Carries the app from the intro scene to the main one behind a progress bar and a black cover.
 * The intro path loads the main scene with activation held back, waits for the prompts, swaps
 * scenes under the cover and unloads the intro. StartLoad is the other way in: it plays the
 * loading animators, waits for the kernel and hands over to the screen host, with or without the
 * host's cover. The bar is driven by its own clock in the intro, or by a value passed to
 * InjectProgress.
 */
#include "ui/loading/loading_screen.h"

#include "core/kernel/kernel.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "sdk/consent/ask_script_base.h"
#include "ui/animator_groups.h"
#include "ui/progress/progress_script.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr float kBarSeconds = 1.5f;
// 0.525 of 1.5 seconds puts the bar at 35% when loading starts; the next limit, 1.2 seconds, is
// 80%.
constexpr float kBarAtLoad = 0.525f;
constexpr float kBarAtActivation = kBarSeconds * 0.8f;
/// So that the long frame in which the main scene wakes does not make the bar jump.
constexpr float kLongestBarStep = 0.05f;
constexpr float kLoadedProgress = 0.899f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kSecondsBeforeWalk = 0.3f;

}  // namespace

ENGINE_REGISTER(LoadingScreen);

void LoadingScreen::OnCreated() {
    // Without a scene to load there is no intro to run, and the screen waits for StartLoad or
    // InjectProgress.
    if (autoLoadScene.empty()) return;
    ScreenRoot::LoadFromIntroScene() = true;
    StartWorldRoutine(RunIntro(this));
}

/// Not a method, because it outlives the screen.
Routine LoadingScreen::RunIntro(Ref<LoadingScreen> screen) {
    const Ref<Scene> intro = screen->GetNode().GetScene();
    co_await screen->LoadMainScene();
    // The bar rests at 80% until the prompts have ended, then runs its last part.
    co_await screen->AskPrompts();
    co_await screen->AdvanceBar(kBarSeconds);
    co_await NextFrame();

    co_await screen->FadeCover(0, 1);
    // From here until the second fade the cover hides the swap: intro nodes go off and the main
    // scene becomes the active one.
    ForEachPresent(screen->deactivateAfterTransition, [](Node& node) { node.SetActive(false); });
    Scenes::SetActive(ScreenRoot().GetNode().GetScene());
    ScreenRoot::OnFinishScreenLoading();
    co_await screen->FadeCover(1, 0);

    if (screen->cam) screen->cam->GetNode().SetActive(false);
    ScreenRoot().OnSceneFinishLoading();
    Scenes::Unload(intro);
    // The reference turns null once the scene is gone. Nothing after this line uses the screen,
    // which may have gone with it.
    co_await Until([intro] { return !intro; });
    co_await Seconds(kSecondsBeforeWalk);

    IsInitialized() = true;
    if (const Ref<BaseScreen> first = ScreenRoot().CurrentScreen()) first->ShowSomeThing();
}

Routine LoadingScreen::LoadMainScene() {
    co_await AdvanceBar(kBarAtLoad);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(autoLoadScene);
    load->allowActivation = false;
    // While activation is held back, this progress is accepted in place of isDone.
    co_await Until([load] { return load->isDone || load->progress >= kLoadedProgress; });

    co_await AdvanceBar(kBarAtActivation);
    Guarded("an action before the main scene",
            [this] { BaseActionScriptListExtensions::StartAction(actionBeforeUnload); });
    // Allowed only after the bar has reached its mark and the actions have been started.
    load->allowActivation = true;
    co_await Until([load] { return load->isDone; });
    ScreenRoot().OnSceneStartLoading();
    co_await Until(Kernel::IsLoaded);
}

Routine LoadingScreen::AskPrompts() {
    // All prompts are started together. The wait below counts an empty entry as ended, so a prompt
    // that disappears cannot hold up the intro.
    ForEachPresent(askScripts, &AskScriptBase::Ask);
    const auto hasEnded = [](const Ref<AskScriptBase>& prompt) { return !prompt || prompt->Ready(); };
    while (!std::ranges::all_of(askScripts, hasEnded)) co_await NextFrame();
}

Routine LoadingScreen::AdvanceBar(float limit) {
    // The bar's time is kept between calls, so each call carries on from the last and a limit
    // already reached only redraws. A frame of 0.4 seconds moves it by just 0.05.
    while (barSeconds_ < limit) {
        ShowProgress(barSeconds_ / kBarSeconds);
        barSeconds_ = std::min(limit, barSeconds_ + std::min(Time::Delta(), kLongestBarStep));
        co_await NextFrame();
    }
    ShowProgress(barSeconds_ / kBarSeconds);
}

/// In real time: the first screen may stop game time while the cover is still black.
Routine LoadingScreen::FadeCover(float from, float to) {
    if (!loadingTransition) co_return;
    loadingTransition->GetNode().SetActive(true);
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        // Time is added before drawing, so the last frame drawn has run the full fade.
        elapsed += Time::RealDelta();
        loadingTransition->color = Color(0, 0, 0, Lerp(from, to, elapsed / kFadeSeconds));
        co_await NextFrame();
    }
}

void LoadingScreen::ShowProgress(float fraction) {
    ForEachPresent(progress, [fraction](ProgressScript& display) { display.OnChanged(fraction); });
}

void LoadingScreen::StartLoad(bool setInitialized) {
    IsInitialized() = setInitialized;
    StartWorldRoutine(HandOver());
}

Routine LoadingScreen::HandOver() {
    co_await AnimateAll(rxLoadings, &BaseRxAnimator::IO_AnimatorInThenOut);
    co_await Until(Kernel::IsLoaded);
    // Without a transition the host is told at once, and no cover is raised.
    if (!transition) co_return ScreenRoot::OnFinishScreenLoading();

    ScreenRoot().SetIsInTransition(true);
    co_await ScreenRoot().Transition(true);
    co_await NextFrame();
    ScreenRoot::OnFinishScreenLoading();

    // Showing the first screen lifts the cover.
    if (ScreenRoot().CurrentScreen() != this) co_return;
    // No other screen has taken over, so the cover raised above is lifted here and the flag
    // cleared.
    co_await ScreenRoot().Transition(false);
    ScreenRoot().SetIsInTransition(false);
}

void LoadingScreen::InjectProgress(const Observable<float>& property) {
    // Drops the earlier source, so that two values never drive the bar at once.
    disposable_.Dispose();
    const auto show = [this, full = false](float value) mutable {
        // Once full, the bar ignores later values: 0.4, 1.2 and 0.7 show as 0.4, then 1, then no
        // change. A new subscription starts afresh.
        if (full) return;
        full = value >= 1;
        ShowProgress(std::min(value, 1.0f));
    };
    disposable_ = property.Subscribe(show).AddTo(UntilDisabled());
}

}  // namespace Orvik

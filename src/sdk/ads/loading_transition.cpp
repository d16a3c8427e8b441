/*
 * Draws a curtain over the game, holds it while an ad is started, then runs a follow-up action and
 * lifts it. One registered overlay is shared through `Instance`; registering hides it and keeps it
 * across scene loads. `LoadingIn` should be followed by `LoadingOut`, and a timer started on
 * enabling hides a curtain left behind.
 */
#include "sdk/ads/loading_transition.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(LoadingTransition);

namespace {

constexpr int kSortingOrder = 999;
constexpr float kFadeSeconds = 0.3f;

struct Registered {
    Ref<LoadingTransition> instance;
};

}  // namespace

Ref<LoadingTransition> LoadingTransition::Instance() { return PerRun<Registered>().instance; }

Ref<LoadingTransition> LoadingTransition::FindInstance() {
    if (Instance()) return Instance();
    // Inactive nodes are searched too, because a hidden overlay is a deactivated node that may not
    // have registered itself yet.
    if (const auto found = Scenes::FindComponent<LoadingTransition>(Inactive::Include)) found->CheckRegister();
    return Instance();
}

void LoadingTransition::CheckRegister() {
    if (!register_) Register();
}

void LoadingTransition::Register() {
    register_ = true;
    PerRun<Registered>().instance = this;
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->sortingOrder = kSortingOrder;
    Hide();
    Scenes::KeepAcrossLoads(GetNode());
}

void LoadingTransition::Show(int index) {
    GetNode().SetActive(true);
    for (int i = 0; i < Count(activeOnShows); ++i) {
        if (IsPresent(activeOnShows[i], "a variant of the loading overlay is null")) {
            // A negative index falls back to the first variant: -1 shows variant 0, while 3 among
            // three variants shows none.
            activeOnShows[i]->SetActive(i == std::max(index, 0));
        }
    }
}

void LoadingTransition::Hide() { GetNode().SetActive(false); }

void LoadingTransition::OnEnable() {
    if (!turnOffForceHide_) StartRoutine(ForceHide());
}

Routine LoadingTransition::ForceHide() {
    // With the default delay of 1 s this waits 3 s, longer than the roughly 2.1 s that fades and
    // delays take by default.
    co_await RealSeconds(2 * delay_after_in_load_before_ads.Value() + 1);
    Hide();
}

Routine LoadingTransition::LoadingIn(int index) {
    Show(index);
    if (IsPresent(graphicRaycaster)) graphicRaycaster->SetEnabled(true);
    co_await Fade(0, 1);
    co_await RealSeconds(delay_after_in_load_before_ads.Value());
}

Routine LoadingTransition::LoadingOut(Action actionAfterShow) {
    co_await RealSeconds(delay_after_ads_to_action.Value());
    // Guarded, so that a failing action does not keep the curtain from being lifted.
    if (actionAfterShow) Guarded("action behind the loading overlay", actionAfterShow);
    if (IsPresent(graphicRaycaster)) graphicRaycaster->SetEnabled(false);
    co_await Fade(1, 0);
    Hide();
}

Routine LoadingTransition::Fade(float from, float to) {
    for (float seconds = 0; seconds < kFadeSeconds; seconds += Time::RealDelta()) {
        if (canvasGroup) canvasGroup->alpha = std::lerp(from, to, seconds / kFadeSeconds);
        co_await NextFrame();
    }
    // The loop stops short of the end value, so it is set exactly here.
    if (IsPresent(canvasGroup)) canvasGroup->alpha = to;
}

}  // namespace Orvik

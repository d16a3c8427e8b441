/*
 * Brings the screen host from a bare scene to a running game. Setup registers and parks the
 * screens, puts up the loading screen and subscribes to the message bus; OnFirstRun then waits for
 * loading to finish, and WaitToStart for the kernel, before the game controller is told. The
 * per-run LoadingState links the side that reports the end of loading with the host that waits for
 * it. LoadingAssets is a separate path that plays timed actions behind the loading screen.
 */
#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "economy/products/product_system_action.h"
#include "foundation/collections/present_entries.h"
#include "game/flow/base_game_controller.h"
#include "sdk/ads/ads_manager.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/dialogs/pop_message.h"
#include "ui/guidance/tutorial_controller.h"
#include "ui/loading/loading_screen.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {
namespace {

constexpr float kSecondsBeforeLoadingActions = 0.25f;

// finished stands beside the subject so that a host whose first run comes after the end of loading
// can start at once instead of waiting for a value already published.
struct LoadingState {
    Subject<bool> loaded;
    bool fromIntroScene = false;
    bool finished = false;
};

}  // namespace

bool& ScreenRoot::LoadFromIntroScene() { return PerRun<LoadingState>().fromIntroScene; }
Subject<bool>& ScreenRoot::LoadingScreenLoaded() { return PerRun<LoadingState>().loaded; }

void ScreenRoot::OnFinishScreenLoading() {
    Log::Info("finish loading");
    LoadingScreenLoaded().Publish(true);
    LoadingScreenLoaded().Complete();
    PerRun<LoadingState>().finished = true;
}

void ScreenRoot::Setup() {
    UpdateSize();
    popupManager->CheckRegister();
    const auto park = [this](BaseScreen& screen) {
        Register(screen);
        screen.Release(false);
    };
    ForEachPresent(screens, park, "");

    // Comes after the parking above, which would otherwise release a loading screen that is listed
    // in screens.
    if (loadingScreen && !LoadFromIntroScene()) {
        Show(loadingScreen, false);
        loadingScreen->StartLoad(true);
    }
    if (popMessageParent) popMessageParent->Register();
    ListenToBus();
}

void ScreenRoot::ListenToBus() {
    const auto toast = [this](const BroadcastMessage& broadcast) {
        Log::Info(broadcast.message);
        if (popMessageParent) popMessageParent->Show(broadcast.index, broadcast.message);
    };
    SubjectController::MessageBroadcastingEvent().Subscribe(toast).AddTo(*this);

    const auto removeAds = [this](const ProductAction& action) {
        if (action.index != static_cast<int>(ProductSystemAction::NoAds)) return;
        Kernel::ResolveDirty<AdsManager>()->EnableNoAds();
        dialogController->ShowMessage("Congratulations! no more ads displayed");
    };
    SubjectController::ProductSystemActionEvent().Subscribe(removeAds).AddTo(*this);
}

void ScreenRoot::OnFirstRun() {
    if (IsPresent(playScreen, "the screen host has no play screen")) playScreen->CheckRegister();
    if (!dialogController->GetNode().ActiveSelf()) Log::Error("dialogController must be active");
    if (!popupManager->GetNode().ActiveSelf()) Log::Error("popupManager must be active");
    if (tutorialController) tutorialController->FocusButton(nullptr);

    const auto start = [this] { StartWorldRoutine(WaitToStart()); };
    // Exactly one of the two paths is taken, so a host starts WaitToStart either now or on the
    // published value.
    if (PerRun<LoadingState>().finished) return start();
    LoadingScreenLoaded().Subscribe(start).AddTo(*this);
}

Routine ScreenRoot::WaitToStart() {
    co_await Until(Kernel::IsLoaded);
    BaseGameController().OnKernelLoadedAndFinishLoadingScreen();
    UpdateSize();
    if (!deleteLoadingScreen) co_return;
    co_await NextFrame();
    DeleteLoadingScreen();
}

void ScreenRoot::DeleteLoadingScreen() {
    if (!loadingScreen) return;
    // The entry is emptied, not erased, so the other screens keep their positions, and it is done
    // before the node is destroyed so that the list holds no reference to it.
    std::ranges::replace(screens, Ref<BaseScreen>(loadingScreen), Ref<BaseScreen>());
    loadingScreen->GetNode().Destroy();
}

void ScreenRoot::LoadingAssets(std::vector<AssetLoadingAction> actions) {
    if (IsPresent(loadingScreen, "the screen host has no loading screen")) {
        StartRoutine(RunLoadingActions(std::move(actions)));
    }
}

Routine ScreenRoot::RunLoadingActions(std::vector<AssetLoadingAction> actions) {
    loadingScreen->isActive.Set(true);
    if (currentScreen_) currentScreen_->GetNode().SetActive(false);
    Reactive<float> progress;
    loadingScreen->InjectProgress(progress);

    float total = 0;
    // Summed before the loop because the loop counts each Time down. With steps of 1 s and 3 s the
    // first action runs when about 1 of the 4 seconds has gone.
    for (const AssetLoadingAction& step : actions) total += step.Time;
    float elapsed = 0;
    // This wait is not added to elapsed, so progress starts moving only with the first step.
    co_await Seconds(kSecondsBeforeLoadingActions);

    for (AssetLoadingAction& step : actions) {
        while (step.Time > 0) {
            step.Time -= Time::Delta();
            elapsed += Time::Delta();
            progress.Set(TimeFraction(elapsed, total));
            // Runs once per step, in the frame that takes Time to zero or below; the loop then
            // ends after one more frame.
            if (step.Time <= 0 && step.Action) step.Action();
            co_await NextFrame();
        }
    }
    loadingScreen->isActive.Set(false);
}

}  // namespace Orvik

#include "ui/screens/stock_screens.h"

#include "animation/counters/tween_display_script.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "core/events/subject_controller.h"
#include "game/flow/game_events.h"

namespace Orvik {

ENGINE_REGISTER(HomeScreen, LevelScreen, PlayScreen, ShopScreen, LevelSelectScreen);

bool HomeScreen::GetSomeThingShow() {
    if (CheckPreShowPopup()) return true;
    for (const ShowOrder step : showOrders) {
        if (step < ShowOrder::CustomScript || step > ShowOrder::BaseNavi) break;
        if (TakeHomeStep(step)) return true;
    }
    return BaseScreen::GetSomeThingShow();
}

bool HomeScreen::TakeHomeStep(ShowOrder step) {
    switch (step) {
        case ShowOrder::CustomScript: return CheckCustomScripts();
        case ShowOrder::Base: return BaseScreen::GetSomeThingShow();
        case ShowOrder::Navigation: return CheckNavigationDialog();
        case ShowOrder::Popup: return CheckPopups();
        default: return false;
    }
}

void LevelScreen::Register() {
    BaseScreen::Register();
    const auto feed = [](const Ref<TweenDisplayScript>& counter, const Subject<TweenCommand>& commands) {
        if (!counter) return;
        commands.Subscribe([counter](TweenCommand command) { counter->Handler(command); }).AddTo(*counter);
    };
    feed(tweenCoin, CoinTween());
    feed(tweenGem, GemTween());
    feed(tweenScore, ScoreTween());
}

void LevelScreen::SetupStartLevel(int currentLevelValue) {
    Show(true);
    OrvikExtensions::OnChanged(startGameLevelBindings, currentLevelValue);
    if (onReady) onReady->OnChanged(true);
    if (onPlaying) onPlaying->OnChanged(false);
}

void PlayScreen::OnShowHandler() {
    LevelScreen::OnShowHandler();
    if (prepareGameOnShow) SubjectController::GameActionEvent().Publish(GameActionEvent::PrepareToReadyToPlay);
}

}  // namespace Orvik

/*
 * Runs the play button of the booster popup: a click checks the energy, may ask for an
 * interstitial, then starts the level at once or through the screen unload. Boosters are consumed
 * as the level starts, so a click refused for lack of energy costs none.
 */
#include "game/flow/popups/dependency_equip_booster.h"

#include "binding/actions/base_action_script.h"
#include "binding/sources/multiple_sources.h"
#include "binding/toggles/toggle_script_equip.h"
#include "binding/values/valid_scripts.h"
#include "core/saves/reactive_player_data.h"
#include "engine/ui/controls/button.h"
#include "game/flow/base_game_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(DependencyEquipBooster);

void DependencyEquipBooster::OnKernelLoaded() {
    BasePopupDependency::OnKernelLoaded();
    if (IsPresent(playButton)) playButton->Clicked.Subscribe([this] { OnPlayClick(); }).AddTo(*this);
}

void DependencyEquipBooster::OnShow() { OrvikExtensions::OnChanged(equips, false); }

// Missing energy wiring counts as a pass, and so does a single passing force check, whatever the
// energy. The energy is only read here, not spent.
bool DependencyEquipBooster::Valid() {
    if (!propertyEnergy || !actionWhenNotEnough) return true;
    const auto passes = [](const Ref<ValidScriptBase>& check) { return IsPresent(check) && check->IsValid(); };
    if (std::ranges::any_of(forceValidScripts, passes)) return true;
    if (propertyEnergy->models.at(0).Property().Value() > 0) return true;
    actionWhenNotEnough->StartAction();
    return false;
}

void DependencyEquipBooster::OnPlayClick() {
    if (!Valid()) return;
    // This comes before the unload because the condition looks at the screen that is showing now.
    if (WantsInterstitial()) AskForInterstitial();
    if (!handlerAtTransition) return StartLevel();
    // The level start is bound to this object's lifetime, since the callback may come after the
    // popup has gone.
    ScreenRoot().IoUnloadScreen(WhileAlive([this] { StartLevel(); })).Subscribe();
}

bool DependencyEquipBooster::WantsInterstitial() const {
    // The flag clears only once a level has started, so refused clicks do not use up the ad-free
    // first play.
    if (firstTime_ && skipAdsFirstTime) return false;
    return showIntersWhenReplayPlayScreen && ScreenRoot().isPlayScreen &&
           std::ranges::find(exceptLevels, PlayerData().CurrentLevel()) == exceptLevels.end();
}

void DependencyEquipBooster::StartLevel() {
    BaseGameController().HandlerButtonPlay(retry);
    BaseGameController().Equip(GetEquipped());
    firstTime_ = false;
}

std::vector<Product> DependencyEquipBooster::GetEquipped() {
    std::vector<Product> boosters;
    ForEachPresent(equips, [&](ToggleScriptEquip& choice) {
        const std::optional<Product> booster = choice.TakeEquip();
        if (!booster) return;
        // Each choice that yields a booster is consumed right here, so a second call to this
        // method may pay again.
        choice.DoConsume();
        boosters.push_back(*booster);
    });
    return boosters;
}

}  // namespace Orvik

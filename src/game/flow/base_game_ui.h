#pragma once

#include "game/flow/game_controller_binding.h"
#include "ui/screens/screen_dependency.h"

namespace Orvik {

class CooldownProgressScript;
class ObservableView;

/// The parts of the play screen that the game controller drives. Each may be absent.
class BaseGameUI : public BaseScreenDependency {
public:
    GameControllerBinding gcBindingUI;
    std::vector<Ref<IndexBindingScriptBase>> gameStateBindings;
    Ref<CooldownProgressScript> comboProgress;
    /// Played before the game-over popup, and before the win popup.
    Ref<ObservableView> finishingObservableLose;
    Ref<ObservableView> finishingObservableWin;

    const GameControllerBinding& BindingUi() const { return gcBindingUI; }
    const std::vector<Ref<IndexBindingScriptBase>>& GameStateBindings() const { return gameStateBindings; }
    Ref<CooldownProgressScript> ComboProgress() const { return comboProgress; }
    Ref<ObservableView> FinishingObservableLose() const { return finishingObservableLose; }
    Ref<ObservableView> FinishingObservableWin() const { return finishingObservableWin; }

    virtual void OnStartGame();

    ENGINE_TYPE(BaseGameUI, BaseScreenDependency,
                (gcBindingUI, gameStateBindings, comboProgress, finishingObservableLose, finishingObservableWin))
};

class GameUIGeneric : public BaseGameUI {
public:
    std::vector<Ref<IndexBindingScriptBase>> bindLevels;

    void OnShow() override {}

    ENGINE_TYPE(GameUIGeneric, BaseGameUI, (bindLevels))
};

}  // namespace Orvik

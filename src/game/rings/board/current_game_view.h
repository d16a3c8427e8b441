/*
 * Gives the game's pooled views a shared base that reaches the controller's time settings through
 * one static call, so a view needs no settings of its own.
 */
#pragma once

#include "game/flow/game_views.h"
#include "game/rings/prelude.h"

namespace Brannoc {

class CurrentGameSetting;
class GameController;
struct TimeSetting;

/// The base of the game's pooled views.
class CurrentGameView : public BasePoolItemGameView<GameController, CurrentGameSetting> {
public:
    static const Brannoc::TimeSetting& TimeSetting();

    ENGINE_TYPE(CurrentGameView, BasePoolItemGameView, ())
};

class SaveSlotView : public CurrentGameView {
    ENGINE_TYPE(SaveSlotView, CurrentGameView, ())
};

}  // namespace Brannoc

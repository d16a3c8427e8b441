#pragma once

#include "game/rings/game_controller.h"
#include "game/rings/rules/board_rules.h"
#include "support/engine/world_test.h"

namespace Brannoc {

/// The real game, started in its main scene and played by taps.
class GameTest : public WorldTest {
protected:
    /// Starts the app as a player who has come to that level, and waits for the board.
    void StartAt(int level);
    /// The same, but stays on the home screen, which opens from the fourth level on.
    void StartAtHome(int level = 3);
    /// Loads the main scene on whatever the data folder holds, and waits for its first screen. No consent is asked.
    void Open();
    /// Opens the app, presses Play where it must, and waits for a board to be laid out.
    void Launch();
    /// The same by way of the loading screen, as a player starts it and gives consent, until the board takes taps.
    void LaunchFromIntro();
    /// Kills the app and launches it again. What the last frame has not committed is lost.
    void Relaunch();

    /// Waits for the button, taps it, and lets what follows come to rest.
    void Press(std::string_view button);
    /// Presses Play if the home screen shows, past the one popup that may greet the player.
    void LeaveHome();
    static bool IsAtHome();
    /// Drags the open shop's list to the card of that name, and taps its price.
    void BuyInShop(std::string_view card);

    /// Until the board is at rest and takes taps.
    void Settle();
    void TapTube(int slot);
    /// Waits for the board and taps both tubes. The rings are then still in the air.
    void Pour(Rules::Move move);
    void PourAndLand(Rules::Move move);
    /// Makes the solver's moves but the last, and gives that one.
    Rules::Move PlayToLastMove();
    /// Plays the level to its win.
    void Solve();
    /// From a win to the next level's board, declining whatever is offered on the way.
    void GoOn();

    static GameController& Game() { return CurrentGameView::GameController(); }
    static ReactivePlayerData& PlayerData() { return BaseFrameworkView::PlayerData(); }
    static TowerView& Tube(int slot) { return *Game().Tubes().at(slot); }
    static Rules::Board Board();
    /// The board at the start of the level with that index.
    static Rules::Board BoardOfLevel(int level);
    static bool HasWon() { return Game().baseGameState() == BaseGameState::Win; }
    static Reactive<int>& Undos() { return PlayerData().GetCustomProperty(KeyOf(CustomPlayerDataProperty::Undo)); }
};

}  // namespace Brannoc

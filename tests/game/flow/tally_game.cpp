/*
 * Implements the counting game and the fixture that boots it. A press reaches Move(), which
 * counts, saves and then looks for a win, while a resumed state comes in through LoadState(). The
 * fixture sets its configuration before booting, hangs its own popups under the screen root and
 * only then finishes the loading screen.
 */
#include "game/flow/tally_game.h"

#include "engine/input/input.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_rate_us.h"
#include "ui/popups/stock_popups.h"
#include "ui/screens/screen_root.h"

namespace Tally {

// The controller asks for its popups by class name. This one stays unregistered, so that scenes cannot mistake it for
// the real one.
class PopupWin : public BasePopup {
    ENGINE_TEMPLATE_TYPE(PopupWin, BasePopup, ())
};

ENGINE_REGISTER(TallyState, TallyLevel, TallyRecord, TallyController);
ENGINE_REGISTER_ENUMS(GameSaveKey, SoundEnum);

TallyController::TallyController() {
    levels_.levels.resize(kLevels);
    for (int i = 0; i < kLevels; ++i) {
        levels_.levels[i].id = i;
        levels_.levels[i].goal = kGoal;
    }
}

// The count has to rise before AddSave(), because GetState() copies it into the saved state.
void TallyController::Move() {
    ++count;
    AddSave();
    CheckBoardWin();
}

void TallyController::OnInputUpdate() {
    GameSaveController::OnInputUpdate();
    if (Input::PointerPressed()) Move();
}

// Only loading raises starts. Undo() calls SetupState() directly and leaves it alone.
void TallyController::LoadState(const TallyState& state) {
    ++starts;
    SetupState(state);
}

// Checks the whole history and not just the newest state, since an undo can bring back an older
// one. A count equal to the goal passes, so a won save is still valid.
bool TallyController::IsGameSaveValid(const GameSave<TallyState>& save, const TallyLevel& level) const {
    return std::ranges::all_of(save.States(), [&](const TallyState& state) { return state.count <= level.goal; });
}

TallyTest::TallyTest() {
    Configure("Game", R"({"DummyBaseGameController": null, "TallyController": {"autoStart": "AlwaysStartGame"}})");
    SetGameSetting(R"({"time": {"delayStartGame": 0.1, "delayStartInput": 0.1}})");
    SetRemoteDefault("game_play_level_pass_to_rate", "1000");
    SetRemoteDefault("ad_break_random_from", "20");
    SetRemoteDefault("ad_break_random_to", "21");
}

void TallyTest::Open() {
    Boot();
    PlayerData().tutorialStep = -1;

    // The node stays inactive until its popups exist and the screen root knows the manager, so
    // nothing in it wakes up half built.
    const Ref<Node> popups = Load(R"({"name": "TallyPopups", "active": false, "children": [{"name": "Layer"}],
                                      "components": {"PopupManager": {"levels": [{"container": "Layer"}]}}})");
    Make<PopupPause>(popups);
    Make<PopupRateUs>(popups);
    Make<PopupWin>(popups);
    Root().screenRoot->popupManager = popups->GetComponent<PopupManager>();
    popups->SetActive(true);

    ScreenRoot::OnFinishScreenLoading();
}

void TallyTest::Play() {
    Open();
    // A failed assertion here only leaves Play(), and the calling test carries on.
    ASSERT_TRUE(RunUntil([] { return Game().IsInputRunning(); }));
}

void TallyTest::KillAndPlay() {
    RunFrames();
    Restart();
    Play();
}

void TallyTest::TapBoard(int times) {
    for (int i = 0; i < times; ++i) Tap(Vec2(270, 480));
}

std::string TallyTest::TopPopup() {
    const Ref<BasePopup> popup = Root().screenRoot->popupManager->GetCurrentPopup();
    return popup ? std::string(popup->GetType().Name()) : "";
}

// Any one of the three counts as frozen: a paused view, a time scale other than 1, or disabled
// input events.
bool TallyTest::IsFrozen() {
    return BaseView::Pause().Value() || Time::Scale() != 1 || !Root().screenRoot->IsEventSystemEnable();
}

}  // namespace Tally

// A long game by a player who does anything at all. Its seed and length come from the environment, and
// BRANNOC_RANDOM_PLAY_VERBOSE lists every action:
//   BRANNOC_RANDOM_PLAY_SEED=7 BRANNOC_RANDOM_PLAY_MINUTES=600 build/sanitize/play-tests --gtest_filter='RandomPlay*'

#include <deque>

#include "bench/autoplayer.h"
#include "core/events/subject_controller.h"
#include "core/kernel/root_view.h"
#include "engine/services/overlay.h"
#include "engine/storage/save_files.h"
#include "engine/ui/inspect.h"
#include "platform/headless/virtual_player.h"
#include "support/game/game_test.h"
#include "support/game/random_player.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Brannoc {
namespace {

/// What a short run in the test suite plays, in minutes of game time.
constexpr double kDefaultMinutes = 120;
/// How many of the latest actions a failure lists.
constexpr std::size_t kHistory = 60;
/// From the third level on, a win pays this much gold, saved with the win.
constexpr int kWinGold = 20;
constexpr int kFirstPaidLevel = 2;

double FromEnvironment(const char* name, double fallback) {
    const char* text = std::getenv(name);
    const std::optional<double> number = text ? ParseDouble(text) : std::nullopt;
    return number.value_or(fallback);
}

struct Purse {
    int level = 0;
    int gold = 0;
    int gems = 0;
    int undos = 0;

    bool operator==(const Purse&) const = default;
    bool HasDebt() const { return gold < 0 || gems < 0 || undos < 0; }
};

std::string Describe(const Purse& purse) {
    return fmt::format("level {}, {} gold, {} gems, {} undos", purse.level, purse.gold, purse.gems, purse.undos);
}

Purse PurseOf(ReactivePlayerData& player) {
    return {player.currentLevel.Value(), player.gold.Value(), player.gem.Value(),
            player.GetCustomProperty(KeyOf(CustomPlayerDataProperty::Undo)).Value()};
}

/// What the save file holds, which is what a kill would leave.
Purse SavedPurse() {
    ReactivePlayerData saved;
    if (!SaveFiles::LoadInto(ReactivePlayerData::FilePath(), saved)) throw std::runtime_error("no player data saved");
    saved.Validate();
    return PurseOf(saved);
}

/// The screen, popups, dialog, overlay and buttons, for a failure.
std::string WhatIsShown() {
    const ScreenRoot& host = BaseFrameworkView::ScreenRoot();
    const auto nameOf = [](const auto& view) { return view ? std::string(view->GetType().Name()) : "none"; };
    std::string text = fmt::format("screen {}, dialog {}, overlay {}, game {}, popups:", nameOf(host.CurrentScreen()),
                                   nameOf(host.dialogController->CurrentDialog()), Overlay::Kind().value_or("none"),
                                   EnumName(CurrentGameView::GameController().baseGameState()));
    for (const PopupManagerLevel& layer : host.popupManager->levels) {
        if (layer.CurrentPopup) text += " " + nameOf(layer.CurrentPopup);
    }
    text += "; buttons:";
    for (const Ui::Pressable& button : Ui::Pressables()) text += " " + button.name;
    return text;
}

class RandomPlayTest : public GameTest {
protected:
    void SetUp() override {
        // The moments at which the game may legitimately pay or charge without a tap of the same action.
        const auto note = [this](auto&&...) { ++explanations_; };
        subscriptions_.push_back(SubjectController::OnAdsRewarded().Subscribe(note));
        subscriptions_.push_back(SubjectController::InAppPurchasedEvent().Subscribe(note));
        subscriptions_.push_back(SubjectController::OnShopItemBought().Subscribe(note));
        subscriptions_.push_back(SubjectController::SubscriptionActivated().Subscribe(note));
        subscriptions_.push_back(SubjectController::OfferActivated().Subscribe(note));
        subscriptions_.push_back(SubjectController::OnDailyDataReset().Subscribe(note));
    }

    void TearDown() override {
        for (Subscription& subscription : subscriptions_) subscription.Dispose();
    }

    /// The way back: closing, claiming and going on, until a board takes taps.
    void ReachBoard() {
        Bench::Autoplayer finger([] { Platform::VirtualPlayer::RunFrames(1); });
        finger.ReachBoard();
        // Its taps may claim or buy, as the player's own do.
        ++explanations_;
    }

    /// Everything that must hold after any action.
    void Check(const RandomPlayer& player) {
        ASSERT_FALSE(world->Failure()) << *world->Failure();
        ASSERT_EQ(CaughtExceptionCount(), 0) << "an exception was caught at an error boundary";
        CheckRings();
        CheckLedger(player.PressedSomething());
    }

    /// A board in play holds the rings that its level started with.
    void CheckRings() {
        const Ref<RootView> root = RootView::rootView();
        if (!root || !Game().IsReady() || Game().baseGameState() != BaseGameState::Playing) return;
        const std::vector<ArrayInt>& inputs = Game().GetLevel(Game().Level()).inputs;
        std::vector<std::vector<int>> slots;
        for (const ArrayInt& tube : inputs) slots.push_back(tube.values);
        ASSERT_EQ(Rules::RingsByColour(Board()), Rules::RingsByColour(Rules::BoardFromSlots(slots)))
            << "level " << Game().Level();
    }

    /// Every change of what is saved has a reason: a tap that pressed something, or a payment that the game announced.
    /// A win pays its gold by itself, and the next level follows a win.
    void CheckLedger(bool pressed) {
        const Purse saved = SavedPurse();
        const Purse live = PurseOf(PlayerData());
        ASSERT_FALSE(saved.HasDebt()) << Describe(saved);
        ASSERT_FALSE(live.HasDebt()) << Describe(live);
        Purse expected = ledger_;
        expected.gold += std::exchange(winGold_, 0);
        if (saved.level != ledger_.level) {
            ASSERT_EQ(saved.level, ledger_.level + 1) << Describe(ledger_) << " became " << Describe(saved);
            ASSERT_GT(std::exchange(wins_, 0), 0) << "a level was passed without a win";
            expected.level = saved.level;
        }
        const bool announced = std::exchange(explanations_, 0) > 0;
        ASSERT_TRUE(saved == expected || pressed || announced) << Describe(ledger_) << " became " << Describe(saved);
        ledger_ = saved;
    }

    /// Once the way back has been taken and the rewards have landed, what is shown is what is saved.
    void CheckAtRest() {
        try {
            ReachBoard();
        } catch (const std::exception& error) {
            FAIL() << error.what() << ": " << WhatIsShown();
        }
        ASSERT_TRUE(RunUntil([] { return PurseOf(PlayerData()) == SavedPurse(); }))
            << "shown: " << Describe(PurseOf(PlayerData())) << "; saved: " << Describe(SavedPurse());
    }

    Purse ledger_;
    int explanations_ = 0;
    /// Since the last level was passed.
    int wins_ = 0;
    /// Since the last check.
    int winGold_ = 0;
    std::vector<Subscription> subscriptions_;
};

TEST_F(RandomPlayTest, LosesNothingAndAlwaysFindsItsWayBackToABoard) {
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("BRANNOC_RANDOM_PLAY_SEED", 1));
    const double seconds = 60 * FromEnvironment("BRANNOC_RANDOM_PLAY_MINUTES", kDefaultMinutes);
    Random::Seed(seed);
    RandomPlayer player(seed, device);
    // Apart from the player's, so that how often it looks changes nothing of what it does.
    std::mt19937_64 looks(seed);
    LaunchFromIntro();
    ledger_ = SavedPurse();
    subscriptions_.push_back(Game().baseGameStateProperty.Subscribe([this](BaseGameState state) {
        if (state != BaseGameState::Win) return;
        ++wins_;
        if (PlayerData().CurrentLevel() >= kFirstPaidLevel) winGold_ += kWinGold;
    }));

    std::deque<std::string> history;
    int actions = 0;
    const auto trace = [&] {
        std::string text = fmt::format("seed {}, at {:.1f} s of game time, after:", seed, Time::RealNow());
        for (const std::string& action : history) text += "\n  " + action;
        return text;
    };
    while (Time::RealNow() < seconds) {
        history.push_back(player.Act());
        ++actions;
        if (std::getenv("BRANNOC_RANDOM_PLAY_VERBOSE")) {
            fmt::print("{:.1f} s: {}; saved {}\n", Time::RealNow(), history.back(), Describe(SavedPurse()));
        }
        if (history.size() > kHistory) history.pop_front();
        SCOPED_TRACE(trace());
        ASSERT_NO_FATAL_FAILURE(Check(player));
        if (looks() % 40 == 0) {
            history.emplace_back("take the way back");
            ASSERT_NO_FATAL_FAILURE(CheckAtRest());
            ASSERT_NO_FATAL_FAILURE(Check(player));
        }
    }
    SCOPED_TRACE(trace());
    ASSERT_NO_FATAL_FAILURE(CheckAtRest());
    ASSERT_NO_FATAL_FAILURE(Check(player));
    fmt::print("Seed {}: {} actions in {:.0f} s of game time, to level {}.\n", seed, actions, Time::RealNow(),
               PlayerData().CurrentLevel() + 1);
}

}  // namespace
}  // namespace Brannoc

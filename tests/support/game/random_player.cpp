/*
 * Draws one kind of action by weight, carries it out with the virtual player, on the headless
 * device or in a local service, then lets a random rest pass. The random choices come from one
 * seeded generator, so adding, removing or reordering a draw changes what follows for the same
 * seed. Taps go through `RandomPlayer::Tap`, which notes whether they landed on something
 * pressable. Good moves come from a solver plan that is kept between actions for as long as the
 * board follows it.
 */
#include "support/game/random_player.h"

#include "core/kernel/root_view.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/services/services.h"
#include "engine/ui/inspect.h"
#include "game/rings/game_controller.h"
#include "game/rings/rules/solver.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/virtual_player.h"
#include "platform/local/local_ad_network.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_social_login.h"
#include "platform/local/local_store.h"

namespace Brannoc {
namespace {

namespace Player = Platform::VirtualPlayer;

// Gives null while there is no root view, so callers test the result before they use it.
Ref<GameController> Game() {
    const Ref<RootView> root = RootView::rootView();
    return root ? root->gameController.As<GameController>() : nullptr;
}

Rules::Board BoardOf(const GameController& game) {
    Rules::Board board;
    for (const Ref<TowerView>& tube : game.Tubes()) board.push_back(tube->GetValues());
    return board;
}

std::string At(Vec2 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.y); }

}  // namespace

void RandomPlayer::Tap(Vec2 point) {
    // Looked up before the tap, because the tap may change what lies at the point. The flag adds
    // up over an action of several taps until `Act` clears it.
    pressed_ = pressed_ || Ui::PressableAt(point);
    Player::Tap(point);
}

Vec2 RandomPlayer::AnyPoint() {
    const Vec2 size(Screen::Size());
    return {Between(0, size.x), Between(0, size.y)};
}

std::string RandomPlayer::Act() {
    pressed_ = false;
    // Out of a hundred.
    const int draw = Below(100);
    // The limits are running totals, so the share of a kind is the gap to the limit before it: 55
    // after 30 gives good moves 25 in a hundred, and draws 97 to 99 only wait. Only the chosen
    // branch runs and uses up further draws.
    std::string action = draw < 30   ? TapButton()
                         : draw < 55 ? PlayGoodMove()
                         : draw < 67 ? TapTube()
                         : draw < 75 ? (Tap(AnyPoint()), "tap anywhere")
                         : draw < 81 ? DoubleTap()
                         : draw < 86 ? DragAnywhere()
                         : draw < 87 ? TypeSomething()
                         : draw < 90 ? LeaveAndComeBack()
                         : draw < 92 ? SwitchNetwork()
                         : draw < 94 ? MoveClock()
                         : draw < 97 ? UpsetAService()
                                     : "wait";
    // One rest in ten lasts 1 to 8 seconds. The others stay under half a second, so the next
    // action may come while something still moves.
    const float rest = Chance(0.1f) ? Between(1, 8) : Between(0, 0.5f);
    Player::RunSeconds(rest);
    return action + fmt::format(", then {:.2f} s", rest);
}

std::string RandomPlayer::TapButton() {
    const std::vector<Ui::Pressable> buttons = Ui::Pressables();
    // `Below` needs a bound of at least 1, so an empty list has to leave first.
    if (buttons.empty()) return "no button to tap";
    const Ui::Pressable& button = buttons.at(Below(Count(buttons)));
    Tap(button.point);
    return "tap " + button.name;
}

// Does not ask whether the board is ready, so tubes are also tapped while rings are in the air.
std::string RandomPlayer::TapTube() {
    const Ref<GameController> game = Game();
    if (!game || game->Tubes().empty()) return "no tube to tap";
    const std::vector<Ref<TowerView>> tubes = game->Tubes();
    const int slot = Below(Count(tubes));
    Tap(game->ScreenPointOf(*tubes.at(slot)));
    return fmt::format("tap tube {}", slot);
}

std::string RandomPlayer::PlayGoodMove() {
    const Ref<GameController> game = Game();
    if (!game || !game->IsReady()) return GoOnward();
    const Rules::Board board = BoardOf(*game);
    // `planned_` is the board that the last planned move should have left. If another tap, a new
    // level or a pour that did not happen makes the real board differ, the rest of the plan is
    // worthless and the board is solved afresh.
    if (board != planned_ || plan_.empty()) {
        plan_.clear();
        if (const auto solution = Rules::Solve(board)) plan_ = *solution;
        // Reversed so that the next move can be popped from the back: moves A, B, C are stored as
        // C, B, A, and A goes first.
        std::ranges::reverse(plan_);
    }
    if (plan_.empty()) return "no good move";
    const Rules::Move move = plan_.back();
    plan_.pop_back();
    planned_ = board;
    // Plays the move on the copy before any tap, so that the next call can compare the real board
    // with the expected one. A move that does not fit ends the action without a tap.
    if (!Rules::Play(planned_, move)) return "a planned move no longer fits";
    const std::vector<Ref<TowerView>> tubes = game->Tubes();
    // A raised ring is put back first, as a player would.
    if (game->Selection()) Tap(game->ScreenPointOf(*game->Selection()));
    Tap(game->ScreenPointOf(*tubes.at(move.from)));
    Tap(game->ScreenPointOf(*tubes.at(move.to)));
    return fmt::format("pour {} onto {}", move.from, move.to);
}

// Taps the first match in the order of the buttons on screen, not in the order of the names: if
// Close is listed before Next, Close is tapped.
std::string RandomPlayer::GoOnward() {
    static constexpr std::array kWaysOnward{"Accept", "Next", "Close", "Play", "Resume", "Claim", "Ok"};
    for (const Ui::Pressable& button : Ui::Pressables()) {
        if (std::ranges::find(kWaysOnward, button.name) == kWaysOnward.end()) continue;
        Tap(button.point);
        return "go on by " + button.name;
    }
    return "no way onward";
}

// The point is chosen once, so the second tap hits whatever is there after the gap of 0 to 3
// frames, which may be a screen that the first tap opened. Without buttons, or three times in ten
// otherwise, the point is arbitrary.
std::string RandomPlayer::DoubleTap() {
    const std::vector<Ui::Pressable> buttons = Ui::Pressables();
    const Vec2 point = buttons.empty() || Chance(0.3f) ? AnyPoint() : buttons.at(Below(Count(buttons))).point;
    const int gap = Below(4);
    Tap(point);
    Player::RunFrames(gap);
    Tap(point);
    return fmt::format("double tap {} {} frames apart", At(point), gap);
}

// Half of the drags keep their x and run straight up or down, as a finger scrolls a list. The drag
// does not go through `Tap`, so the flag is set here, from both ends and before anything moves.
std::string RandomPlayer::DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = Chance(0.5f) ? Vec2(from.x, Between(0, static_cast<float>(Screen::Size().y))) : AnyPoint();
    // A button takes a drag that begins on it as a press.
    pressed_ = Ui::PressableAt(from) || Ui::PressableAt(to);
    Player::Drag(from, to);
    return fmt::format("drag {} to {}", At(from), At(to));
}

std::string RandomPlayer::TypeSomething() {
    static constexpr std::array kTexts{"Ann", "ring master 7", "", "\xC3\xA9\xC3\xA9", "{0} {n}"};
    const std::string text = kTexts.at(Below(Count(kTexts)));
    // The empty text sends Enter alone. The text with braces is harmless in the log line, since
    // `fmt` does not read its arguments as formats.
    if (!text.empty()) Player::Type(text);
    Input::FeedKey(Key::Enter);
    Player::RunFrames(1);
    return fmt::format("type \"{}\"", text);
}

// One absence in twenty lasts 30 to 300 seconds, the others at most 5. The app is in the
// foreground again before the action ends, so the next one finds it there.
std::string RandomPlayer::LeaveAndComeBack() {
    const float away = Chance(0.05f) ? Between(30, 300) : Between(0.05f, 5);
    World::Current().SetForeground(false);
    Player::RunSeconds(away);
    World::Current().SetForeground(true);
    return fmt::format("leave for {:.1f} s", away);
}

std::string RandomPlayer::SwitchNetwork() {
    // Asks the device for its state and turns it round, so there is no copy here that could fall
    // out of step.
    const bool online = device_.network == Reachability::NotReachable;
    device_.SetOnline(online);
    return online ? "go online" : "go offline";
}

std::string RandomPlayer::MoveClock() {
    // Mostly on, by minutes to days; now and then back, as a player who sets the phone's clock.
    const double seconds = Chance(0.1f) ? -Between(60, 7200) : std::exp(Between(std::log(60.0f), std::log(3e5f)));
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    Player::RunFrames(1);
    return fmt::format("move the clock by {:.0f} s", seconds);
}

// What a case sets stays in the service until the same case is drawn again, so failures last over
// later actions and can also end.
std::string RandomPlayer::UpsetAService() {
    switch (Below(6)) {
        case 0: {
            auto& ads = Services::GetAs<AdNetwork, Platform::LocalAdNetwork>();
            ads.hasFill = Chance(0.7f);
            ads.failsToShow = Chance(0.2f);
            ads.delaySeconds = Between(0, 3);
            return fmt::format("ads: fill {}, fail to show {}", ads.hasFill, ads.failsToShow);
        }
        case 1: {
            auto& store = Services::GetAs<Store, Platform::LocalStore>();
            // Cleared first, so that half of these draws make purchases succeed again after an
            // earlier failure.
            store.purchaseFailure.reset();
            if (Chance(0.5f)) store.purchaseFailure = static_cast<PurchaseFailure>(Below(5));
            store.delaySeconds = Between(0, 2);
            return "store: purchase " + (store.purchaseFailure ? EnumName(*store.purchaseFailure) : "succeeds");
        }
        case 2: {
            auto& remote = Services::GetAs<RemoteConfig, Platform::LocalRemoteConfig>();
            remote.script = static_cast<Platform::LocalRemoteConfig::Script>(Below(4));
            remote.delaySeconds = Between(0, 5);
            return fmt::format("remote configuration: script {}", static_cast<int>(remote.script));
        }
        case 3: {
            auto& consent = Services::GetAs<Consent, Platform::LocalConsent>();
            consent.updateFails = Chance(0.3f);
            consent.formFailsToLoad = Chance(0.3f);
            return fmt::format("consent: update fails {}, form fails {}", consent.updateFails, consent.formFailsToLoad);
        }
        case 4: {
            auto& login = Services::GetAs<SocialLogin, Platform::LocalSocialLogin>();
            login.failsToStart = Chance(0.5f);
            login.delaySeconds = Between(0, 2);
            return fmt::format("login: fails to start {}", login.failsToStart);
        }
        // Reached by a draw of 5.
        default: {
            // A deferred payment that the app did not ask for just now.
            auto& store = Services::GetAs<Store, Platform::LocalStore>();
            const std::vector<StoreProduct>& products = store.Products();
            if (products.empty()) return "store: nothing to deliver";
            const std::string id = products.at(Below(Count(products))).id;
            store.DeliverUnasked(id);
            return "store: deliver " + id + " unasked";
        }
    }
}

}  // namespace Brannoc

// What the framework asks of the game: conditions, offers, names and navigation.

#include "core/saves/reactive_player_daily_data.h"
#include "game/rings/game_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/dialogs/small_dialogs.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Brannoc {
namespace {

constexpr int kDaysAsNewcomer = 3;

// Reads `index` as a `CustomPlayerDataProperty`, which holds only for products whose quantity is
// `CustomProperty`; both callers check that first.
std::string PropertyName(const Product& product) {
    return EnumName(static_cast<CustomPlayerDataProperty>(product.index));
}

// The cast gives null for any other screen, so this is false there.
bool IsAtHome() { return static_cast<bool>(BaseFrameworkView::ScreenRoot().CurrentScreen().As<HomeScreen>()); }

}  // namespace

bool GameController::GetCustomCondition(int customGameCondition) const {
    switch (static_cast<CustomGameCondition>(customGameCondition)) {
        case CustomGameCondition::None: return true;
        // Needs a game in progress whose extra tube is still hidden. The level indexes 0 and 1 are
        // lessons, so the booster opens from index 2.
        case CustomGameCondition::MoreTubeAdded: return CurrentGameSave() && !HasExtraTube() && IsPastLessons();
    }
    throw std::out_of_range("customGameCondition");
}

// There are three outcomes: the start bundle depends on the tutorial, the listed items are
// refused, and any other key throws. `VipMember` (10), for example, is in neither group and raises
// `std::out_of_range`.
bool GameController::IsOfferOkayToShow(int key) const {
    using enum ShopItemKey;
    constexpr std::array kNeverOffered{NoAds,       PackageGem1, PackageGem2, PackageGem3,   PackageGem4, PackageGem5,
                                       PackageGem6, PackageGem7, BuyRotate1,  UseHammer,     UseSwap,     Undo,
                                       DoubleBlock, OutOfMove,   DoubleIt,    UnlockAllTheme};
    const auto item = static_cast<ShopItemKey>(key);
    if (item == StartBundle) return PlayerData().tutorialStep < 0;
    if (std::ranges::find(kNeverOffered, item) != kNeverOffered.end()) return false;
    throw std::out_of_range("key");
}

// The one known key is accepted and nothing is done for it.
void GameController::HandlerButton(int key, const PointParameter& /*parameter*/) {
    if (key != KeyOf(GameRootButtonEnum::OpenStarBox)) throw std::out_of_range("key");
}

// A custom property is logged as its name and amount: index 1 with amount 2 gives "MoreTube_2".
std::string GameController::GetLogName(const Product& product) const {
    if (product.quantity != Quantity::CustomProperty) return GameSaveController::GetLogName(product);
    return fmt::format("{}_{}", PropertyName(product), product.amount);
}

std::string GameController::GetQuantityName(const Product& product) const {
    switch (product.quantity) {
        case Quantity::Gold:
        case Quantity::Diamond:
        case Quantity::Energy:
        case Quantity::Spin:
        case Quantity::Medal: return ToLower(EnumName(product.quantity));
        case Quantity::CustomProperty: return ToLower(PropertyName(product));
        default: return GameSaveController::GetQuantityName(product);
    }
}

// Only `PlayJigsaw` has rules of its own. A player with no level progress and fewer than 3 days is
// sent there once `playTimes` is above 0, and nothing is recorded, so the answer can be true
// again. With progress, or from day 3, the key goes into `navigationChecker` and the answer is
// false from then on.
bool GameController::CheckNavigation(int nav, bool skipScreenCheck) {
    if (nav != KeyOf(NavigationEnum::PlayJigsaw)) return GameSaveController::CheckNavigation(nav, skipScreenCheck);
    ReactivePlayerData& player = PlayerData();
    if (std::ranges::find(player.navigationChecker, nav) != player.navigationChecker.end()) return false;
    if (!skipScreenCheck && !IsAtHome()) return GameSaveController::CheckNavigation(nav, skipScreenCheck);
    if (player.levelProgress.Sum() == 0 && player.days < kDaysAsNewcomer) return player.playTimes > 0;
    player.navigationChecker.push_back(nav);
    return false;
}

bool GameController::CheckShowNavigationDialog() {
    Reactive<int>& shownToday = DailyData().GetCustomProperty(KeyOf(CustomDailyDataProperty::CheckShowJigsaw));
    if (!IsAtHome() || shownToday.Value() != 0) return false;
    const Ref<DialogNavigate> dialog = ScreenRoot().dialogController->Resolve<DialogNavigate>();
    if (!dialog) return false;
    dialog->ShowNavigate(KeyOf(NavigateDialogEnum::Jigsaw));
    // Marked only after the dialog has been found and shown, so a call that fails to resolve it
    // leaves the day's showing unused.
    shownToday.Set(1);
    return true;
}

void GameController::OnDailyDataCustomPropertyCreated(std::vector<Reactive<int>>& customPropertyList) {
    GameSaveController::OnDailyDataCustomPropertyCreated(customPropertyList);
    // `at` throws if the list has no `Spin` entry, so the base call has to come first.
    customPropertyList.at(KeyOf(CustomDailyDataProperty::Spin)).Set(1);
}

}  // namespace Brannoc

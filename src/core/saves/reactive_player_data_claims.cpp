/*
 * Applies products to the player's record and tells whether a price can be paid. A price is
 * claimed as a product with a negative amount, so paying and rewarding run through the same
 * switch, which changes a balance, a map entry or a time window, or hands the product to the game
 * controller or an event. The list form passes its products one by one to the single form and
 * gathers what there is to show. Callers test a price with `IsAffordable` before claiming its
 * negation, because claiming itself does not look at the balance.
 */
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "economy/shop/shop_database.h"
#include "game/flow/base_game_controller.h"
#include "game/flow/game_events.h"

namespace Orvik {

namespace {

using View = BaseFrameworkView;

// Keeps no lower bound: 5 with an amount of -8 becomes -3.
void Add(Reactive<int>& value, int amount) { value.Set(value.Value() + amount); }

}  // namespace

std::optional<ClaimedProduct> ReactivePlayerData::Claim(const Product& reward, bool logAchievement, bool isPreSave) {
    // A copy, because a listener may change whatever holds `reward`.
    const ClaimedProduct claimed = reward.ConvertRandom();
    const int amount = claimed.amount;
    const int index = claimed.index;
    const bool live = !isPreSave;

    // A price of 30 gold arrives as -30: the balance drops by 30, and the quest is given 30, since
    // it counts spending as a positive number.
    const auto addCurrency = [&](Reactive<int>& currency, BaseQuestEnum spendQuest) {
        Add(currency, amount);
        if (amount < 0 && logAchievement && live) View::FillQuest(static_cast<int>(spendQuest), -amount);
    };

    switch (claimed.quantity) {
        case Quantity::Gold: addCurrency(gold, BaseQuestEnum::SpendGold); break;
        case Quantity::Diamond: addCurrency(gem, BaseQuestEnum::SpendGem); break;
        // While energy is unlimited a cost is dropped but a gain still counts. `IsAffordable` has
        // the matching exception, so an empty balance can pay then.
        case Quantity::Energy:
            if (amount > 0 || !IsEnergyUnlimitedTime()) Add(energy, amount);
            break;
        case Quantity::Spin: Add(spin, amount); break;
        case Quantity::Medal: Add(medal, amount); break;
        case Quantity::Item: items.Add(index, amount); break;
        case Quantity::CustomProperty: Add(GetCustomProperty(index), amount); break;
        case Quantity::CustomDailyProperty: Add(View::DailyData().GetCustomProperty(index), amount); break;
        case Quantity::CustomTimeTick:
            // An open window grows from its end and a lapsed one restarts from now: adding 300
            // seconds to one with 60 left gives 360, and to one that ended an hour ago gives 300.
            // An index outside the list throws.
            SetWindowEnd(index, std::max(CustomDateTime.at(index), DateTime::Now()).AddSeconds(amount));
            break;
        case Quantity::EquipData: ClaimEquipment(claimed, isPreSave); break;
        case Quantity::EventItem: View::BaseGameController().ClaimEventItem(claimed.parameter, index, amount); break;
        case Quantity::Stock: View::BaseGameController().AddStock(index, amount); break;
        case Quantity::Achievement: achievementChecker.Add(index, amount); break;
        case Quantity::Quest:
            if (live) View::DailyData().dailyQuestChecker.Set(index, true);
            break;
        case Quantity::SystemGameAction:
            if (live) SubjectController::OnNext(static_cast<GameActionEvent>(index));
            break;
        case Quantity::TutorialSkip:
            // Step 0 belongs to this record, so a pre-save has to include it; the other indexes go
            // to the controller and wait for the live claim.
            if (index == 0) {
                tutorialStep += amount;
            } else if (live) {
                View::BaseGameController().SkipTutorial(index, amount);
            }
            break;
        // Nothing changes in the record for these, yet the product is still returned so that it
        // can be shown.
        case Quantity::CustomProduct:
        case Quantity::Random:
        case Quantity::None: break;

        case Quantity::Subscription: ClaimSubscription(index, isPreSave); return std::nullopt;
        case Quantity::SystemAction:
            if (live) SubjectController::ProductSystemActionEvent().Publish(ProductAction::FromProduct(claimed));
            return std::nullopt;
        case Quantity::GameAction:
            if (live) SubjectController::ProductGameActionEvent().Publish(ProductAction::FromProduct(claimed));
            return std::nullopt;
        case Quantity::WatchAds:
        case Quantity::IapBuying:
        case Quantity::Free: return std::nullopt;

        // An unknown kind is only logged; the caller still gets the product back.
        default: Log::Error("Not define claim for this reward " + EnumName(claimed.quantity));
    }
    return claimed;
}

std::vector<ClaimedProduct> ReactivePlayerData::Claim(const std::vector<Product>& rewards) {
    std::vector<ClaimedProduct> results;
    // Over a copy, for the same reason.
    for (const Product& reward : std::vector(rewards)) {
        // Products that leave nothing to show are left out, so the result can be shorter than
        // `rewards` and its positions need not match.
        if (const std::optional<ClaimedProduct> claimed = Claim(reward)) results.push_back(*claimed);
    }
    return results;
}

// Equipment that is already available is passed over without a second event. The event comes after
// `Add`, so listeners find the new piece in the record.
void ReactivePlayerData::ClaimEquipment(const Product& reward, bool isPreSave) {
    PlayerDataEquipData& equipment = equipData.at(reward.index);
    if (equipment.CheckAvailable(reward.parameter)) return;
    equipment.Add(reward.parameter);
    if (isPreSave) return;
    SubjectController::OnEquipDataUpdate().Publish({reward.index, reward.parameter, EquipDataUpdateType::NewlyBought});
}

// The days are set, not added: renewing a 30-day subscription with 5 days left gives 30, not 35.
// An unknown key is logged and changes nothing, and `Claim` returns nothing either way.
void ReactivePlayerData::ClaimSubscription(int key, bool isPreSave) {
    const std::shared_ptr<SubscriptionItem> item = ShopDatabase::Current().GetSubscription(key);
    if (!item) return Log::Error(fmt::format("not found subscription {}", key));

    if (item->activeDays <= 0) Log::Error("active days cannot be zero");
    subscription.Set(key, item->activeDays);
    if (!isPreSave) SubjectController::SubscriptionActivated().Publish(key);
}

// Expects the price with its positive amount, before it is negated for `Claim`. A balance equal to
// the price is enough.
bool ReactivePlayerData::IsAffordable(const Product& price) const {
    switch (price.quantity) {
        case Quantity::Gold: return gold.Value() >= price.amount;
        case Quantity::Diamond: return gem.Value() >= price.amount;
        case Quantity::Spin: return spin.Value() >= price.amount;
        case Quantity::Medal: return medal.Value() >= price.amount;
        case Quantity::Energy: return energy.Value() >= price.amount || IsEnergyUnlimitedTime();
        case Quantity::Item: return items[price.index] >= price.amount;
        case Quantity::CustomProperty: return customPropertyList.at(price.index).Value() >= price.amount;
        case Quantity::CustomDailyProperty:
            return View::DailyData().GetCustomProperty(price.index).Value() >= price.amount;
        // These kinds are not paid from a balance, so there is nothing here to fall short of.
        case Quantity::CustomProduct:
        case Quantity::WatchAds:
        case Quantity::IapBuying:
        case Quantity::Achievement:
        case Quantity::Quest:
        case Quantity::Free:
        case Quantity::SystemAction:
        case Quantity::GameAction:
        case Quantity::SystemGameAction:
        case Quantity::TutorialSkip: return true;
        case Quantity::Subscription:
        case Quantity::None: return false;
        default: throw std::out_of_range(EnumName(price.quantity) + " cannot be a price");
    }
}

}  // namespace Orvik

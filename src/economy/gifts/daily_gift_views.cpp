/*
 * Turns the player's check-in progress into taken and current flags in UpdateStatus, which each
 * subclass's ShowStatus pushes to its own toggles; Setup must come first, because it stores the
 * index the flags are worked out from.
 */
#include "economy/gifts/daily_gift_views.h"

#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "economy/rewards/reward_view.h"
#include "engine/ui/controls/button.h"

namespace Orvik {

ENGINE_REGISTER(CalendarDayView, DailyGiftItemView, BaseDailyGiftItemView);

void CalendarDayView::Setup(const Product& product, int index, int max) {
    index_ = index;
    if (title) title->OnChanged(index);
    if (rewardView) rewardView->SetData(product);
    UpdateStatus(max);
}

bool CalendarDayView::UpdateStatus(int max) {
    const int day = PlayerData().dailyGiftProgress;
    const bool isPast = index_ < max && index_ < day;
    // The current day is capped but the return value is not: with max 7 and progress 9, a
    // DailyGiftItemView at index 6 shows as current while the method returns false.
    ShowStatus(isPast || (DailyData().dailyGiftChecked && index_ <= day), index_ == std::min(day, RepeatedDay(max)));
    return index_ == day;
}

void DailyGiftItemView::ShowStatus(bool isTaken, bool isCurrent) {
    isCurrent_ = isCurrent;
    OrvikExtensions::OnChanged(takens, isTaken);
    OrvikExtensions::OnChanged(currents, isCurrent);
}

void BaseDailyGiftItemView::SetBorder(bool hasBorder) {
    if (border) border->OnChanged(hasBorder);
}

void BaseDailyGiftItemView::ShowStatus(bool isTaken, bool isCurrent) {
    if (taken) taken->OnChanged(isTaken);
    if (current) current->OnChanged(isCurrent);
}

}  // namespace Orvik

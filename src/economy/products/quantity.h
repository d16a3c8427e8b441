#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The kind of a product.
ENGINE_ENUM(Quantity, None = -1, Gold = 0, Diamond = 1, Energy = 3, Spin = 4, Medal = 5, Item = 6, CustomProperty = 7,
            CustomProduct = 8, CustomDailyProperty = 9, CustomTimeTick = 10, EquipData = 11, EventItem = 12, Stock = 13,
            WatchAds = 20, IapBuying = 21, Subscription = 22, Achievement = 23, Quest = 24, Free = 100, Random = 101,
            SystemAction = 200, GameAction = 201, SystemGameAction = 202, TutorialSkip = 300);

}  // namespace Orvik

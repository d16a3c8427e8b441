#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// What follows a popup's close.
ENGINE_ENUM(WhenPopupClose, Close, OpenLastDialog, OpenLastPopup);

/// The stock popups. Showing `Close` closes the top popup.
ENGINE_ENUM(InScreenPopupEnum, Close = -1, Pause, Setting, Shop, Policy, RateUs, DailyQuest, DailyReward, Profile,
            LeaderBoard, SkinPopup, Achievement, Spin, ReceiveReward, OpenBox, ThankYouRateUs, GameOver, VIP, Quest,
            Test, CustomByIndex, BoosterEquip, Pack, QuitGame, NoAds, ComingSoon, Challenger, Inform, Congratulation,
            PopupScreen);

}  // namespace Orvik

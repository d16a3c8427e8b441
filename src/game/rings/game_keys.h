#pragma once

#include "game/rings/prelude.h"

/// What the framework's integer keys mean in this game. It finds these enumerations by their names.
namespace Brannoc {

// Saved values

ENGINE_ENUM(GameSaveKey, MoreTubeAdded, UseBoosterCount, Won);
ENGINE_ENUM(CustomPlayerDataProperty, Undo, MoreTube);
ENGINE_ENUM(CustomDailyDataProperty, Spin, CheckShowJigsaw);
ENGINE_ENUM(CustomSessionDataProperty, ShopTab, Upgrade);
ENGINE_ENUM(CustomWaveDataProperty, None);
ENGINE_ENUM(CurrentRemoteSettingKey, remote_spawn_setting);

// Actions and conditions

ENGINE_ENUM(ProductGameAction, AddUndo, AddMoreTube, AddHint);
/// `MoreTubeAdded` holds while the extra tube can still be added.
ENGINE_ENUM(CustomGameCondition, None, MoreTubeAdded);
ENGINE_ENUM(GameRootButtonEnum, OpenStarBox);
ENGINE_ENUM(GameCheckerEnum, PlayGameMode1, PlayGameMode2, PlayGameMode3);
ENGINE_ENUM(ParameterGameActionEnum, SetToggleRotate);
ENGINE_ENUM(GlobalError, PlayFabNameTaken);

// Sounds, effects and the interface

ENGINE_ENUM(SoundEnum, None, ButtonClick, PopupShow, PopupHide, GetReward, TubeFilled = 101, BoardFinish, WinPopupSound,
            Firework, SelectTube, TubeFlying, TubeDown, PouringSound);
ENGINE_ENUM(MusicEnum, None, Calm = 10);
ENGINE_ENUM(EffectEnum, Firework, Add1);
ENGINE_ENUM(GlobalEffectEnum, None, ShakeCamera, AddUndo, AddMoreTube);
ENGINE_ENUM(PoolItemEnum, Star);
ENGINE_ENUM(NavigationEnum, None, PlayJigsaw);
ENGINE_ENUM(NavigateDialogEnum, Jigsaw = 1, BoxPreview, NoAds);
ENGINE_ENUM(MiniPopEnum, Best, Notify, Goal);
ENGINE_ENUM(TextUpdateKey, Tutorial);
ENGINE_ENUM(TutorialButtonEnum, None);
ENGINE_ENUM(ToggleLink, None, BoosterDialog);

// Shop and rewards

ENGINE_ENUM(AdsItemKey, AddUndo, MoreTube);
ENGINE_ENUM(ShopItemKey, NoAds, PackageGem1, PackageGem2, PackageGem3, PackageGem4, PackageGem5, PackageGem6,
            PackageGem7, VipMember = 10, PackageVip2, BuyRotate1 = 20, BuyRotate2, BuyRotate3, BuyRotate4,
            BuyRotate1_h = 25, BuyRotate2_h, BuyRotate3_h, BuyRotate4_h, UseHammer = 30, UseSwap, Undo, DoubleBlock,
            OutOfMove, DoubleIt, StartBundle = 37, UnlockAllTheme = 101);
ENGINE_ENUM(SubscriptionKey, Vip1, Vip2);
ENGINE_ENUM(RewardEnum, ClassicBox, JigsawProgress, JigsawProgress2 = 3);
ENGINE_ENUM(QuestEnum, WatchAds, SpendGold, SpendGem, CompleteQuest, MergeBlock = 10, CreateBlock2048, UseBooster,
            UseHammer, UseSwap, FinishLevel, Test = 100);
ENGINE_ENUM(AchievementEnum, WatchAds, SpendGold, SpendGem, CompleteQuest, LevelProgress, LevelReached);
ENGINE_ENUM(ItemTypeEnum, Rainbow, Bomb);

/// The number by which the framework knows a member of one of these.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr int KeyOf(Enum member) {
    return static_cast<int>(member);
}

void Play(SoundEnum sound);

}  // namespace Brannoc

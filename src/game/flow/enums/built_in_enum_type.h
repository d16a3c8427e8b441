#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The kind of an integer key. Each is named after the enumeration that defines the keys of that kind, and a game
/// defines most of those in its own namespace.
ENGINE_ENUM(BuiltInEnumType, Quantity = -3, GameMainEvent = -2, GameActionEvent = -1, NONE = 0, EffectEnum = 1,
            ShopItemKey = 2, MiscEnum = 3, QuestEnum = 4, AchievementEnum = 5, AdsItemKey = 6, RewardEnum = 7,
            SortingEnum = 8, SubscriptionKey = 9, ProductSystemAction = 10, ProductGameAction = 11, ItemTypeEnum = 12,
            InScreenPopupEnum = 13, CustomGameCondition = 14, ToggleEventEnum = 15, SoundEnum = 16, MusicEnum = 17,
            GameRootButtonEnum = 18, GameState = 19, MiniPopEnum = 20, NavigationEnum = 21, NavigateDialogEnum = 22,
            ToggleLink = 23, ScreenEnum = 24, PoolItemEnum = 25, TextUpdateKey = 26, DifficultyLevel = 27,
            GameCheckerEnum = 28, GlobalCallBackEnum = 29, ParameterGameActionEnum = 30, CustomPlayerDataProperty = 31,
            CustomDailyDataProperty = 32, CustomWeeklyDataProperty = 33, CustomSessionDataProperty = 34,
            CustomWaveDataProperty = 35, GlobalError = 36, SkillEnum = 37, GameSaveKey = 38, TutorialActionEnum = 39,
            TutorialActionParam = 40, TutorialEnableFlag = 41, TutorialMiniAction = 42, LogPlacement = 43,
            LogItemType = 44, RewardTypeFlag = 45, RemoteConfigKey = 46, TutorialSkipType = 47, Shortcut = 48,
            AnimationTriggerEnum = 49, AnimationSequenceEnum = 50, CustomProductEnum = 51, CustomTimeSettingEnum = 52,
            QuestTabEnum = 53, UpgradeTabEnum = 54, ShopTabEnum = 55, TutorialButtonEnum = 56, EventEnum = 57,
            LocationEnum = 58, GameLocationEnum = 59, PlayMode = 60, RandomItem = 61, UnlockConditionEnum = 62,
            AnimationSpriteSheetEnum = 63, CurveEnum = 64, CustomTimeTick = 65, UnlockEquipDataEnum = 66,
            CongratulationEnum = 67, ProductIndexEventEnum = 68, CoolDownKey = 69, GcCheckerEnum = 70,
            CustomPlayerArrayIntProperty = 71, CustomDailyArrayIntProperty = 72, CustomWeeklyArrayIntProperty = 73,
            CustomSessionArrayIntProperty = 74, CustomWaveArrayIntProperty = 75, GameSaveArrayIntKey = 76,
            InformEnum = 77, SpriteListEnum = 78, TutorialPopupKey = 79, FrameworkSharedData = 80, PlayerPrefEnum = 81,
            GameSettingSharedData = 82, FrameworkSharedObject = 83, BuiltInAction = 84, ActionLink = 85,
            GameConditionMode = 86);

}  // namespace Orvik

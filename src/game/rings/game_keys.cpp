/*
 * Registers the game's enumerations with the engine and plays sounds by passing their integer keys
 * to the audio shorthand.
 */
#include "game/rings/game_keys.h"

#include "core/audio/short_hand.h"

namespace Brannoc {

// The framework looks enumerations up by name, so a new one in the header needs its entry here.
ENGINE_REGISTER_ENUMS(GameSaveKey, CustomPlayerDataProperty, CustomDailyDataProperty, CustomSessionDataProperty,
                      CurrentRemoteSettingKey, ProductGameAction, CustomGameCondition, GameRootButtonEnum,
                      GameCheckerEnum, ParameterGameActionEnum, GlobalError, SoundEnum, EffectEnum, GlobalEffectEnum,
                      PoolItemEnum, NavigationEnum, NavigateDialogEnum, MiniPopEnum, TextUpdateKey, ToggleLink,
                      AdsItemKey, ShopItemKey, SubscriptionKey, RewardEnum, QuestEnum, ItemTypeEnum, MusicEnum,
                      CustomWaveDataProperty, TutorialButtonEnum, AchievementEnum);

void Play(SoundEnum sound) { ShortHand::PlaySound(KeyOf(sound)); }

}  // namespace Brannoc

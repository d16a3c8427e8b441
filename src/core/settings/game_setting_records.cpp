/*
 * Answers whether a banner or a level-bound item applies, by comparing the caller's step and level
 * with the values stored in a record. Each check picks its comparison by enum and changes nothing.
 * A value that has no rule throws instead of counting as false.
 */
#include "core/settings/game_setting_records.h"

namespace Orvik {

ENGINE_REGISTER(MetaDataSetting, GameSetting_Time, ShowBannerCondition, CustomDailyGift, SortingOrderItem,
                LevelConditionCheck, PackShowSetting, EventDescriptor);

bool ShowBannerCondition::Valid(int tutorialStepValue, int levelValue) const {
    const bool byTutorial = tutorialStep >= tutorialStepValue;
    // A lambda, so the remote level is read only in the cases that need it.
    const auto byLevel = [&] { return levelValue >= levelCondition.Value(); };
    switch (conditionEnum) {
        case ShowBannerConditionEnum::None: return true;
        case ShowBannerConditionEnum::TutorialStep: return byTutorial;
        case ShowBannerConditionEnum::Level: return byLevel();
        case ShowBannerConditionEnum::TutorialAndLevel: return byTutorial && byLevel();
        case ShowBannerConditionEnum::TutorialOrLevel: return byTutorial || byLevel();
        default: throw std::out_of_range("no rule for the banner condition " + EnumName(conditionEnum));
    }
}

bool LevelConditionCheck::CheckCondition(LevelCondition other, int level) const {
    switch (other) {
        case LevelCondition::AfterLevel:
        case LevelCondition::EachLevel: return value >= level;
        case LevelCondition::EachLevelAfter:
            // With `value` 5 and `value2` 3, levels 2, 5, 8 and 11 pass; a step of 0 leaves only
            // level 5 and avoids a modulo by zero.
            return value2 == 0 ? level == value : SafeModulo(level - value, value2) == 0;
        case LevelCondition::SpecificLevels: return std::ranges::find(specifics, level) != specifics.end();
        // With no `specifics`, every level passes.
        case LevelCondition::ExceptSpecificLevels: return !CheckCondition(LevelCondition::SpecificLevels, level);
    }
    throw std::out_of_range("no rule for the level condition " + EnumName(other));
}

}  // namespace Orvik

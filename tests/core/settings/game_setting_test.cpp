/*
 * Checks two kinds of setting rule by running each over a small range of inputs and comparing the
 * full set of answers, so a wrong match shows as clearly as a missed one.
 */
#include "core/settings/game_setting.h"

#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using GameSettingTest = WorldTest;

TEST_F(GameSettingTest, ALevelConditionMatchesItsLevels) {
    using enum LevelCondition;
    // AfterLevel 5 accepts 0 up to and including 5. EachLevelAfter accepts levels a multiple of
    // the step away from 5 on either side: step 3 gives 2, 5 and 8, step 0 only 5, and step -1
    // every level.
    const std::pair<LevelConditionCheck, std::string> cases[] = {
        {{AfterLevel, 5, 0, {}}, "012345"},     {{EachLevelAfter, 5, 3, {}}, "258"},
        {{EachLevelAfter, 5, 0, {}}, "5"},      {{EachLevelAfter, 5, -1, {}}, "012345678"},
        {{SpecificLevels, 0, 0, {1, 7}}, "17"}, {{ExceptSpecificLevels, 0, 0, {1, 7}}, "0234568"},
    };
    for (const auto& [check, expected] : cases) {
        std::string matches;
        for (int level = 0; level < 9; ++level) {
            if (check.CheckCondition(level)) matches += std::to_string(level);
        }
        EXPECT_EQ(matches, expected);
    }
}

TEST_F(GameSettingTest, TheBannerConditionCombinesTutorialAndLevel) {
    using enum ShowBannerConditionEnum;
    // The answers for: neither, the level only, the tutorial only, both.
    const std::pair<ShowBannerConditionEnum, std::array<bool, 4>> cases[] = {
        {None, {true, true, true, true}},
        {TutorialStep, {false, false, true, true}},
        {Level, {false, true, false, true}},
        {TutorialAndLevel, {false, false, false, true}},
        {TutorialOrLevel, {false, true, true, true}},
    };
    for (const auto& [kind, expected] : cases) {
        const ShowBannerCondition rule{kind};
        // The first argument is the tutorial step, where -1 meets the condition and 0 does not;
        // the second is the level, where 1 meets it.
        EXPECT_EQ((std::array{rule.Valid(0, 0), rule.Valid(0, 1), rule.Valid(-1, 0), rule.Valid(-1, 1)}), expected);
    }
}

}  // namespace
}  // namespace Orvik

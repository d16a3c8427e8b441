/*
 * Runs popup components on nodes built from JSON, and checks what their counters show against what
 * the player's data holds. Each test adds its nodes before Boot(), sets the stock, triggers the
 * popup and then lets simulated time pass. Looking partway through an animation as well as after
 * it separates the displayed number from the stored one.
 */
#include "animation/counters/tween_display_text.h"
#include "binding/toggles/toggle_script_equip.h"
#include "core/saves/reactive_player_data.h"
#include "engine/ui/controls/button.h"
#include "game/flow/popups/dependency_equip_booster.h"
#include "game/flow/popups/dependency_game_over_score_tween.h"
#include "game/flow/popups/win_popups.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

class LevelPopupsTest : public FrameworkTest {
protected:
    /// A popup of those components, with the counters "First" and "Second".
    void BootWithCounters(std::string_view components) {
        // The JSON keeps its own single braces, which fmt::format would need doubled. Substitute
        // only has to fill in {0}.
        AddNode("Popups", Substitute(R"({"name": "Popup", "components": {0}, "children": [
            {"name": "First", "components": {"Label": {}, "TweenDisplayText": {"text": "."}}},
            {"name": "Second", "components": {"Label": {}, "TweenDisplayText": {"text": "."}}}]})",
                                     std::string(components)));
        Boot();
    }

    static int Shown(std::string_view counter) { return Find<TweenDisplayText>(counter)->displayValue; }
};

// The two counters add up to 130 at both checks: 30 and 100 before the coins move, 0 and 130 once
// they have all been counted over.
TEST_F(LevelPopupsTest, EarnedCoinsCountOverToTheTotalAfterASecond) {
    BootWithCounters(R"({"PopupWin": {"earnedCoin": "First", "coinText": "Second"}})");
    PlayerData().gold.Set(100);
    Find<PopupWin>()->TestShowScore(30);
    RunSeconds(0.9f);
    EXPECT_EQ(std::pair(Shown("First"), Shown("Second")), std::pair(30, 100));
    RunSeconds(1);
    EXPECT_EQ(std::pair(Shown("First"), Shown("Second")), std::pair(0, 130));
}

// The old best is 10 and the new score 50. Waiting until the score shows more than 20 puts it past
// the old best, where both counters have to match.
TEST_F(LevelPopupsTest, ANewBestRisesWithTheScoreAndIsStoredAfterwardsEvenIfThePopupCloses) {
    BootWithCounters(R"({"PopupGameOver": {"dependencies": ["."]}, "DependencyGameOverScoreTween": {
        "tweenScore": "First", "tweenBest": "Second", "delayTweenScore": {"value": 0.5}}})");
    Find<DependencyGameOverScoreTween>()->TestGameOver({10, 50});
    ASSERT_TRUE(RunUntil([] { return Shown("First") > 20; }));
    EXPECT_EQ(Shown("Second"), Shown("First"));
    // The stored best is still 10 while the counter climbs. Closing the popup at this point must
    // not lose the write of 50.
    EXPECT_EQ(PlayerData().bestScore.Value(), 10);
    Find<BasePopup>("Popup")->Close();
    RunSeconds(1);
    EXPECT_EQ(PlayerData().bestScore.Value(), 50);
}

TEST_F(LevelPopupsTest, PlayNeedsEnergyAndPaysOnceForEachBoosterInStock) {
    AddNode("Popups", R"({"name": "Popup",
        "components": {
            "PopupStartLevel": {"dependencies": ["."]}, "Button": {},
            "IndexPropertySourceRetrieverMultiple": {"models": [{"dataEnum": "Energy"}]},
            "ShowPopupButton": {"disable": true, "popupEnum": "Setting", "showPopupNext": true},
            "DependencyEquipBooster": {"playButton": ".", "equips": ["Gold", "Gem"], "propertyEnergy": ".",
                                       "actionWhenNotEnough": ":ShowPopupButton"}},
        "children": [
            {"name": "Gold", "components": {"IndexPropertySourceRetriever": {"dataEnum": "Gold"},
                                            "ToggleScriptEquip": {"source": ".", "consume": 2}}},
            {"name": "Gem", "components": {"IndexPropertySourceRetriever": {"dataEnum": "Gem"},
                                           "ToggleScriptEquip": {"source": ".", "consume": 2}}}]})");
    AddNode("Popups", R"({"name": "Refill", "components": {"PopupSetting": {}}})");
    Boot();
    PlayerData().gold.Set(5);
    PlayerData().gem.Set(5);
    PlayerData().energy.Set(0);
    Find<BasePopup>("Popup")->Show();
    RunFrames(2);
    // Both boosters are switched on while 5 of each cover the price of 2. The gems then drop to 1,
    // so the payment has to go by the stock at the time of the click.
    OrvikExtensions::OnChanged(Find<DependencyEquipBooster>()->equips, true);
    PlayerData().gem.Set(1);

    // Without energy the click opens the refill popup instead, and the gold stays at 5 because
    // nothing may be charged for a level that does not start.
    Find<Button>("Popup")->Clicked.Publish();
    RunFrames(2);
    EXPECT_TRUE(Find<BasePopup>("Refill")->IsShowing());
    EXPECT_EQ(PlayerData().gold.Value(), 5);

    PlayerData().energy.Set(1);
    // No frame runs between this click and the checks, so the payment has to happen within
    // Publish(). Gold goes from 5 to 3, one charge despite two clicks, and the single gem is left.
    Find<Button>("Popup")->Clicked.Publish();
    EXPECT_EQ(PlayerData().gold.Value(), 3);
    EXPECT_EQ(PlayerData().gem.Value(), 1);
}

}  // namespace
}  // namespace Orvik

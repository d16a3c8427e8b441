#include "animation/counters/tween_display_text.h"
#include "binding/actions/action_script_add_currency.h"
#include "binding/actions/action_script_spawner.h"
#include "binding/actions/count_down_action.h"
#include "core/saves/reactive_player_data.h"
#include "engine/audio/audio_source.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

class SpawnerTest : public FrameworkTest {
protected:
    void LoadSpawner(std::string_view fields) {
        Load(fmt::format(R"({{"name": "It", "position": [5, 6],
            "components": {{"ActionScriptSpawner": {{"pools": {{"prefabs": ["A", "B"]}}, {}}}}},
            "children": [{{"name": "A", "active": false, "components": {{"PoolItemGeneric": {{}}}}}},
                         {{"name": "B", "active": false, "components": {{"PoolItemGeneric": {{}}}}}}]}})",
                         fields));
        spawner = Find<ActionScriptSpawner>();
    }

    /// How many are out after a start that many seconds on.
    int OutAfter(float seconds) {
        RunSeconds(seconds);
        spawner->DoAction();
        return spawner->pools.CountAll();
    }

    Ref<ActionScriptSpawner> spawner;
};

TEST_F(SpawnerTest, HeedsItsCoolDownAndItsLimit) {
    LoadSpawner(R"("coolDown": 1, "maxQuantity": 2)");
    EXPECT_EQ(OutAfter(0), 1);
    EXPECT_EQ(OutAfter(0.5f), 1);
    EXPECT_EQ(OutAfter(0.7f), 2);
    EXPECT_EQ(OutAfter(2), 2);
    EXPECT_EQ(spawner->pools.Get(0, 0)->GetNode().Position(), Vec3(5, 6, 0));
    spawner->pools.Get(0, 0)->Return();
    EXPECT_EQ(OutAfter(0), 2);
}

TEST_F(SpawnerTest, SpeedsUpWhileStartsKeepComing) {
    LoadSpawner(R"("coolDown": 2, "coolDownDecreaseTo": 0.5, "coolDownCurve": true, "timeCooldownCurve": 0.01,
                   "timeThrottle": 1, "maxQuantity": 9)");
    EXPECT_EQ(OutAfter(0), 1);
    EXPECT_EQ(OutAfter(0.6f), 2);
    EXPECT_EQ(OutAfter(1.5f), 2);
    EXPECT_EQ(OutAfter(0.6f), 3);
}

TEST_F(SpawnerTest, DrawsItsPoolAndItsPlace) {
    LoadSpawner(R"("maxQuantity": 9, "spawnType": "SpawnRandom", "randomIndexes": [1], "posEnum": "Possible",
                   "possiblePositions": [[1, 2, 3]], "randomFrom": [10, 0, 0], "randomTo": [12, 0, 0])");
    OutAfter(0);
    spawner->posEnum = ActionScriptSpawner::SpawnPosEnum::RandomRange;
    OutAfter(0);
    EXPECT_EQ(spawner->pools.Get(1, 0)->GetNode().Position(), Vec3(1, 2, 3));
    EXPECT_NEAR(spawner->pools.Get(1, 1)->GetNode().Position().x, 11, 1);
}

class AddCurrencyTest : public FrameworkTest {
protected:
    AddCurrencyTest() {
        AddNode("Ui", R"({"name": "Gain",
            "components": {"ActionScriptAddCurrency": {"container": "Panel", "tweenText": "Panel", "gemAnimation": "Burst"}},
            "children": [
              {"name": "Panel", "active": false, "components": {"Label": {}, "TweenDisplayText": {"text": ".", "instantSub": false}}},
              {"name": "Counter", "position": [0, 600]},
              {"name": "Burst", "components": {"TweenGemController": {"tweens": ["Coin"], "overrideTarget": true}},
               "children": [{"name": "Coin", "components": {"RxBezierMove": {"listPoints": [{}, {}]}}}]}]})");
        Boot();
    }

    static ActionScriptAddCurrency& Gain() { return *Find<ActionScriptAddCurrency>(); }
};

TEST_F(AddCurrencyTest, CountsDownWhileGemsFlyToTheirCounter) {
    Gain().targetByQuantity = {{static_cast<int>(Quantity::Diamond), NodeNamed("Counter")}};
    Gain().StartAction(Product(Quantity::Diamond, 120));
    RunSeconds(0.45f);
    EXPECT_EQ(Gain().tweenText->displayValue, 120);
    EXPECT_EQ(PlayerData().gem.Value(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(PlayerData().gem.Value(), 120);
    EXPECT_TRUE(Gain().IsBusy());
    RunSeconds(1.5f);
    EXPECT_FALSE(Gain().IsBusy());
    EXPECT_EQ(Gain().tweenText->displayValue, 0);
    EXPECT_NEAR(NodeNamed("Coin")->LocalPosition().y, 600, 25);
}

TEST_F(AddCurrencyTest, OverlappingPresentationsEachGiveTheirOwn) {
    Gain().StartAction(Product(Quantity::Gold, 10));
    RunSeconds(0.2f);
    Gain().StartAction(Product(Quantity::Gold, 500));
    RunSeconds(0.15f);
    EXPECT_EQ(PlayerData().gold.Value(), 10);
    RunSeconds(1);
    EXPECT_TRUE(Gain().IsBusy());
    EXPECT_FALSE(NodeNamed("Burst")->ActiveSelf());
    RunSeconds(0.5f);
    EXPECT_FALSE(Gain().IsBusy());
    EXPECT_EQ(PlayerData().gold.Value(), 510);
}

TEST_F(AddCurrencyTest, GivesOnceWheneverTheProcessDies) {
    int given = 0;
    for (const int frames : {1, 17, 19, 40, 90}) {
        Gain().StartAction(Product(Quantity::Gold, 10));
        RunFrames(frames);
        Reboot();
        EXPECT_EQ(PlayerData().gold.Value(), given += 10) << frames;
    }
}

class CountDownTest : public FrameworkTest {
protected:
    CountDownTest() {
        Configure("Audio", R"({"AudioSource": {},
            "AudioManager": {"oneShotAudioSourceSound": ".", "soundDictionary": [[1, "coin"]]}})");
        Boot();
        Load(
            R"({"name": "It", "components": {"CountDownAction": {"startOnEnable": true, "startValue": 3, "soundTick": 1,
                     "enableOnCountingDown": ["Lamp"], "onFinishProduct": {"quantity": "Gold", "amount": 7}}},
                 "children": [{"name": "Lamp", "components": {"ToggleScriptInteractable": {}}}]})");
    }

    static bool IsCounting() { return Find<ToggleScript>("Lamp")->CurrentValue(); }
};

TEST_F(CountDownTest, TicksAtEachWholeNumberAndThenGives) {
    RunSeconds(5);
    EXPECT_TRUE(IsCounting());
    RunSeconds(1);
    EXPECT_FALSE(IsCounting());
    EXPECT_EQ(TimesPlayed("coin"), 3);
    EXPECT_EQ(PlayerData().gold.Value(), 0);
    RunSeconds(0.5f);
    EXPECT_EQ(PlayerData().gold.Value(), 7);
}

TEST_F(CountDownTest, GivesNothingOnceStopped) {
    RunSeconds(2);
    Find<CountDownAction>()->StopCountDown();
    RunSeconds(6);
    EXPECT_FALSE(IsCounting());
    EXPECT_EQ(PlayerData().gold.Value(), 0);
}

}  // namespace
}  // namespace Orvik

/*
 * Checks when a level costs energy and that starting products are given only once. Both tests set
 * their configuration before booting, then compare the player data and the stored preferences with
 * what is expected.
 */
#include "core/saves/reactive_player_data.h"
#include "economy/energy/energy_handler_script.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using EnergyTest = FrameworkTest;

TEST_F(EnergyTest, OnlyAStartedLevelThatWasNotWonCostsEnergy) {
    // The defaults describe a started, lost level that would cost energy. The cases after the
    // first change one condition each, so a failure points to that condition.
    struct Case {
        const char* name;
        bool won = false;
        bool started = true;
        int level = 2;
        int energy = 3;
        int unlimitedSeconds = 0;
        int cost = 0;
    };
    SetRemoteDefault("enable_energy", "true");
    SetRemoteDefault("start_level_consume_energy", "2");
    Boot();
    const Ref<EnergyHandlerScript> script = Make<EnergyHandlerScript>();
    PlayerPrefInt started("extra_played");

    for (const Case& it : {Case{.name = "lost", .cost = 1}, Case{.name = "won", .won = true},
                           Case{.name = "not started", .started = false}, Case{.name = "early", .level = 1},
                           Case{.name = "empty", .energy = 0}, Case{.name = "unlimited", .unlimitedSeconds = 60}}) {
        started.SetBoolValue(it.started);
        PlayerData().currentLevel.Set(it.level);
        PlayerData().energy.Set(it.energy);
        // This window would still be open for any later case, so the unlimited case comes last.
        // The others add zero seconds.
        PlayerData().AddCustomTimeTickFromNow(ReactivePlayerData::kUnlimitedEnergyWindow, it.unlimitedSeconds, false);
        script->defaultToggle = it.won;
        script->StartAction();
        // Only the lost level costs 1. With energy at 0 the value must stay 0 and not become
        // negative.
        EXPECT_EQ(PlayerData().energy.Value(), it.energy - it.cost) << it.name;
        // The mark of a started level is cleared even when nothing was charged, so one start
        // cannot be charged twice.
        EXPECT_FALSE(started.BoolValue()) << it.name;
    }
}

TEST_F(EnergyTest, StartingProductsAreGrantedOnce) {
    Configure("Game", R"({
        "InitProduct": {"products": [["Gold", 50]]},
        "InitProduct#2": {"products": [["Gold", 1]], "key": "testing", "notOnProduction": true},
        "InitProduct#3": {"products": [["Gold", 2]], "key": "off", "disable": true}})");
    Boot();
    EXPECT_EQ(PlayerData().gold.Value(), 50);
    Reboot();
    EXPECT_EQ(PlayerData().gold.Value(), 50);
    // This entry adds no gold but still marks its key, whereas the disabled one leaves no key at
    // all.
    EXPECT_TRUE(PlayerPrefInt("testing").BoolValue());
    EXPECT_FALSE(PlayerPrefInt("off").HasKey());
}

}  // namespace
}  // namespace Orvik

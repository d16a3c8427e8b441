#pragma once

#include "binding/actions/base_action_script.h"
#include "core/pools/pool_collection.h"
#include "core/pools/pool_items.h"

namespace Orvik {

/// Rents a pooled item and starts its actions, unless it is cooling down or enough are out. It counts in game time.
class ActionScriptSpawner : public BaseActionScript {
public:
    ENGINE_NESTED_ENUM(SpawnPosEnum, Default, Possible, RandomRange);
    ENGINE_NESTED_ENUM(SpawnType, Spawn0, SpawnRandom);

    PoolCollection<PoolItemGeneric> pools;
    SpawnPosEnum posEnum = SpawnPosEnum::Default;
    SpawnType spawnType = SpawnType::Spawn0;
    std::vector<Vec3> possiblePositions;
    Vec3 randomFrom{0};
    Vec3 randomTo{0};
    /// Over all pools.
    int maxQuantity = 0;
    float coolDown = 0;
    /// While starts keep coming, the cool-down slides to `coolDownDecreaseTo` along `curve`, in `timeCooldownCurve`.
    bool coolDownCurve = false;
    float coolDownDecreaseTo = 0;
    Curve curve;
    float timeCooldownCurve = 0;
    /// A longer gap since the last spawn starts that slide afresh.
    float timeThrottle = 0;
    /// The pools that `SpawnRandom` draws from.
    std::vector<int> randomIndexes;

    void DoAction() override;

protected:
    void Register() override;

private:
    static constexpr float kLongAgo = -999;

    int PickPool() const;
    float CurrentCoolDown() const;
    void Place(Node& item) const;

    float lastTimeSpawn_ = kLongAgo;
    float increase_ = 0;

    ENGINE_TYPE(ActionScriptSpawner, BaseActionScript,
                (pools, posEnum, spawnType, possiblePositions, randomFrom, randomTo, maxQuantity, coolDown,
                 coolDownCurve, coolDownDecreaseTo, curve, timeCooldownCurve, timeThrottle, randomIndexes))
};

}  // namespace Orvik

/*
 * Each start picks a pool, checks the cool-down and the number of items out, and then rents,
 * starts and places one item. The time of the last spawn and the length of the current streak of
 * starts carry over between calls and set the cool-down.
 */
#include "binding/actions/action_script_spawner.h"

namespace Orvik {

ENGINE_REGISTER(ActionScriptSpawner);

void ActionScriptSpawner::Register() {
    BaseActionScript::Register();
    pools.Init();
}

void ActionScriptSpawner::DoAction() {
    BaseActionScript::DoAction();
    CheckRegister();
    const int pool = PickPool();
    const float sinceLast = Time::Now() - lastTimeSpawn_;
    // Each start adds one frame's time, so `increase_` follows real time only when starts come
    // once per frame. Refused starts count too.
    if (coolDownCurve) increase_ = sinceLast > timeThrottle ? 0 : increase_ + Time::Delta();
    if (sinceLast < CurrentCoolDown() || pools.CountAll() >= maxQuantity) return;

    lastTimeSpawn_ = Time::Now();
    const Ref<PoolItemGeneric> item = pools.pools().at(pool)->RentWorld(nullptr, GetNode().Position());
    // The item's actions start while it is still at the spawner's position; `Place` may move it
    // afterwards.
    item->StartAction();
    Place(item->GetNode());
}

int ActionScriptSpawner::PickPool() const {
    switch (spawnType) {
        case SpawnType::Spawn0: return 0;
        case SpawnType::SpawnRandom: return randomIndexes.at(Random::Range(0, Count(randomIndexes)));
    }
    throw std::out_of_range("spawnType");
}

float ActionScriptSpawner::CurrentCoolDown() const {
    if (!coolDownCurve) return coolDown;
    return Lerp(coolDown, coolDownDecreaseTo,
                curve.Evaluate(timeCooldownCurve > 0 ? increase_ / timeCooldownCurve : 1));
}

void ActionScriptSpawner::Place(Node& item) const {
    switch (posEnum) {
        case SpawnPosEnum::Default: return;
        case SpawnPosEnum::Possible:
            return item.SetLocalPosition(possiblePositions.at(Random::Range(0, Count(possiblePositions))));
        case SpawnPosEnum::RandomRange:
            return item.SetLocalPosition({Random::Range(randomFrom.x, randomTo.x),
                                          Random::Range(randomFrom.y, randomTo.y),
                                          Random::Range(randomFrom.z, randomTo.z)});
    }
    throw std::out_of_range("posEnum");
}

}  // namespace Orvik

#pragma once

#include "core/pools/pool_item.h"
#include "foundation/records/value_records.h"

namespace Orvik {

class BaseRxAnimator;
class IndexBindingScriptBase;
class RxAnimatorActivate;

class ParameterOnRentPoolItem : public PoolItem {
public:
    /// Switched off by each rent, for the item's own animations to switch on.
    std::vector<Ref<Node>> enableOnRent;

    void OnRent() override;
    virtual void SetParams(const Point3Float& para) = 0;

    ENGINE_TYPE(ParameterOnRentPoolItem, PoolItem, (enableOnRent))
};

/// A visual effect that plays when it is rented and returns by itself.
class EffectView : public ParameterOnRentPoolItem {
public:
    /// With 0 or less it stays until it is returned.
    float destroyAfter = 1;
    int soundEnum = 0;
    float playSoundAfter = 0;
    std::vector<Ref<BaseRxAnimator>> animationScripts;
    std::vector<Ref<IndexBindingScriptBase>> indexBindings;
    std::vector<Ref<IndexBindingScriptBase>> indexBindings2;
    /// Parts that appear after their own random delay.
    std::vector<Ref<RxAnimatorActivate>> delayActives;
    std::int64_t timeVibrate = 0;
    /// In milliseconds.
    std::int64_t timeVibrateAndroid = 0;
    int test = 0;
    int testOnRent = 0;
    int lastIndex = -1;

    void OnRent() override;
    void Return() override;
    void SetParams(const Point3Float& /*para*/) override {}

    void SetIndex(int index);
    void SetIndex2(int index);
    int GetIndex() const { return lastIndex; }
    /// Follows `tf` until the effect is next disabled.
    void BindToTransform(const Ref<Node>& tf);
    /// Plays the effect where it is, without a pool.
    void TestRentSetIndex(int i);

    ENGINE_TYPE(EffectView, ParameterOnRentPoolItem,
                (destroyAfter, soundEnum, playSoundAfter, animationScripts, indexBindings, indexBindings2, delayActives,
                 timeVibrate, timeVibrateAndroid, test, testOnRent, lastIndex))

protected:
    void OnEnable() override;
};

}  // namespace Orvik

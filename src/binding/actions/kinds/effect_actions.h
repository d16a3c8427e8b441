#pragma once

#include "binding/actions/input_action_scripts.h"
#include "foundation/records/value_records.h"

namespace Engine {
class TrailRenderer;
}

/// Actions for pooled effects, trails and sounds.

namespace Orvik {

class EffectView;
class SoundPlayData;

/// Plays an effect over the interface, where its own node is.
class ActionScriptRentFx : public BaseActionScript {
public:
    /// 0 is none.
    int effect = 0;
    float delay = 0;
    /// Of several, the first also waits for `interval`.
    int times = 1;
    float interval = 0.1f;

    void DoAction() override;

private:
    void RentAll();
    void Rent() const;

    ENGINE_TYPE(ActionScriptRentFx, BaseActionScript, (effect, delay, times, interval))
};

/// Plays an effect at a target.
class ActionScriptTransformRentFx : public BaseActionScriptTransform {
public:
    /// The key, which is negative for none, and a delay.
    IntFloat effect{-1, 0};
    /// The effect follows the target.
    bool bindToHit = false;
    bool setParent = false;
    Vec3 offset{0};
    Ref<Node> target;

    void SetTarget(const Ref<Node>& tf) override { target = tf; }
    void DoAction() override;
    void RentFxWorld(Vec3 position);

private:
    void Rent();
    void SetUp(EffectView& rented) const;

    ENGINE_TYPE(ActionScriptTransformRentFx, BaseActionScriptTransform, (effect, bindToHit, setParent, offset, target))
};

/// Keeps a pooled item from drawing a streak from where it last was.
class ActionScriptClearTrail : public BaseBaseActionScript {
public:
    Ref<TrailRenderer> trailRenderer;
    bool playOnEnable = false;
    bool playOnDisable = false;
    /// Also every trail on and below its node.
    bool allComponent = false;

    using BaseBaseActionScript::StartAction;
    void StartAction() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_TYPE(ActionScriptClearTrail, BaseBaseActionScript,
                (trailRenderer, playOnEnable, playOnDisable, allComponent))
};

class ActionScriptPlaySounds : public BaseBaseActionScript {
public:
    std::shared_ptr<SoundPlayData> data;

    void DoAction() override;

    ENGINE_TYPE(ActionScriptPlaySounds, BaseBaseActionScript, (data))
};

}  // namespace Orvik

#pragma once

#include "binding/actions/input_action_scripts.h"
#include "binding/sources/binding_reactive_properties.h"
#include "core/pools/pool_items.h"

namespace Engine {
class Collider;
}

namespace Orvik {

/// A pooled target that starts actions for its first few contacts, after a warm-up, each time it is shown.
class HitView3D : public PoolItemPoint {
public:
    /// What a ray that hits this one also counts for.
    Ref<BaseFrameworkView> parentView;
    /// The one on this node when null.
    Ref<Collider> hitCollider;
    IntBindingReactiveProperty value;
    IntBool valueOnRent;
    ActionScripts onCollide;
    int takes = 0;
    IndexBindings indexBindings;

    const Ref<Collider>& HitCollider() const { return hitCollider; }
    const Ref<BaseFrameworkView>& ParentView() const { return parentView; }
    void SetValue(int number) { value.Set(number); }
    void SetBoolValue(bool on) { value.Set(on ? 1 : 0); }
    void SetIndex(int characterKey) { OrvikExtensions::OnChanged(indexBindings, characterKey); }

    /// The colliders that enter, until this is next disabled.
    Observable<Ref<Collider>> StartListenTriggerEnter();
    void OnRent() override;

protected:
    void Register() override;
    void OnEnable() override;

    ENGINE_TYPE(HitView3D, PoolItemPoint,
                (parentView, hitCollider, value, valueOnRent, onCollide, takes, indexBindings))
};

/// Starts actions for every contact of the collider on its node, from `delayListener` seconds after it is shown.
class HitView3DTrigger : public BaseFrameworkView {
public:
    ActionScripts scripts;
    /// Aimed at whatever made the contact.
    std::vector<Ref<BaseActionScriptTransform>> scriptsWithTarget;
    float delayListener = 0;

protected:
    void OnEnable() override;

private:
    void OnContact(const Ref<Collider>& other);

    ENGINE_TYPE(HitView3DTrigger, BaseFrameworkView, (scripts, scriptsWithTarget, delayListener))
};

/// Hit points, shown both as what is left and as what was lost.
class HpScriptBase : public BaseFrameworkView {
public:
    int StartHp = 0;
    int Current = 0;
    IndexBindings valueBindings;
    IndexBindings losingBindings;

    void SetStartValue(int startHp);
    virtual void OnChanged(int value);
    virtual void Clear() {}

    ENGINE_TYPE(HpScriptBase, BaseFrameworkView, (StartHp, Current, valueBindings, losingBindings))
};

}  // namespace Orvik

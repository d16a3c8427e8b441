#pragma once

#include "foundation/prelude.h"

namespace Orvik {

class BaseBaseActionScript;
class BaseRxAnimator;
class IndexBindingScriptBase;
class ToggleScript;

/// An entry of an `Activator`: it gives its target `active`, and with `twoWays` the opposite on deactivation.
struct BaseActive {
    bool active = true;
    bool twoWays = false;

    virtual ~BaseActive() = default;
    virtual void Activate() const { Apply(active); }
    virtual void ActivateReverse() const;

    ENGINE_RECORD(BaseActive, (active, twoWays))

protected:
    virtual void Apply(bool value) const = 0;
};

struct ActiveToggleScript : BaseActive {
    Ref<ToggleScript> script;

    void Apply(bool value) const override;

    ENGINE_TYPE(ActiveToggleScript, BaseActive, (script))
};

struct IntActiveGameObject : ActiveToggleScript {
    ENGINE_TYPE(IntActiveGameObject, ActiveToggleScript, ())
};

struct ActiveGameObject : BaseActive {
    Ref<Node> go;

    void Apply(bool value) const override;

    ENGINE_TYPE(ActiveGameObject, BaseActive, (go))
};

struct ActiveEnableComponent : BaseActive {
    Ref<Component> mono;

    void Apply(bool value) const override;

    ENGINE_TYPE(ActiveEnableComponent, BaseActive, (mono))
};

/// An entry that poses an animator: on activation when `active`, otherwise the other way on deactivation.
struct ActiveAnimatorPose : BaseActive {
    Ref<BaseRxAnimator> go;

    void Activate() const override;
    void ActivateReverse() const override;

    ENGINE_TYPE(ActiveAnimatorPose, BaseActive, (go))

protected:
    void Pose(bool atIn) const;
};

struct ActiveResetRx : ActiveAnimatorPose {
    void Apply(bool value) const override { Pose(!value); }

    ENGINE_TYPE(ActiveResetRx, ActiveAnimatorPose, ())
};

struct ActiveSetAtInRx : ActiveAnimatorPose {
    void Apply(bool value) const override { Pose(value); }

    ENGINE_TYPE(ActiveSetAtInRx, ActiveAnimatorPose, ())
};

struct ActiveIndexScript {
    int active = 0;
    Ref<IndexBindingScriptBase> script;

    void Activate() const;

    ENGINE_RECORD(ActiveIndexScript, (active, script))
};

/// What an owner switches when it is shown and hidden.
struct Activator {
    std::vector<ActiveToggleScript> activeToggle;
    std::vector<ActiveGameObject> activeGo;
    std::vector<ActiveEnableComponent> activeComponent;
    std::vector<ActiveIndexScript> activeIndex;
    std::vector<ActiveResetRx> rsAnims;
    std::vector<ActiveSetAtInRx> setAtInAnims;

    void OnActivate() const;
    void OnDeactivate() const;

    ENGINE_RECORD(Activator, (activeToggle, activeGo, activeComponent, activeIndex, rsAnims, setAtInAnims))
};

/// An action under a key.
struct IntActionScript {
    int value = 0;
    Ref<BaseBaseActionScript> value2;

    ENGINE_RECORD(IntActionScript, (value, value2))
};

}  // namespace Orvik

#pragma once

#include "binding/core/toggle_script.h"

namespace Orvik {

class PoolItem;

/// Holds a misc item of the pool manager below its node while it is on.
class ToggleScriptMiscRent : public ToggleScript {
public:
    int key = 0;

protected:
    void Trigger(bool value) override;

private:
    void Rent();

    /// Null again once the item has gone back, by whoever's doing.
    Ref<PoolItem> item_;
    bool last_ = false;

    ENGINE_TYPE(ToggleScriptMiscRent, ToggleScript, (key))
};

/// True plays an effect.
class ToggleScriptRentEffect : public ToggleScript {
public:
    /// Without one the effect stands alone, where this node is.
    Ref<Node> parentRent;
    int effect = 0;
    /// Given to the effect unless it is negative.
    int setIndex = -1;

    void LoadComponent() override { parentRent = GetNode(); }

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptRentEffect, ToggleScript, (parentRent, effect, setIndex))
};

/// Either value plays an effect where this node is.
class ToggleScriptTriggerSpawnEffect : public ToggleScript {
public:
    int effectIndex = 0;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptTriggerSpawnEffect, ToggleScript, (effectIndex))
};

/// True destroys the item, and false returns it.
class ToggleScriptReturnItem : public ToggleScript {
public:
    Ref<PoolItem> poolItem;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptReturnItem, ToggleScript, (poolItem))
};

}  // namespace Orvik

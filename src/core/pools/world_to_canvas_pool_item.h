#pragma once

#include "binding/actions/base_action_script.h"
#include "core/pools/pool_item.h"

namespace Orvik {

class BaseRxAnimator;

/// An action that works on the parameter of the pooled item that starts it.
class ParameterHandlerScript : public BaseActionScript {
public:
    PointParameter parameters;

    void SetParameter(const PointParameter& pointParameter) { parameters = pointParameter; }

    ENGINE_TYPE(ParameterHandlerScript, BaseActionScript, (parameters))
};

/// Claims as many of `product` as the parameter's first value says.
class ParamaterHandler_ClaimProduct : public ParameterHandlerScript {
public:
    Product product;

    void DoAction() override;

    ENGINE_TYPE(ParamaterHandler_ClaimProduct, ParameterHandlerScript, (product))
};

/// Appears on the canvas over a point of the world, such as a coin that flies to its counter, and runs its handlers.
class WorldToCanvasPoolItem : public PoolItem {
public:
    ENGINE_NESTED_ENUM(StartActionWhen, OnRent, AfterTime, WhenFinishAnim);

    std::vector<Ref<ParameterHandlerScript>> handlers;
    bool animateOnRent = false;
    std::vector<Ref<BaseRxAnimator>> anims;
    StartActionWhen startActionWhen = StartActionWhen::AfterTime;
    float delayAction = 0;

    void OnRent() override;
    void SetParameter(const PointParameter& param) override;
    virtual void SetPosFromWorld(Vec3 worldPosition);

    /// Starts the handlers.
    void Action();
    void StartAnimating();

    ENGINE_TYPE(WorldToCanvasPoolItem, PoolItem, (handlers, animateOnRent, anims, startActionWhen, delayAction))
};

}  // namespace Orvik

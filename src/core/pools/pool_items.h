#pragma once

#include "core/pools/pool_item.h"

/// The general kinds of pooled item, which carry bindings and action scripts for whoever rents them.

namespace Orvik {

class BaseBaseActionScript;
class BaseRxStepAnimator;
class IndexBindingScriptBase;
class ToggleScript;

class BasicPoolItem : public PoolItem {
public:
    int index = 0;
    std::vector<Ref<IndexBindingScriptBase>> indexBindings;
    std::vector<Ref<ToggleScript>> toggles;
    std::vector<Ref<BaseBaseActionScript>> actions;

    int Index() const override { return index; }
    void OnChanged(bool value);
    void OnChanged(int value);
    const std::vector<Ref<BaseBaseActionScript>>& Actions() const { return actions; }

    ENGINE_TYPE(BasicPoolItem, PoolItem, (index, indexBindings, toggles, actions))
};

/// What the pool manager's generic pools hold.
class GenericPoolItem : public PoolItem {
public:
    int index = 0;
    Ref<BaseRxStepAnimator> stepAnimator;
    /// The first and the last step to play.
    Vec2Int animatorStep{0};
    /// They get the parameter's first value.
    std::vector<Ref<IndexBindingScriptBase>> bindings;

    int Index() const override { return index; }
    void SetParameter(const PointParameter& param) override;
    void StartStepAnimation();
    void StartStepAnimation(int from, int to);

    ENGINE_TYPE(GenericPoolItem, PoolItem, (index, stepAnimator, animatorStep, bindings))
};

/// A row of a generated list.
class PoolItemGeneric : public PoolItem {
public:
    std::vector<Ref<BaseBaseActionScript>> actionScripts;
    std::vector<Ref<ToggleScript>> toggles;
    std::vector<Ref<IndexBindingScriptBase>> indexBindings;
    std::vector<Ref<ToggleScript>> togglesIsLast;

    const std::vector<Ref<ToggleScript>>& Toggles() const { return toggles; }
    const std::vector<Ref<IndexBindingScriptBase>>& IndexBindings() const { return indexBindings; }
    const std::vector<Ref<ToggleScript>>& TogglesIsLast() const { return togglesIsLast; }
    void StartAction();

    ENGINE_TYPE(PoolItemGeneric, PoolItem, (actionScripts, toggles, indexBindings, togglesIsLast))
};

/// Stands on a cell of the board.
class PoolItemPoint : public PoolItem {
public:
    Vec3 adjustPos{0};

    virtual Orvik::Point Point() const { return point_; }
    virtual void SetPoint(Orvik::Point point);
    virtual void UpdatePos();
    virtual void Log() const { Point().Print(); }

private:
    Orvik::Point point_;

    ENGINE_TYPE(PoolItemPoint, PoolItem, (point_, adjustPos))
};

}  // namespace Orvik

#pragma once

#include "core/views/base_framework_view.h"
#include "foundation/grid/point_parameter.h"
#include "foundation/records/int_records.h"

namespace Orvik {

class PoolItem;

/// How an item reaches its pool. It is an `Object`, so that items can outlive it.
class IPool : public Object {
public:
    virtual void Return(PoolItem& item) = 0;
    virtual void Destroy(PoolItem& item) = 0;
};

/// A view that is rented from a pool and gives itself back.
class PoolItem : public BaseFrameworkView {
public:
    /// Null for an item that no pool has rented or adopted.
    Ref<IPool> pool;
    /// A key, and two values that are posted with it on each return while it is above 0.
    IntIntInt callBackWhenReturn;
    /// Rents that take a position use `overridePositionAdjust` instead.
    bool overridePosition = false;
    Vec3 overridePositionAdjust{0};

    virtual int Index() const { return 0; }
    /// Called once the item is placed and listed. An override calls it first.
    virtual void OnRent();
    virtual void SetParameter(const PointParameter& param) { parameter_ = param; }
    /// For this rental only.
    virtual void SetReturnCallBack(int callBack, int param, int param2, int param3, int param4);
    virtual void OverrideCallbackValue(int param, int param2);
    virtual void AfterRent() {}
    virtual void InvokeReturnCallBack();
    /// An item without a pool is destroyed.
    virtual void Return();
    virtual void Deactivate();
    virtual void Destroy();
    virtual void DestroyView() { Return(); }
    virtual void DestroyView(int action);
    /// For kinds that leave in a special way.
    virtual void DestroyViewBy(int /*action*/) {}

    const std::optional<PointParameter>& Parameter() const { return parameter_; }
    const std::optional<PointParameter>& CallBackWhenReturn() const { return storedCallBack_; }
    void SetCallBackWhenReturn(std::optional<PointParameter> callBack) { storedCallBack_ = callBack; }
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    bool IsUnused() const { return !active_; }
    /// Whether it has been back in its pool for longer than `minTime`.
    bool CheckRent(float minTime) const;

    /// What ends with this rental: `After(1, f).AddTo(UntilReturned())`.
    SubscriptionGroup& UntilReturned() { return untilReturned_; }

private:
    std::optional<PointParameter> parameter_;
    std::optional<PointParameter> storedCallBack_;
    SubscriptionGroup untilReturned_;
    float timeReturn_ = 0;
    bool active_ = false;
    bool announcingReturn_ = false;

    ENGINE_TYPE(PoolItem, BaseFrameworkView, (callBackWhenReturn, overridePosition, overridePositionAdjust))
};

}  // namespace Orvik

/*
 * Keeps what belongs to one rental of a pooled item and takes the item through its return.
 * `OnRent` wipes the parameter and the one-time callback of the rental before, so both have to be
 * set after it has run. `Return` announces the return, drops the rental's subscriptions, and then
 * hands the item to its pool, or destroys it when it has none.
 */
#include "core/pools/pool_item.h"

#include "core/events/subject_controller.h"
#include "game/flow/enums/built_in_enum_type.h"

namespace Orvik {

ENGINE_REGISTER(PoolItem);
ENGINE_REGISTER_METHODS(PoolItem, Return);

void PoolItem::OnRent() {
    active_ = true;
    parameter_.reset();
    storedCallBack_.reset();
}

void PoolItem::SetReturnCallBack(int callBack, int param, int param2, int param3, int param4) {
    storedCallBack_.emplace(BuiltInEnumType::GlobalCallBackEnum, callBack, param, param2);
    storedCallBack_->value3 = param3;
    storedCallBack_->value4 = param4;
}

void PoolItem::OverrideCallbackValue(int param, int param2) {
    callBackWhenReturn.value = param;
    callBackWhenReturn.value2 = param2;
}

// Posts the one-time callback first and then the lasting one, so an item that has both posts
// twice.
void PoolItem::InvokeReturnCallBack() {
    const Subject<PointParameter>& callBacks = SubjectController::OnPointParameterCallBack();
    if (const std::optional<PointParameter> stored = storedCallBack_) callBacks.Publish(*stored);
    if (callBackWhenReturn.value <= 0) return;
    callBacks.Publish({BuiltInEnumType::GlobalCallBackEnum, callBackWhenReturn.value, callBackWhenReturn.value2,
                       callBackWhenReturn.value3});
}

void PoolItem::Return() {
    // A listener of the callbacks may return everything, this item included.
    if (std::exchange(announcingReturn_, true)) return;
    Guarded("return callback", [this] { InvokeReturnCallBack(); });
    announcingReturn_ = false;

    untilReturned_.Clear();
    if (!pool) return GetNode().Destroy();
    pool->Return(*this);
    Deactivate();
    // `CheckRent` counts from here: with a `minTime` of 1, an item returned at 10 is refused at 11
    // and passes at 11.5.
    timeReturn_ = Time::SinceSceneLoad();
}

void PoolItem::Deactivate() {
    GetNode().SetActive(false);
    active_ = false;
}

void PoolItem::Destroy() {
    if (pool) return pool->Destroy(*this);
    GetNode().Destroy();
}

void PoolItem::DestroyView(int action) {
    if (action != 0) return DestroyViewBy(action);
    Return();
}

bool PoolItem::CheckRent(float minTime) const { return minTime <= 0 || Time::SinceSceneLoad() - timeReturn_ > minTime; }

}  // namespace Orvik

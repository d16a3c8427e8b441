/*
 * Starts configured actions when colliders enter a trigger, and passes hit points and other
 * numbers on to bindings. Both hit views subscribe from a delayed callback tied to the current
 * enabling, so disabling cancels a pending wait, and ContactsOf ends a running subscription in the
 * same way. Enabling again begins with a fresh wait.
 */
#include "ui/behaviours/hit_views.h"

#include "engine/physics/colliders.h"

namespace Orvik {

ENGINE_REGISTER(HitView3D, HitView3DTrigger, HpScriptBase);
ENGINE_REGISTER_METHODS(HitView3D, SetValue, SetBoolValue, SetIndex);
ENGINE_REGISTER_METHODS(HpScriptBase, SetStartValue, OnChanged);

namespace {

constexpr float kWarmUpSeconds = 0.5f;

Observable<Ref<Collider>> ContactsOf(const Ref<Collider>& collider, Component& listener) {
    // A missing collider gives a default stream, so callers can subscribe without a check of their
    // own.
    return IsPresent(collider) ? collider->OnTriggerEnter.TakeUntilDisabled(listener) : Observable<Ref<Collider>>();
}

}  // namespace

Observable<Ref<Collider>> HitView3D::StartListenTriggerEnter() {
    return ContactsOf(hitCollider ? hitCollider : GetComponent<Collider>(), *this);
}

void HitView3D::Register() {
    PoolItemPoint::Register();
    value.Init();
}

void HitView3D::OnRent() {
    PoolItemPoint::OnRent();
    // value2 is the switch and value the number; with the switch off, the rental leaves the
    // current value alone.
    if (valueOnRent.value2) SetValue(valueOnRent.value);
}

void HitView3D::OnEnable() {
    if (takes <= 0 || onCollide.empty()) return;
    const auto collide = [this] { BaseActionScriptListExtensions::StartAction(onCollide); };
    // The count belongs to one enabling: with takes at 2, a third contact starts nothing until the
    // view is enabled again.
    const auto listen = [this, collide] { StartListenTriggerEnter().Take(takes).Subscribe(collide); };
    After(kWarmUpSeconds, listen).AddTo(UntilDisabled());
}

void HitView3DTrigger::OnEnable() {
    const auto listen = [this] {
        ContactsOf(GetComponent<Collider>(), *this).Subscribe([this](const Ref<Collider>& other) { OnContact(other); });
    };
    After(delayListener, listen).AddTo(UntilDisabled());
}

void HitView3DTrigger::OnContact(const Ref<Collider>& other) {
    BaseActionScriptListExtensions::StartAction(scripts);
    ForEachPresent(scriptsWithTarget, [&](BaseActionScriptTransform& script) {
        // The target goes in before the start, or the action would run with the one from an
        // earlier contact.
        script.SetTarget(other->GetNode());
        script.StartAction();
    });
}

void HpScriptBase::SetStartValue(int startHp) {
    // Clear runs while StartHp and Current still hold the old values, which an override may read.
    Clear();
    // Must precede OnChanged, which subtracts from it: a start of 100 reports a loss of 0, and a
    // later value of 70 a loss of 30.
    StartHp = startHp;
    OnChanged(startHp);
}

void HpScriptBase::OnChanged(int value) {
    Current = value;
    OrvikExtensions::OnChanged(valueBindings, value);
    OrvikExtensions::OnChanged(losingBindings, StartHp - Current);
}

}  // namespace Orvik

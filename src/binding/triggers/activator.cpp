/*
 * Switches a set of targets when their owner is shown or hidden. `Activator` walks its lists,
 * calling `Activate` on each entry in `OnActivate` and `ActivateReverse` in `OnDeactivate`. Most
 * entries pass through the virtual `Apply`, which checks the target and hands the value on;
 * animator entries act in one direction only, and index entries push a number instead.
 */
#include "binding/triggers/activator.h"

#include "animation/core/base_rx_animator.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"

namespace Orvik {
namespace {

constexpr std::string_view kMissingTarget = "an activator's target is null";

}  // namespace

ENGINE_REGISTER(BaseActive, ActiveToggleScript, IntActiveGameObject, ActiveGameObject, ActiveEnableComponent,
                ActiveAnimatorPose, ActiveResetRx, ActiveSetAtInRx, ActiveIndexScript, Activator, IntActionScript);

void BaseActive::ActivateReverse() const {
    if (twoWays) Apply(!active);
}

void ActiveToggleScript::Apply(bool value) const {
    if (IsPresent(script, kMissingTarget)) script->OnChanged(value);
}

void ActiveGameObject::Apply(bool value) const {
    if (IsPresent(go, kMissingTarget)) go->SetActive(value);
}

void ActiveEnableComponent::Apply(bool value) const {
    if (IsPresent(mono, kMissingTarget)) mono->SetEnabled(value);
}

void ActiveAnimatorPose::Activate() const {
    if (active) Apply(true);
}

void ActiveAnimatorPose::ActivateReverse() const {
    // With `active` true the pose belongs to activation, so this does nothing. With `active` false
    // and `twoWays` set, `ActiveResetRx` turns the false into `Pose(true)`, while
    // `ActiveSetAtInRx` passes it on as `Pose(false)`.
    if (twoWays && !active) Apply(false);
}

void ActiveAnimatorPose::Pose(bool atIn) const {
    if (!IsPresent(go, kMissingTarget)) return;
    if (atIn) {
        go->SetAtIn(false);
    } else {
        go->ResetAnim();
    }
}

void ActiveIndexScript::Activate() const {
    if (IsPresent(script, kMissingTarget)) script->OnChanged(active);
}

void Activator::OnActivate() const {
    const auto activate = [](const auto&... lists) {
        (std::ranges::for_each(lists, [](const auto& entry) { entry.Activate(); }), ...);
    };
    // The comma fold runs the lists from left to right, so this argument order is the order in
    // which targets change.
    activate(activeToggle, activeGo, activeComponent, activeIndex, rsAnims, setAtInAnims);
}

void Activator::OnDeactivate() const {
    const auto reverse = [](const auto&... lists) {
        (std::ranges::for_each(lists, &BaseActive::ActivateReverse), ...);
    };
    // `activeIndex` is left out because its entries have no `ActivateReverse`: a pushed index
    // stays after deactivation.
    reverse(activeToggle, activeGo, activeComponent, rsAnims, setAtInAnims);
}

}  // namespace Orvik

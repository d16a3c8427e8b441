/*
 * Connects subjects of `SubjectController` to bindings. Each component subscribes in `Register` or
 * `OnKernelLoaded`, filters events by its key or event list, and pushes a value into its toggles,
 * index bindings, animators or actions. The subscriptions are tied to the component through
 * `AddTo`, as their callbacks capture `this`.
 */
#include "binding/triggers/event_triggers.h"

#include "animation/core/base_rx_animator.h"
#include "binding/core/listed_events.h"
#include "binding/sources/index_property_source_retriever.h"
#include "core/events/subject_controller.h"
#include "foundation/grid/point_parameter.h"

namespace Orvik {

ENGINE_REGISTER(ToggleEventTrigger, ToggleLink, TriggerIndexOnEventBase, TriggerIndexOnEvent,
                TriggerOnGlobalGameEffect);

void ToggleEventTrigger::Register() {
    if (key <= 0) return;
    SubjectController::ToggleEvent()
        .Where([this](IndexToggle event) { return event.key == key; })
        .Subscribe([this](IndexToggle event) { OrvikExtensions::OnChanged(toggles, event.value); })
        .AddTo(*this);
}

void ToggleLink::OnKernelLoaded() {
    SubjectController::ToggleLink()
        .Where([this](IndexToggle event) { return event.key == toggleLink; })
        .Subscribe([this](IndexToggle event) { Switch(event.value != reverse); })
        .AddTo(*this);
}

void ToggleLink::Switch(bool on) {
    if (setActiveThis) GetNode().SetActive(on);
    OrvikExtensions::OnChanged(others, on);
}

void TriggerIndexOnEventBase::Register() {
    ListedEvents(SubjectController::OnGameMainEvent(), onEvents).Subscribe([this] { Trigger(); }).AddTo(*this);
}

void TriggerIndexOnEventBase::Trigger() {
    // The hierarchy check and `Value()` both run when the event arrives, so the bindings get the
    // number as it is then, not as it was at registration.
    if (!onlyWhenActiveInHierarchy || GetNode().ActiveInHierarchy()) OrvikExtensions::OnChanged(bindings, Value());
}

int TriggerIndexOnEvent::Value() const { return source ? source->Property().Value() : source2.GetValue(); }

void TriggerOnGlobalGameEffect::OnKernelLoaded() {
    const auto isMine = [this](const PointParameter& call) {
        // Both the enum type and the number must match, since the same subject can carry other
        // enum types whose values equal `key`.
        return call.enumType == BuiltInEnumType::GlobalCallBackEnum && call.enumValue == key &&
               GetNode().ActiveInHierarchy();
    };
    SubjectController::OnPointParameterCallBack().Where(isMine).Subscribe([this] { Trigger(); }).AddTo(*this);
}

void TriggerOnGlobalGameEffect::Trigger() {
    ForEachPresent(animators, [](BaseRxAnimator& animator) { animator.Animator_In(); });
    OrvikExtensions::OnChanged(toggles, true);
    BaseActionScriptListExtensions::StartAction(actions);
}

void TriggerOnGlobalGameEffect::LogCustom() {
    // Goes through the subject rather than calling `Trigger` directly, so other listeners with the
    // same key react too, and this one still has to be active in the hierarchy.
    SubjectController::OnPointParameterCallBack().Publish(PointParameter(BuiltInEnumType::GlobalCallBackEnum, key));
}

}  // namespace Orvik

/*
 * Starts groups of animators, either as a row with a gap between starts or as two sets sent in
 * opposite directions by a toggle. The row is gathered afresh for each use, so children added
 * since the last one are included.
 */
#include "animation/core/animator_starters.h"

#include "foundation/scene/hierarchy.h"

namespace Orvik {

ENGINE_REGISTER(ListActionScriptInvoker, RxActivator);

Animators ListActionScriptInvoker::Row() const {
    Animators row = initAnimator;
    if (!addedAnimatorParent) return row;
    for (const auto& added :
         OrvikExtensions::GetComponentsInFirstBornChildren<BaseRxAnimator>(addedAnimatorParent, true)) {
        row.push_back(added);
    }
    return row;
}

void ListActionScriptInvoker::Prepare() { ForEachPresent(Row(), &BaseRxAnimator::ResetAnim); }

void ListActionScriptInvoker::DoAction() {
    BaseActionScript::DoAction();
    StartWorldRoutine(StartOneByOne());
}

Routine ListActionScriptInvoker::StartOneByOne() {
    const Animators row = Row();
    // All are hidden first, so that none is seen before its turn.
    ForEachPresent(row, &BaseRxAnimator::Deactivate);
    co_await NextFrame();
    for (const Ref<BaseRxAnimator>& animator : row) {
        // Checked at its turn, since an animator may go away during the waits.
        if (!animator) continue;
        // Shown before it starts, because a run from Animator_In is tied to the component being
        // enabled.
        animator->Activate();
        animator->Animator_In();
        co_await RealSeconds(gap);
    }
}

void RxActivator::Trigger(bool value) {
    OrvikExtensions::OnChanged(toggleOn, value);
    OrvikExtensions::OnChanged(toggleOff, !value);
    ForEachPresent(animsIn, value ? &BaseRxAnimator::Animator_In : &BaseRxAnimator::Animator_Out);
    ForEachPresent(animsOut, value ? &BaseRxAnimator::Animator_Out : &BaseRxAnimator::Animator_In);
}

}  // namespace Orvik

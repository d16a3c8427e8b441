#include "ui/behaviours/return_view_script.h"

#include "animation/core/base_rx_animator.h"
#include "core/pools/pool_item.h"

namespace Orvik {

ENGINE_REGISTER(ReturnViewScript);

void ReturnViewScript::OnEnable() {
    ForEachPresent(animators, &BaseRxAnimator::Animator_In);
    timer_ = After(timeReturn, [this] { GiveBack(); });
}

// The timer joins the rental only now: a fresh copy is enabled before its rental begins.
void ReturnViewScript::OnDisable() {
    if (const Ref<PoolItem> item = GetComponent<PoolItem>()) timer_.AddTo(item->UntilReturned());
}

void ReturnViewScript::GiveBack() {
    const Ref<PoolItem> item = GetComponent<PoolItem>();
    if (!IsPresent(item) || (item->pool && item->IsUnused())) return;

    const auto isBusy = [](const Ref<BaseRxAnimator>& animator) { return animator && animator->Busy(); };
    if (std::ranges::any_of(checkAnimator, isBusy)) Log::Error("shouldn't' return if animator not finish");
    destroy ? item->Destroy() : item->Return();
}

}  // namespace Orvik

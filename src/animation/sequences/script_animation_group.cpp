/*
 * Poses nodes from one shared clock instead of running tweens. Enabling the group measures its
 * longest item and subscribes a step to the frames; that step moves the clock on and hands it to
 * the items, which work out visibility and tracks from it. The clock is all that the group carries
 * from frame to frame.
 */
#include "animation/sequences/script_animation_group.h"

#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(ScriptAnimationItem, ScriptAnimationGroup);

void ScriptAnimationItem::Register() {
    position_ = MoveTarget(GetNode());
    if (Fade) alpha_ = AlphaTarget::Of(GetNode());
}

void ScriptAnimationItem::OnChanged(float time) {
    CheckRegister();
    // With `Delay` 1, `ActiveDelay` 0 and `ActiveTime` 2, the node shows from clock 1 up to, but
    // not at, 3.
    const float own = time - Delay;
    const bool isShown = own >= ActiveDelay && own < ActiveTime;
    GetNode().SetActive(isShown);
    if (!isShown) return;

    // A track holds its start value until its own delay is over.
    const auto share = [own](float start, float length) { return own < start ? 0 : TimeFraction(own - start, length); };
    if (Move) position_.SetPosition(Lerp(StartMove, EndMove, share(MoveDelay, MoveTime)));
    if (Scale) GetNode().SetLocalScale(Lerp(StartScale, EndScale, share(ScaleDelay, ScaleTime)));
    if (Fade) applyAlpha(Lerp(StartFade, EndFade, share(FadeDelay, FadeTime)));
}

float ScriptAnimationItem::GetLargestTime() const {
    return Delay + std::max({0.0f, Move ? MoveDelay + MoveTime + MoveDelayAfter : 0,
                             Scale ? ScaleDelay + ScaleTime + ScaleDelayAfter : 0,
                             Fade ? FadeDelay + FadeTime + FadeAfter : 0});
}

void ScriptAnimationGroup::OnEnable() {
    if (!IdleOnEnable) return;
    // Measured once per enable, so item times changed later do not move the wrap.
    float cycle = 0;
    ForEachPresent(Items, [&](ScriptAnimationItem& item) { cycle = std::max(cycle, item.GetLargestTime()); });
    EveryFrame().Subscribe([this, cycle](int) { Advance(cycle); }).AddTo(UntilDisabled());
}

void ScriptAnimationGroup::Advance(float cycle) {
    // With a cycle of 2, a clock of 2.5 goes on from 0.5, while 4 becomes 2.
    t += Time::Delta();
    // A whole number of cycles is the end of the last, not the start of the next.
    if (cycle > 0 && t > cycle) t = cycle - Wrap(-t, cycle);
    ForEachPresent(Items, [this](ScriptAnimationItem& item) { item.OnChanged(t); }, "");
}

}  // namespace Orvik

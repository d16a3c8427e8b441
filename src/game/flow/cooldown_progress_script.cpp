/*
 * Runs a bar down frame by frame, with one routine at a time, then switches the toggles off, calls
 * the action and empties the bar.
 */
#include "game/flow/cooldown_progress_script.h"

#include "binding/core/toggle_script.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(CooldownProgressScript);

void CooldownProgressScript::StartCooldown(float time, Action afterCooldown) {
    SetProgressing(true);
    cooldown_.Dispose();
    cooldown_ = StartFrameRoutine(RunDown(time, std::move(afterCooldown)));
}

void CooldownProgressScript::ResetCoolDown() {
    cooldown_.Dispose();
    SetProgressing(false);
    SetBar(0);
}

Routine CooldownProgressScript::RunDown(float time, Action afterCooldown) {
    // A time of 0 or less skips the loop, so nothing is divided by it. With a time of 2 and frames
    // of 0.5 the bar shows 0.75, 0.5, 0.25 and 0.
    for (float remaining = time; remaining > 0;) {
        co_await NextFrame();
        remaining -= Time::Delta();
        SetBar(remaining / time);
    }
    SetProgressing(false);
    if (afterCooldown) afterCooldown();
    SetBar(0);
}

void CooldownProgressScript::SetProgressing(bool progressing) {
    onProgressing = progressing;
    OrvikExtensions::OnChanged(activeWhenProgressing, progressing);
}

void CooldownProgressScript::SetBar(float fraction) {
    if (progressScript) progressScript->OnChanged(fraction);
}

}  // namespace Orvik

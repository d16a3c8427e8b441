/*
 * Puts `after` seconds between `Invoke` and the virtual `PlayAnimation`, which is the part that
 * derived scripts replace.
 */
#include "animation/tweens/invoke_script.h"

namespace Orvik {

ENGINE_REGISTER(InvokeScript, PlayAnimationScript);
ENGINE_REGISTER_METHODS(InvokeScript, ResetScript, StartScript);
ENGINE_REGISTER_METHODS(PlayAnimationScript, Invoke, PlayAnimation);

void PlayAnimationScript::Invoke() {
    After(after, [this] { PlayAnimation(); });
}

}  // namespace Orvik

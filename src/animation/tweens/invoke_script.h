#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Something that its owner starts and resets.
class InvokeScript : public Component {
public:
    virtual void ResetScript() = 0;
    virtual void StartScript() { ResetScript(); }

    ENGINE_TYPE(InvokeScript, Component, ())
};

/// The base of scripts that play an animation a while after they are invoked.
class PlayAnimationScript : public Component {
public:
    /// Has no effect.
    std::string triggerName;
    /// Seconds of game time.
    float after = 0;

    void Invoke();
    /// There is nothing to play here.
    virtual void PlayAnimation() {}

    ENGINE_TYPE(PlayAnimationScript, Component, (triggerName, after))
};

}  // namespace Orvik

#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Image;
}

namespace Orvik {

/// Makes an image pulse for as long as it is enabled.
class FadeScript : public Component {
public:
    Ref<Image> img;
    /// Real seconds before the first pulse.
    float delay = 0;
    /// Scaled seconds of one pass.
    float time = 1;
    /// The range of the alpha.
    Vec2 fromTo{0.1f, 1};
    /// Real seconds of rest after a rising pass and after a falling one.
    Vec2 delayEach{0.2f, 0.2f};

protected:
    void OnEnable() override;

private:
    Routine Pulse();

    ENGINE_TYPE(FadeScript, Component, (img, delay, time, fromTo, delayEach))
};

}  // namespace Orvik

/*
 * Runs an image's alpha up and down between two limits, resting after each pass.
 */
#include "ui/loading/fade_script.h"

#include "engine/ui/graphics/image.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(FadeScript);

void FadeScript::OnEnable() {
    if (!IsPresent(img)) return;
    img->color.a = 0;
    StartRoutine(Pulse());
}

Routine FadeScript::Pulse() {
    Color color = img->color;
    co_await RealSeconds(delay);

    bool rising = true;
    // A `time` of zero or less ends the routine here, leaving the image at alpha 0.
    for (float elapsed = 0; time > 0;) {
        elapsed += Time::Delta();
        const float passed = TimeFraction(elapsed, time);
        color.a = Lerp(fromTo.x, fromTo.y, rising ? passed : 1 - passed);
        img->color = color;

        float rest = 0;
        if (elapsed >= time) {
            // The overshoot carries over: a pass of 1 second ending at 1.02 starts the next at
            // 0.02.
            elapsed -= time;
            rest = rising ? delayEach.x : delayEach.y;
            rising = !rising;
        }
        co_await RealSeconds(rest);
    }
}

}  // namespace Orvik

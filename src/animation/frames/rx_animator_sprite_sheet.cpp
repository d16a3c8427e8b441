/*
 * Shows the sprites of one sheet over its time, once or in a loop.
 */
#include "animation/frames/rx_animator_sprite_sheet.h"

#include "engine/render/renderers/sprite_renderer.h"

namespace Orvik {

ENGINE_REGISTER(ScriptAnimationData, ListScriptAnimationData, RxAnimatorSpriteSheet, AnimationSpriteSheetCapture);

const std::vector<ScriptAnimationData>& RxAnimatorSpriteSheet::Animations() const {
    return listRandoms.empty() ? animations : listRandoms[Random::Range(0, Count(listRandoms))].Animations();
}

void RxAnimatorSpriteSheet::ResetAnimation(bool setActive) {
    BaseRxAnimatorInOnly::ResetAnimation(setActive);
    if (spriteRenderer) spriteRenderer->color.a = 1;
}

void RxAnimatorSpriteSheet::LogCustom() { spriteRenderer->sprite = animations.at(index).sprites.at(0); }

Routine RxAnimatorSpriteSheet::ThisDoAnimate_In() {
    // Animations() may draw a different list on each call, so one sheet is picked here and copied
    // for the whole play.
    const ScriptAnimationData sheet = Animations().at(index);
    if (sheet.sprites.empty()) co_return;
    for (float elapsed = 0; IsPresent(spriteRenderer);) {
        elapsed += Time::Delta();
        // A sheet without a positive time goes straight to its last sprite.
        spriteRenderer->sprite = sheet.SpriteAt(sheet.time > 0 ? elapsed / sheet.time : 1);
        // With a time of 0.5, an elapsed 0.6 shows the last sprite and then carries 0.1 into the
        // next round.
        if (loop && sheet.time > 0) elapsed = std::fmod(elapsed, sheet.time);
        co_await NextFrame();
        // Checked after the wait, so that the last sprite stays for a frame. A loop with a
        // positive time never gets here with enough elapsed.
        if (elapsed >= sheet.time) break;
    }
}

}  // namespace Orvik

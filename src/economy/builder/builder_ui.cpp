/*
 * Publishes to `build` in every frame of a shown screen whether the button is held, and passes the
 * builder's numbers and states on to the bound counters and toggles.
 */
#include "economy/builder/builder_ui.h"

#include "animation/counters/tween_display_script.h"
#include "engine/ui/controls/button.h"
#include "ui/pointer/pointer_scripts.h"
#include "ui/pointer/swift_button.h"

namespace Orvik {

ENGINE_REGISTER(BuilderUI);

void BuilderUI::OnShow() {
    // Showing the screen again must not leave two subscriptions that both publish in a frame.
    disposable_.Dispose();
    if (!IsPresent(onImageHoldScript, "the builder has no button to hold")) return;
    // The reference is tested again in each frame, as the button may be gone by then; false is
    // published in that case.
    const auto report = [this] { build.Publish(onImageHoldScript && onImageHoldScript->onHold.Value()); };
    disposable_ = EveryFrame().Subscribe(report).AddTo(*this);
}

void BuilderUI::TweenTo(int value) {
    ForEachPresent(progressScripts, [value](TweenDisplayScript& counter) { counter.TweenTo(value); });
}

void BuilderUI::SetTarget(int target, int current) {
    ForEachPresent(progressScripts, [=](TweenDisplayScript& counter) {
        counter.SetTarget(target);
        counter.SetTo(current);
    });
}

void BuilderUI::OnFillable(bool fillable) {
    OrvikExtensions::OnChanged(fillables, fillable);
    if (onImageHoldScript) onImageHoldScript->SetValid(fillable);
}

}  // namespace Orvik

/*
 * Gathers the widgets through which a screen drives a builder, and holds no build logic of its
 * own. Input leaves through `build`, which a frame subscription feeds between `OnShow` and
 * `OnHide`. Results come back through the setters, which forward them to the bound counters,
 * indexes and toggles. The page and swipe buttons are merely handed out by getters, for other code
 * to wire.
 */
#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "ui/screens/screen_dependency.h"

namespace Engine {
class Button;
}

namespace Orvik {

class OnImageHoldScript;
class SwiftButton;
class TweenDisplayScript;

/// The builder's part of a screen: the button to hold, the counters and the page buttons.
class BuilderUI : public BaseScreenDependency {
public:
    std::vector<Ref<TweenDisplayScript>> progressScripts;
    IndexBindings currentStageBindings;
    IndexBindings stockBindings;
    Toggles fillables;
    Toggles onFinish;
    // Needed for `build`: without it `OnShow` stops before it subscribes, while `OnFillable` still
    // updates its toggles.
    Ref<OnImageHoldScript> onImageHoldScript;
    std::vector<Ref<Button>> preButtons;
    std::vector<Ref<Button>> nextButtons;
    Toggles bindPre;
    Toggles bindNext;
    Toggles onMomentFinish;
    Toggles onNext;
    Toggles availables;
    std::vector<Ref<SwiftButton>> swiftButtons;
    /// Whether the button is held, in every frame while the screen is shown.
    Subject<bool> build;

    const std::vector<Ref<SwiftButton>>& SwiftButtons() const { return swiftButtons; }
    const std::vector<Ref<Button>>& PreButton() const { return preButtons; }
    const std::vector<Ref<Button>>& NextButton() const { return nextButtons; }
    const Toggles& BindPre() const { return bindPre; }
    const Toggles& BindNext() const { return bindNext; }
    const Toggles& Availables() const { return availables; }

    void OnShow() override;
    void OnHide() override { disposable_.Dispose(); }

    void TweenTo(int value);
    void SetTarget(int target, int current);
    void SetFinish(bool finished) { OrvikExtensions::OnChanged(onFinish, finished); }
    void ChangeStock(int stock) { OrvikExtensions::OnChanged(stockBindings, stock); }
    void CurrentChange(int stage) { OrvikExtensions::OnChanged(currentStageBindings, stage); }
    // Switches the hold button along with the toggles, so that what is shown and what can be
    // pressed agree.
    void OnFillable(bool fillable);
    // Sends true and nothing else, unlike `SetFinish`, which passes both values on.
    void OnFinishedMoment() { OrvikExtensions::OnChanged(onMomentFinish, true); }
    void OnNext() { OrvikExtensions::OnChanged(onNext, true); }

private:
    Subscription disposable_;

    ENGINE_TYPE(BuilderUI, BaseScreenDependency,
                (progressScripts, currentStageBindings, stockBindings, fillables, onFinish, onImageHoldScript,
                 preButtons, nextButtons, bindPre, bindNext, onMomentFinish, onNext, availables, swiftButtons))
};

}  // namespace Orvik

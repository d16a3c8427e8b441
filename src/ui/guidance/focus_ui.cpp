/*
 * Moves the hole of a dark layer over a button or a pointer script and waits for the press. Each
 * way in ends in one of the two Focus methods, which place the layer through Open and then listen.
 * The press starts Close and is reported to the screen host with the spot that was set when the
 * focus began. `press_` and `closing_` hold one listener and one closing routine at most, and Open
 * drops both before it shows anything.
 */
#include "ui/guidance/focus_ui.h"

#include "engine/ui/controls/button.h"
#include "ui/animator_groups.h"
#include "ui/pointer/pointer_scripts.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(BaseFocusLocation, FocusUI);
ENGINE_REGISTER_METHODS(BaseFocusLocation, Activate);
ENGINE_REGISTER_METHODS(FocusUI, Close);

void BaseFocusLocation::Activate(bool /*b*/) {
    const Ref<FocusUI> overlay = ScreenRoot().focusUi;
    if (IsPresent(overlay, "the screen host has no focus overlay")) overlay->StartAction(*this);
}

void FocusUI::Register() { container->SetActive(false); }

void FocusUI::DoAction() {
    if (IsPresent(location)) StartAction(*location);
}

// With both targets set, the error is logged and the button wins; with neither, only `location`
// changes.
void FocusUI::StartAction(BaseFocusLocation& spot) {
    location = spot;
    if (spot.button && spot.pointerScript) Log::Error("invalid " + Describe());
    if (spot.button) {
        Focus(*spot.button, spot.positionAdjust, spot.size);
    } else if (spot.pointerScript) {
        Focus(*spot.pointerScript, spot.positionAdjust, spot.size);
    }
}

template <class Target>
void FocusUI::FocusAfter(Target& target, Vec2 adjust, float size, float delay) {
    if (delay <= 0) return Focus(target, adjust, size);
    ScreenRoot().TurnRayCast(false);
    // The host's timer, so that input comes back whatever becomes of the overlay.
    ScreenRoot().After(delay, [self = Ref(this), target = Ref<Target>(target), adjust, size] {
        ScreenRoot().TurnRayCast(true);
        if (self && target) self->Focus(*target, adjust, size);
    });
}

void FocusUI::StartAction(Button& button, Vec2 adjust, float size, float delay) {
    FocusAfter(button, adjust, size, delay);
}

void FocusUI::StartAction(BasePointerScript& pointerScript, Vec2 adjust, float size, float delay) {
    FocusAfter(pointerScript, adjust, size, delay);
}

void FocusUI::Focus(Button& button, Vec2 adjust, float size) {
    if (!IsPresent(fakeButton, "the focus overlay has no button")) return;
    // `location` may still be the spot of an earlier focus, so its node gives the place only if it
    // holds this very button.
    const bool isSpot = location && location->button == &button;
    Open(isSpot ? location->GetNode() : button.GetNode(), adjust, size, true);
    current_ = button;
    const auto press = [this, spot = location] {
        // First, because the click may well focus the next spot.
        Close();
        if (const Ref<Button> real = current_) real->Click();
        ScreenRoot().LocationClick(spot);
    };
    fakeButton->RemoveAllListeners();
    press_ = fakeButton->Clicked.Subscribe(press).AddTo(*this);
}

void FocusUI::Focus(BasePointerScript& pointerScript, Vec2 adjust, float size) {
    const bool isSpot = location && location->pointerScript == &pointerScript;
    Open(isSpot ? location->GetNode() : pointerScript.GetNode(), adjust, size, false);
    const auto press = [this, spot = location, target = Ref(&pointerScript)] {
        Close();
        target->ClearOnClick();
        ScreenRoot().LocationClick(spot);
    };
    press_ = pointerScript.OnClick.Subscribe(press).AddTo(*this);
}

void FocusUI::Open(const Node& place, Vec2 adjust, float size, bool throughFakeButton) {
    constexpr float kSmallestHole = 0.01f;
    // Register hides the container, so it must not run after the container is shown below.
    CheckRegister();
    // A close still under way would otherwise hide the container under the new spot.
    closing_.Dispose();
    press_.Dispose();
    if (IsPresent(holeSize)) holeSize->SetLocalScale(Vec3(size > kSmallestHole ? size : 1));
    container->SetActive(true);
    GetNode().SetPosition(place.Position());
    // Comes after the world position, which would overwrite the shift.
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + adjust);
    if (fakeButton) fakeButton->GetNode().SetActive(throughFakeButton);
    ForEachPresent(animators, &BaseRxAnimator::Animator_In);
    BaseActionScriptListExtensions::StartAction(onIn);
}

void FocusUI::Close() {
    press_.Dispose();
    // A second call starts the out animations and the delay over, with one routine left to hide
    // the container.
    closing_.Dispose();
    closing_ = StartWorldRoutine(CloseAndHide());
    BaseActionScriptListExtensions::StartAction(onOut);
}

// The container stays active until the out animations and then `delayClose` are over; disposing
// `closing_` before that leaves it shown.
Routine FocusUI::CloseAndHide() {
    ForEachPresent(animators, &BaseRxAnimator::StopAnim);
    co_await AnimateAll(animators, &BaseRxAnimator::IO_AnimatorOut);
    co_await Seconds(delayClose);
    container->SetActive(false);
}

}  // namespace Orvik

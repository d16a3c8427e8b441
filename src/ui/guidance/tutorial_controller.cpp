/*
 * Leads the player through a list of buttons, one at a time, and keeps the passed ones in the
 * preferences. Game events and, if so set, popup changes lead to CheckTut in the next frame, which
 * asks the game for the first valid step and has it focused. A click ends the step in
 * FinishAnTutorial, which saves it, lets go and checks again after half a second. `held_` records
 * what Hold changed, so that Release undoes just that, and `lastButton_` is the button it was done
 * for.
 */
#include "ui/guidance/tutorial_controller.h"

#include "core/events/subject_controller.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "foundation/timing/deferred_calls.h"
#include "game/flow/base_game_controller.h"
#include "game/flow/enums/built_in_enum_registry.h"
#include "sdk/analytics/records/level_logs.h"
#include "ui/guidance/tutorial_button.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(TutorialController);
ENGINE_REGISTER_METHODS(TutorialController, CheckTut, FinishAnTutorial);

namespace {

constexpr std::string_view kPassedKey = "_tutorialPass";
constexpr float kPauseBetweenSteps = 0.5f;

void LogStep(int key) {
    const std::string name = BaseGameControllerExtension::GetName(BuiltInEnumType::TutorialButtonEnum, key);
    Vostrel::VostrelLogTutorialBegin("tutorial_button_" + name, 0).Post();
}

/// Switches off the ray caster of a screen or a popup. Null when there was nothing to switch off.
template <class View>
Ref<View> Block(const Ref<View>& view) {
    // A ray caster that is already off is left out, or Release would switch on what something else
    // had switched off.
    if (!view || !view->graphicRaycaster || !view->graphicRaycaster->Enabled()) return nullptr;
    view->TurnGraphicRaycast(false);
    return view;
}

}  // namespace

void TutorialController::OnKernelLoaded() {
    // Has to come before FinishAll, which reads the passed steps.
    if (Preferences::Has(kPassedKey)) OverwriteFromJson(tutorialPass_, Preferences::GetString(kPassedKey));

    if (!checkOnEvent.empty() && !FinishAll()) {
        const auto isListed = [this](GameMainEvent event) {
            return std::ranges::find(checkOnEvent, event) != checkOnEvent.end();
        };
        SubjectController::OnGameMainEvent().Where(isListed).Subscribe([this] { CheckNextFrame(); }).AddTo(*this);
    }
    SubjectController::ScreenClosed().Subscribe([this] { FocusButton(nullptr); }).AddTo(*this);
    const auto onPopupChanged = [this] {
        FocusButton(nullptr);
        if (checkOnPopupChanged) CheckNextFrame();
    };
    SubjectController::PopupChanged().Subscribe(onPopupChanged).AddTo(*this);
}

void TutorialController::OnUpdate() {
    // Nobody can click a step that has been destroyed.
    if (held_ && !lastButton_) FocusButton(nullptr);
}

void TutorialController::CheckNextFrame() {
    OrvikExtensions::ExecuteInNextFrame([this] { CheckTut(); }).AddTo(*this);
}

void TutorialController::CheckTut() {
    for (const Ref<TutorialButton>& step : tutorialButtons) {
        if (!step || tutorialPass_[step->buttonEnum]) continue;
        const ValidEnum answer = BaseGameController().CheckValidTutorialButton(step->buttonEnum);
        if (answer == ValidEnum::Valid) return FocusWhenDue(step);
        // A skipped step is passed for good and the search goes on. A step that is neither valid
        // nor skipped stays open for a later check.
        if (answer == ValidEnum::Skip) MarkPassed(step->buttonEnum);
    }
}

void TutorialController::FocusWhenDue(const Ref<TutorialButton>& step) {
    if (step->delayToStart <= 0) return FocusButton(step);
    After(step->delayToStart, [this, step] {
        // During the delay the step may have been destroyed, passed or made invalid, so all three
        // are checked again.
        if (!step || tutorialPass_[step->buttonEnum]) return;
        if (BaseGameController().CheckValidTutorialButton(step->buttonEnum) == ValidEnum::Valid) FocusButton(step);
    });
}

void TutorialController::FocusButton(const Ref<TutorialButton>& tutorialButton) {
    // A step stays remembered when an inactive one was asked for instead, but it is no longer focused.
    const bool isFocused = held_.has_value() == static_cast<bool>(lastButton_);
    // When a focused button is destroyed, `lastButton_` reads as null while `held_` is still set.
    // `isFocused` is then false, so a request for null goes on to Release.
    if (tutorialButton == lastButton_ && isFocused) return;
    // Comes before `lastButton_` changes, because Release takes the canvas off that button.
    Release();
    if (tutorialButton) {
        if (!tutorialButton->GetNode().ActiveInHierarchy() || !IsPresent(tutorialButton->button)) return;
        Hold(*tutorialButton);
    }
    lastButton_ = tutorialButton;
    if (IsPresent(tutorialHand)) tutorialHand->FocusOn(tutorialButton);
}

void TutorialController::Hold(TutorialButton& step) {
    Held& held = held_.emplace(Held());
    if (step.disableOtherRaycaster) {
        held.screen = Block(ScreenRoot().CurrentScreen());
        held.popup = Block(ScreenRoot().popupManager->GetCurrentPopup());
    }
    // With the ray caster of the screen off, the button needs one of its own to take the tap.
    step.Focus(true);

    const int key = step.buttonEnum;
    Guarded("a tutorial record", [key] { LogStep(key); });
    Subscription& listener = clickListeners_[key];
    // Focusing the same step again must not leave two listeners. Release does not drop this one,
    // so a click after the focus has gone still passes the step.
    listener.Dispose();
    listener = step.button->Clicked.Take(1).Subscribe([this, key] { FinishAnTutorial(key); }).AddTo(*this);

    held.time = step.timeScaleZero;
    if (held.time) Time::SetScale(0);
    // The controller itself is kept, so that Release gives input back to the one it was taken
    // from.
    if (step.disableInput) held.input = BaseGameController();
    if (held.input) held.input->SetDisableInput(true);
}

void TutorialController::Release() {
    const std::optional<Held> held = std::exchange(held_, std::nullopt);
    if (!held) return;
    if (lastButton_) lastButton_->Focus(false);
    if (held->time) Time::SetScale(1);
    if (held->input) held->input->SetDisableInput(false);
    if (held->screen) held->screen->TurnGraphicRaycast(true);
    if (held->popup) held->popup->TurnGraphicRaycast(true);
}

void TutorialController::FinishAnTutorial(int key) {
    Guarded("a tutorial record", [key] { LogStep(key); });
    // Comes before the next check, which could otherwise choose the same step again.
    MarkPassed(key);
    FocusButton(nullptr);
    After(kPauseBetweenSteps, [this] { CheckTut(); });
}

void TutorialController::MarkPassed(int key) {
    tutorialPass_.Set(key, true);
    Preferences::SetString(kPassedKey, ToJson(tutorialPass_));
}

// Destroyed entries count as passed, and an empty list as finished.
bool TutorialController::FinishAll() const {
    return std::ranges::all_of(
        tutorialButtons, [this](const Ref<TutorialButton>& step) { return !step || tutorialPass_[step->buttonEnum]; });
}

}  // namespace Orvik

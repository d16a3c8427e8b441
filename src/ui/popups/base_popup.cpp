/*
 * Runs a popup through showing and closing on a layer of the popup manager. A show prepares the
 * parts, scripts and game time, and then the in animation plays. A close is one shared `Closing`
 * record: it plays the out animation, runs the close handler, frees the layer and completes
 * `ended` for everyone who waits. The handler may itself show this popup again or open another, so
 * the steps after it compare the record and the layer's current popup before they touch anything.
 */
#include "ui/popups/base_popup.h"

#include "binding/actions/base_checkers.h"
#include "binding/core/index_binding_script.h"
#include "core/events/subject_controller.h"
#include "economy/videos/ads_reward_buttons.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "foundation/scene/hierarchy.h"
#include "foundation/timing/deferred_calls.h"
#include "game/flow/game_events.h"
#include "ui/ad_hooks.h"
#include "ui/animator_groups.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/location_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

void ShowDependency(BaseScreenDependency& dependency) {
    dependency.CheckRegister();
    dependency.OnShow();
}

}  // namespace

ENGINE_REGISTER(BasePopupDependency, BasePopup);
ENGINE_REGISTER_METHODS(BasePopup, Show, HandlerCloseClick, TurnGraphicRaycast);
// `Close` is overloaded, so the cast is needed to pick the one without arguments.
[[maybe_unused]] static const bool kCloseRegistered =
    RegisterMethod<BasePopup>("Close", static_cast<void (BasePopup::*)()>(&BasePopup::Close));

PopupManager& BasePopup::Manager() { return *ScreenRoot().popupManager; }

void BasePopup::Register() {
    if (close) close->Clicked.Subscribe([this] { HandlerCloseClick(); }).AddTo(*this);
    ForEachPresent(dependencies, [this](BasePopupDependency& dependency) { dependency.SetParent(this); });
    ForEachPresent(animators, &BaseRxAnimator::CheckRegister);
    ForEachPresent(unWaitAnimators, &BaseRxAnimator::CheckRegister);

    // A closing popup refuses taps through a ray caster of its own.
    if (!graphicRaycaster) graphicRaycaster = GetComponent<GraphicRaycaster>();
    if (!graphicRaycaster) graphicRaycaster = GetNode().AddComponent<GraphicRaycaster>();
}

void BasePopup::Load() {
    animators.clear();
    for (const Ref<Node>& child : GetNode().Children()) {
        if (Ref<BaseRxAnimator> animator = child->GetComponent<BaseRxAnimator>()) animators.push_back(animator);
    }
}

std::string BasePopup::PopupName() const { return popupName.empty() ? ToLower(GetType().Name()) : popupName; }

bool BasePopup::IsShowing() const {
    return std::ranges::any_of(Manager().OnShowingPopups(),
                               [this](const Ref<BasePopup>& popup) { return popup.Get() == this; });
}

bool BasePopup::IsOnTop() const { return IsShowing() && Manager().GetCurrentPopup().Get() == this; }

bool BasePopup::IsReadyToShow() {
    // One vote is enough, and a popup without dependencies is never ready by itself.
    return std::ranges::any_of(dependencies,
                               [](const Ref<BasePopupDependency>& it) { return IsPresent(it) && it->ReadyToShow(); });
}

Ref<BasePopupDependency> BasePopup::DependencyOfClass(const TypeInfo& type) const {
    const auto found = std::ranges::find_if(
        dependencies, [&](const Ref<BasePopupDependency>& it) { return it && &it->GetType() == &type; });
    return found != dependencies.end() ? *found : nullptr;
}

void BasePopup::TurnGraphicRaycast(bool isOn) {
    // A request to turn taps on during a close still leaves them off.
    if (graphicRaycaster) graphicRaycaster->SetEnabled(isOn && !IsClosing());
}

bool BasePopup::GovernsTime() const { return level_ == 0 && stopTime.value && !Pause().Value(); }

void BasePopup::ResumeTime() {
    // Normally the layer still holds this popup here, as it is vacated only after the close
    // handler. If another has taken the layer and stops time too, the clock must stay at 0.
    const Ref<BasePopup> successor = Manager().levels.at(0).CurrentPopup;
    const bool successorStopsTime = successor && successor != this && successor->stopTime.value;
    if (GovernsTime() && !successorStopsTime) Time::SetScale(1);
}

// Showing

void BasePopup::Show() {
    Manager().ShowPopup(this);
    ScreenRoot().CheckLogScreen();
    TurnGraphicRaycast(true);
}

void BasePopup::SetParameter(const std::optional<CustomParameter>& parameter) {
    // Without a parameter the bindings keep what an earlier show gave them.
    if (!parameter) return;
    OrvikExtensions::OnChanged(bindParameter0, parameter->intValue);
    OrvikExtensions::OnChanged(bindParameter1, parameter->intValue2);
    OrvikExtensions::OnChanged(bindParameter2, parameter->intValue3);
}

void BasePopup::OnShowHandler(WhenPopupClose whenClose) {
    CheckRegister();
    if (GovernsTime()) Time::SetScale(0);
    // An action for the close therefore has to be set after the show, or it is lost here.
    onClose_ = nullptr;
    whenClose_ = whenClose;

    ForEachPresent(dependencies, ShowDependency);
    ForEachPresent(screenDependencies, ShowDependency);
    OrvikExtensions::OnChanged(activeOnShow, true);
    ForEachPresent(checkers, &BaseChecker::Check);
    BaseActionScriptListExtensions::Prepare(onShowScripts);
    BaseActionScriptListExtensions::StartAction(onShowScripts, 0);
    AskForBanner(nativeAds);
    if (log && adsToLog) LogAdFunnel("admob_enter_scene", "7", adsToLog->GetPlacementName());

    SubjectController::OnPopupShowed().Publish(this);
    // `CloseHandler` takes this mark back and announces the close only if it was set.
    onShowed_ = true;
}

Completion BasePopup::ObservableAnim_In(int level, bool ignoreToggle) {
    CheckRegister();
    OrvikExtensions::OnChanged(Manager().levels.at(level).toggles, !ignoreToggle);
    GetNode().SetActive(true);
    ForEachPresent(animators, &BaseRxAnimator::ResetAnim);
    ForEachPresent(unWaitAnimators, &BaseRxAnimator::Animator_In);
    // Only `animators` hold up `AfterIn`. Those in `unWaitAnimators` play alongside and may end
    // later.
    return AnimateAll(animators, &BaseRxAnimator::IO_AnimatorIn).Then(WhileAlive([this, level] { AfterIn(level); }));
}

// Closing

void BasePopup::HandlerCloseClick() {
    if (whenClose_ == WhenPopupClose::OpenLastPopup) {
        // The rule is used up here. Left in place, `FollowCloseRule` could reopen the last popup a
        // second time when this one closes.
        whenClose_ = WhenPopupClose::Close;
        Manager().ReopenLastPopup();
    } else if (resumeIfPlayScreen && ScreenRoot().isPlayScreen) {
        SubjectController::GameActionEvent().Publish(GameActionEvent::Resume);
    } else {
        Manager().CloseCurrentPopupAsObservable().Subscribe();
    }
}

void BasePopup::Close() {
    if (closeInstant) {
        Manager().CloseCurrentInstant();
    } else {
        Manager().CloseCurrentPopupAsObservable().Subscribe();
    }
    LogClose();
}

void BasePopup::Close(Action afterClose) {
    Manager().CloseCurrentPopupAsObservable().Subscribe(std::move(afterClose));
    LogClose();
}

void BasePopup::CloseThis(Action afterClose) {
    // Read before the request, because a popup that is closing no longer counts as showing.
    const bool wasShowing = IsShowing();
    Manager().ClosePopupAsObservable(this).Subscribe(std::move(afterClose));
    if (wasShowing) LogClose();
}

void BasePopup::LogClose() {
    if (log && adsToLog) LogAdFunnel("admob_cancel_watch", "9", adsToLog->GetPlacementName());
}

Completion BasePopup::ObservableAnim_Out(int level, bool closeUIblock) {
    if (closeInstant) {
        // The whole close, handler included, has run by the time this returns.
        CloseInstantThis(level, closeUIblock);
        return Completion::Done();
    }
    return AnimateAll(animators, &BaseRxAnimator::IO_AnimatorOut).Then(WhileAlive([this, level, closeUIblock] {
        AfterOut(level, closeUIblock);
    }));
}

void BasePopup::CloseInstantThis(int level, bool closeUIblock) {
    Deactivate();
    LeaveLayer(level, closeUIblock);
}

/// The close belongs to the popup and not to whoever asked for it, so it always reaches its end.
Completion BasePopup::BeginClosing(bool closeUiBlock) {
    // A second request joins the close under way and ends with it, so the handler doesn't run
    // twice.
    if (closing_) return Completion::When(closing_->ended);

    // Set before the out animation is asked for, since with `closeInstant` that call already
    // reaches `LeaveLayer`, which reads and clears the member. The local copy keeps the record
    // alive for the caller.
    const auto closing = closing_ = std::make_shared<Closing>();
    TurnGraphicRaycast(false);
    const auto end = [this, closing] { EndClosing(closing); };
    closing->animation = ObservableAnim_Out(level_, closeUiBlock).Subscribe(end).AddTo(*this);
    return Completion::When(closing->ended);
}

/// Skips whatever is left of the out animation.
void BasePopup::CloseNow() {
    // With no close under way a record is made all the same, so that `LeaveLayer` can tell whether
    // its handler led to a new show.
    if (!closing_) closing_ = std::make_shared<Closing>();
    const auto closing = closing_;
    // `LeaveLayer` is already running further up the call stack and will finish the job.
    if (closing->inHandler) return;
    // Otherwise the end of the animation would lead to `LeaveLayer` once more.
    closing->animation.Dispose();
    CloseInstantThis(level_, /*closeUIblock=*/true);
    EndClosing(closing);
}

/// Makes way for a new show of this popup, or for another screen.
void BasePopup::FinishClosing() {
    if (!closing_) return;
    // A close that is cut short must not bring back an earlier popup or dialog over what comes
    // next.
    whenClose_ = WhenPopupClose::Close;
    if (!closing_->inHandler) return CloseNow();

    // The close handler itself has led here, and `LeaveLayer` will leave the rest to us.
    closing_ = nullptr;
    VacateLayer(level_, /*closeUiBlock=*/true);
}

void BasePopup::EndClosing(const std::shared_ptr<Closing>& closing) {
    // The member may be empty or hold a newer close by now, which must stay. Those waiting for
    // this one are released either way.
    if (closing_ == closing) closing_ = nullptr;
    closing->ended.Complete();
}

void BasePopup::LeaveLayer(int level, bool closeUiBlock) {
    const auto closing = closing_;
    if (closing) closing->inHandler = true;
    Guarded("a popup's close handler", [this] { CloseHandler(); });
    // A different record means that the handler had this popup shown anew or cleared away. Going
    // on would hide the new show and empty its layer.
    if (closing_ != closing) return;

    // `CloseHandler` hides the node too, but it is virtual and an override need not do so.
    Deactivate();
    // Cleared before the manager looks for another popup to show, so this one no longer counts as
    // closing if it is picked.
    closing_ = nullptr;
    VacateLayer(level, closeUiBlock);
    Manager().CheckAnyPopupShow();

    if (nativeAds) AskForBanner(true);
    const Ref<BasePopup> top = Manager().GetCurrentPopup();
    // The last word belongs to the popup now on top, and with none there the banner is declined.
    AskForBanner(top && top->nativeAds);
}

/// A layer that another popup has taken meanwhile is left alone.
void BasePopup::VacateLayer(int level, bool closeUiBlock) {
    PopupManagerLevel& layer = Manager().levels.at(level);
    if (layer.CurrentPopup != this) return;
    layer.CurrentPopup = nullptr;
    // Switches the layer's blockers off. A caller that passes false leaves them as they are.
    if (closeUiBlock) OrvikExtensions::OnChanged(layer.toggles, false);
    ScreenRoot().CheckLogScreen();
}

void BasePopup::CloseHandler() {
    ResumeTime();
    Deactivate();
    OrvikExtensions::Release(GetNode());

    // Taken first, since what follows may show this popup anew.
    Action onClose = std::exchange(onClose_, nullptr);
    const bool wasShowed = std::exchange(onShowed_, false);
    FollowCloseRule();
    // Not tied to this popup, unlike the scripts below, so it still runs if the popup is destroyed
    // before the next frame.
    if (onClose) OrvikExtensions::ExecuteInNextFrame(std::move(onClose));
    if (wasShowed) SubjectController::OnPopupClosed().Publish(this);
    if (onCloseScripts.empty()) return;
    const auto startScripts = [this] { BaseActionScriptListExtensions::StartAction(onCloseScripts); };
    OrvikExtensions::ExecuteInNextFrame(startScripts).AddTo(*this);
}

void BasePopup::FollowCloseRule() {
    switch (whenClose_) {
        case WhenPopupClose::Close: return;
        case WhenPopupClose::OpenLastPopup: return Manager().ReopenLastPopup();
        case WhenPopupClose::OpenLastDialog: return ScreenRoot().dialogController->ReopenLastDialog();
    }
    throw std::out_of_range("whenClose");
}

}  // namespace Orvik

/*
 * Takes a screen through show and hide, and lets it open something of its own accord after a show.
 * The show handler refreshes bindings and checkers, starts animations, tells the dependencies and
 * the bus, and then runs the walk if its gate is open. The walk tries the popup from
 * `SetPreShowPopup`, then `showOrders`, then a fixed fallback list, and stops at the first step
 * that returns true. The hide handler switches toggles, activator and dependencies off and drops
 * the prepared popup, so that popup must be set between a hide and the next show.
 */
#include "ui/screens/base_screen.h"

#include "animation/core/base_rx_animator.h"
#include "binding/actions/base_checkers.h"
#include "binding/core/index_binding_script.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "economy/offers/offer_views.h"
#include "economy/quests/quest_item_view.h"
#include "engine/ui/event_system.h"
#include "foundation/scene/hierarchy.h"
#include "foundation/timing/deferred_calls.h"
#include "game/flow/base_game_controller.h"
#include "ui/ad_hooks.h"
#include "ui/guidance/navigation.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/presets/canvas_presets.h"
#include "ui/screens/location_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(BaseScreen);
ENGINE_REGISTER_METHODS(BaseScreen, Show, TurnCanvas, TurnGraphicRaycast);

bool& BaseScreen::IsInitialized() {
    struct Gate {
        bool open = false;
    };
    return PerRun<Gate>().open;
}

// The fallback is lowered but a set `screenName` keeps its case, so comparisons have to ignore
// case, as `ScreenBinding::AppliesTo` does.
std::string BaseScreen::ScreenName() const { return screenName.empty() ? ToLower(GetType().Name()) : screenName; }

void BaseScreen::Register() {
    canvasScalerByResolution_ = GetComponent<CanvasScalerByResolution>();
    // Puts toggles, activator and dependencies in their off state before the first show. The call
    // is virtual, so an override must cope with running before any show.
    OnHideHandler();
}

void BaseScreen::OnKernelLoaded() {
    constexpr float kAfterPurchaseSeconds = 0.5f;
    const auto check = [this] { CheckShowOfferButtonAndInStock(); };
    const auto checkIfShown = [this, check] {
        if (GetNode().ActiveSelf()) check();
    };
    // Whether the screen is active is tested when the purchase arrives, not again when the delayed
    // check runs.
    const auto checkSoonIfShown = [this, check] {
        if (GetNode().ActiveSelf()) After(kAfterPurchaseSeconds, check);
    };
    checkIfShown();
    SubjectController::OfferActivated().Subscribe(checkIfShown).AddTo(*this);
    SubjectController::InAppPurchasedEvent().Subscribe(checkSoonIfShown).AddTo(*this);
    if (!graphicRaycaster) graphicRaycaster = GetComponent<GraphicRaycaster>();
}

void BaseScreen::CheckShowOfferButtonAndInStock() {
    ForEachPresent(offerButtons, &ButtonOpenOffer::CheckActive);
    ForEachPresent(checkInStocks, &ShopItemView::CheckActiveIfInStock);
}

void BaseScreen::Show(bool transition) {
    ScreenRoot().Show(this, transition);
    // With a transition the screen appears only once the cover is complete, so these actions can
    // start before `OnShowHandler` has run.
    BaseActionScriptListExtensions::StartAction(onShowScript, 0);
}

void BaseScreen::InvokeActionBeforeShow() { BaseActionScriptListExtensions::StartAction(beforeShowActions, 0); }

// With `ignoreRelease` the screen stays under its own parent: `parent` and `setFirstSibling` are
// ignored, and it moves to the front of its siblings in any case.
void BaseScreen::Aquired(Node& parent, bool setFirstSibling, bool setActive) {
    if (!ignoreRelease) return OrvikExtensions::SetParentAndExpand(GetNode(), parent, setFirstSibling, setActive);
    GetNode().SetAsFirstSibling();
    GetNode().SetActive(setActive);
}

void BaseScreen::Release(bool activeState) {
    // Hides the node whatever `activeState` says, since a screen that keeps its parent would
    // otherwise stay visible.
    if (ignoreRelease) return GetNode().SetActive(false);
    OrvikExtensions::Release(GetNode(), activeState);
}

// Registering runs the hide handler, so it must not be left for the screen's first activation.
void BaseScreen::SetPreShowPopup(int inScreenPopupEnum) {
    CheckRegister();
    preShowPopup_ = ScreenRoot().popupManager->GetPopup(inScreenPopupEnum);
}

void BaseScreen::SetPreShowPopup(std::string_view popupName) {
    CheckRegister();
    preShowPopup_ = ScreenRoot().popupManager->GetPopup(popupName);
}

void BaseScreen::TurnGraphicRaycast(bool value) {
    if (graphicRaycaster) graphicRaycaster->SetEnabled(value);
}

void BaseScreen::TurnCanvas(bool isOn) {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (IsPresent(canvas, "the screen has no canvas of its own")) canvas->SetEnabled(isOn);
}

void BaseScreen::OnShowHandler() {
    // Must come first: a registration later in this handler would run the hide handler and undo
    // what has been switched on.
    CheckRegister();
    TurnGraphicRaycast(true);
    OrvikExtensions::OnChanged(bindCurrentLevelOnShow, PlayerData().CurrentLevel());
    // Raised before the toggles, checkers and dependencies run, so they read a count that includes
    // this show: 1 the first time.
    ++showTimes_;
    OrvikExtensions::OnChanged(onActives, true);
    ForEachPresent(checkers, &BaseChecker::Check);
    DailyData().CheckNewDay();

    ForEachPresent(anims, &BaseRxAnimator::Animator_In);
    ForEachPresent(animsResetOnShow, &BaseRxAnimator::ResetAnim);
    activator.OnActivate();
    // Undoes what `OnPopupShow` did to these animators, in the matching manner: a reset for the
    // instant kind, the out animation for the other.
    ForEachPresent(popupDisplayAnims,
                   popupAnimsShowInstant ? &BaseRxAnimator::ResetAnim : &BaseRxAnimator::Animator_Out);
    // The bus handlers of `OnKernelLoaded` pass over a hidden screen, so this catches up with
    // offers and purchases it missed.
    CheckShowOfferButtonAndInStock();

    SubjectController::UpdateUserProperty().Publish(true);
    ForEachPresent(dependencies, &BaseScreenDependency::OnShow);
    // Ends a pause or slow motion left by whatever ran before. A scale set in a dependency's
    // `OnShow` is overwritten here.
    Time::SetScale(1);
    SubjectController::NotifyEvent().Publish(NotifyEnum::All);
    ScreenRoot().ApplyCanvasScaler(canvasScalerByResolution_);

    if (IsInitialized()) ShowSomeThing();
    LogScreen();
    ScreenRoot().CheckLogScreen();
    // Cleared even when the gate is shut and no walk ran, so a popup meant for this show never
    // turns up at a later one.
    preShowPopup_ = nullptr;
}

void BaseScreen::OnHideHandler() {
    OrvikExtensions::OnChanged(onActives, false);
    activator.OnDeactivate();
    preShowPopup_ = nullptr;
    ForEachPresent(dependencies, &BaseScreenDependency::OnHide);
}

void BaseScreen::OnPopupShow() {
    ForEachPresent(popupDisplayAnims, [this](BaseRxAnimator& animator) {
        popupAnimsShowInstant ? animator.SetAtIn(false) : animator.Animator_In();
    });
}

void BaseScreen::LogScreen() const { LogAdFunnel("admob_show_screen", "6", ScreenName()); }

// `any_of` stops at the first true, so list order is priority. With `showOrders` holding only
// `Navigation`, the guide is tried first, then custom scripts, navigation dialog, popups and
// quests. The default list already holds the four fallback steps, so a walk that opens nothing
// asks them twice, and a check must bear that. `Navigation` is not a fallback: a list without it
// never starts the guide from here.
bool BaseScreen::GetSomeThingShow() {
    constexpr std::array kFallback{ShowOrder::CustomScript, ShowOrder::BaseNavi, ShowOrder::Popup, ShowOrder::Quest};
    const auto opens = [this](ShowOrder step) { return TakeStep(step); };
    return CheckPreShowPopup() || std::ranges::any_of(showOrders, opens) || std::ranges::any_of(kFallback, opens);
}

bool BaseScreen::TakeStep(ShowOrder step) {
    switch (step) {
        case ShowOrder::CustomScript: return CheckCustomScripts();
        case ShowOrder::Navigation: return CheckGuide();
        case ShowOrder::Popup: return CheckPopups();
        case ShowOrder::Quest: return CheckShowQuest();
        case ShowOrder::BaseNavi: return CheckNavigationDialog();
        // `Subscription`, `Offer` and `Base` have no check in this class, so the walk moves on to
        // the next step.
        default: return false;
    }
}

bool BaseScreen::CheckPreShowPopup() {
    if (!preShowPopup_) return false;
    // The member is emptied before the popup opens, so a walk started from within `ShowPopup`
    // cannot open it again.
    ScreenRoot().popupManager->ShowPopup(std::exchange(preShowPopup_, nullptr));
    return true;
}

bool BaseScreen::CheckCustomScripts() {
    return std::ranges::any_of(customCheckShow,
                               [](const Ref<BaseCheckScript>& script) { return IsPresent(script) && script->Check(); });
}

bool BaseScreen::CheckPopups() {
    for (const InScreenPopupEnum key : checkShowPopups) {
        const Ref<BasePopup> popup = ScreenRoot().popupManager->GetPopup(static_cast<int>(key));
        // A missing or unready popup does not end the search: if the first of three is not ready,
        // the second is tried.
        if (!IsPresent(popup, "a popup of checkShowPopups is not in the scene") || !popup->IsReadyToShow()) continue;
        popup->Show();
        return true;
    }
    return false;
}

bool BaseScreen::CheckShowQuest() {
    constexpr float kFirstWait = 0.1f;
    for (const Ref<GenericQuestItemView>& row : checkQuest) {
        if (!IsPresent(row) || !row->ReadyToTake()) continue;
        // The reward comes later, but the step reports true at once so that nothing else opens in
        // the meantime. The pending call is tied to the row.
        OrvikExtensions::ExecuteAfterInterstitialClosed([row] { row->GetReward(); }, kFirstWait).AddTo(*row);
        return true;
    }
    return false;
}

bool BaseScreen::CheckGuide() {
    const Ref<NavigationManager> manager = ScreenRoot().navigationManager;
    // A guide already under way counts as opened, which keeps later steps from opening over it,
    // and `CheckActivate` is then not called.
    return manager && (manager->IsOnNavigation() || manager->CheckActivate());
}

bool BaseScreen::CheckNavigationDialog() { return BaseGameController().CheckShowNavigationDialog(); }

}  // namespace Orvik

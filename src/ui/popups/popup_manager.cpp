/*
 * Keeps the scene's popups parked until they are asked for, and runs their way on to a layer and
 * off it. A show resolves the popup, passes the duplicate guard, runs the show handler, takes the
 * layer's slot and closes the popup that held it. Two records must agree with each other: the
 * `CurrentPopup` of each layer, which a closing popup still holds, and `onShowingPopups_`, which
 * it leaves as soon as the close starts. Each change to that list also settles whether the music
 * is paused.
 */
#include "ui/popups/popup_manager.h"

#include <ranges>

#include "binding/core/toggle_script.h"
#include "core/audio/audio_manager.h"
#include "core/events/subject_controller.h"
#include "core/logging/ui_debug_log.h"
#include "foundation/scene/hierarchy.h"
#include "game/flow/base_game_controller.h"
#include "ui/popups/base_popup.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

// Compared with real time, so the guard also runs out while the game's time is stopped.
constexpr float kDuplicateSeconds = 1;

/// By `InScreenPopupEnum`.
constexpr std::array<std::string_view, 29> kStockClasses{
    "PopupPause",          "PopupSetting",       "PopupShop",
    "PopupPolicy",         "PopupRateUs",        "PopupDailyQuest",
    "PopupDailyReward",    "PopupProfile",       "PopupLeaderBoard_Fake",
    "PopupSkin",           "PopupAchievement",   "PopupSpin",
    "PopupReceiveReward",  "PopupOpenBox",       "PopupThankYouRateUs",
    "PopupGameOver",       "PopupVip",           "PopupQuest",
    "PopupTest",           "PopupCustomByIndex", "PopupStartLevel",
    "PopupPack",           "PopupQuitGame",      "PopupNoAds",
    "PopupComingSoon",     "PopupChallenger",    "PopupInform",
    "PopupCongratulation", "PopupScreen"};
// Only the count is checked: `PopupScreen` is 28, so there must be 29 names. A name in the wrong
// place still compiles and shows the wrong popup, so insert enum values and names at the same
// position.
static_assert(kStockClasses.size() == static_cast<std::size_t>(InScreenPopupEnum::PopupScreen) + 1);

ScreenRoot& Host() { return BaseFrameworkView::ScreenRoot(); }

bool AnyPausesMusic(const std::vector<Ref<BasePopup>>& popups) {
    return std::ranges::any_of(popups, [](const Ref<BasePopup>& popup) { return popup && popup->pauseMusic; });
}

void Park(BasePopup& popup) {
    popup.Deactivate();
    OrvikExtensions::Release(popup.GetNode());
}

}  // namespace

ENGINE_REGISTER(PopupManagerLevel, PopupManager);
ENGINE_REGISTER_ENUMS(InScreenPopupEnum, WhenPopupClose);

// Inactive popups are included, since a popup may be switched off in the scene. Each is entered in
// the registry before it is parked, and can be resolved from then on.
void PopupManager::Register() {
    popups_ = GetComponentsInChildren<BasePopup>(Inactive::Include);
    ForEachPresent(popups_, [this](BasePopup& popup) {
        dict_.Put(popup);
        Park(popup);
    });
}

Ref<BasePopup> PopupManager::Resolve(const TypeInfo& type) const { return dict_.OfClass(type); }
Ref<BasePopup> PopupManager::Resolve(std::string_view className) const { return dict_.Named(className); }

// The game's own popup wins over the stock one for the same number. `Close` is answered before the
// table lookup, because -1 would become a huge index and make `at` throw.
Ref<BasePopup> PopupManager::GetPopup(int popupEnum) const {
    if (Ref<BasePopup> own = BaseFrameworkView::BaseGameController().GetPopup(popupEnum)) return own;
    if (popupEnum == static_cast<int>(InScreenPopupEnum::Close)) return nullptr;
    return Resolve(kStockClasses.at(popupEnum));
}

Ref<BasePopup> PopupManager::ShowPopup(Ref<BasePopup> popup, int popupLevel, WhenPopupClose whenClose,
                                       const Parameter& parameter) {
    // The guard stands last because it records the time: a popup that is missing or has no content
    // must not use up its second.
    if (!popup || !popup->HasContent() || !PassesDuplicateGuard(*popup)) return popup;

    const int level = ClampLevel(popupLevel);
    // Has to come before `level_` changes, since `Withdraw` finds the old layer through it.
    Withdraw(*popup, level);
    // The handler may have stopped time, so a popup that can be closed has to come whatever goes wrong in it.
    Guarded("a popup's show handler", [&] {
        popup->SetParameter(parameter);
        popup->level_ = level;
        popup->OnShowHandler(whenClose);
    });

    // A popup that already holds the layer gets an empty completion from the call below. Storing
    // that would overwrite the subscription of the animation that is still running.
    const bool wasThere = levels[level].CurrentPopup == popup && !popup->IsClosing();
    const Subscription animation = ShowPopupAsObservable(popup, level).Subscribe();
    // The slot is checked again because hooks may have put another popup there during the call,
    // and that one's subscription must stay.
    if (!wasThere && levels[level].CurrentPopup == popup) levels[level].PopupDisposable = animation;
    return popup;
}

Ref<BasePopup> PopupManager::ShowPopup(std::string_view className, int popupLevel, WhenPopupClose whenClose,
                                       const Parameter& parameter) {
    return ShowPopup(Resolve(className), popupLevel, whenClose, parameter);
}

Ref<BasePopup> PopupManager::ShowPopup(int popupEnum, int popupLevel, WhenPopupClose whenClose,
                                       const Parameter& parameter) {
    if (popupEnum >= 0) return ShowPopup(GetPopup(popupEnum), popupLevel, whenClose, parameter);
    CloseCurrentPopupAsObservable().Subscribe();
    return nullptr;
}

Ref<BasePopup> PopupManager::ShowPopupNext(Ref<BasePopup> popup, WhenPopupClose whenClose, const Parameter& parameter) {
    return ShowPopup(std::move(popup), IsAnyPopupShowDirty() ? 1 : 0, whenClose, parameter);
}

Ref<BasePopup> PopupManager::ShowPopupNext(int popupEnum, WhenPopupClose whenClose, const Parameter& parameter) {
    return ShowPopup(popupEnum, IsAnyPopupShowDirty() ? 1 : 0, whenClose, parameter);
}

// Popups of one class share an entry, and a refusal does not renew it. After a show at 10.0, tries
// at 10.6 and 11.0 are refused, the latter because exactly 1 second still counts as a duplicate,
// and one at 11.1 passes.
bool PopupManager::PassesDuplicateGuard(const BasePopup& popup) {
    const auto [last, isFirst] = timing_.try_emplace(&popup.GetType(), Time::RealNow());
    if (!isFirst && Time::RealNow() - last->second <= kDuplicateSeconds) {
        Log::Error(fmt::format("Duplicate invoke {}", popup.GetType().qualifiedName));
        return false;
    }
    last->second = Time::RealNow();
    return true;
}

// With three layers, 5 becomes 2 and -1 becomes 0, so a level that is too high lands on the top
// layer instead of failing.
int PopupManager::ClampLevel(int level) const {
    if (levels.empty()) throw std::out_of_range("the popup manager has no layer");
    return std::clamp(level, 0, Count(levels) - 1);
}

/// Ends what is left of a popup's last show: a close under way, or its place on another layer.
void PopupManager::Withdraw(BasePopup& popup, int nextLevel) {
    popup.FinishClosing();
    PopupManagerLevel& layer = levels[popup.level_];
    // A popup that still holds the target layer keeps its place there, and its running animation
    // with it.
    if (popup.level_ == nextLevel || layer.CurrentPopup != popup) return;

    layer.PopupDisposable.Dispose();
    layer.CurrentPopup = nullptr;
    OrvikExtensions::OnChanged(layer.toggles, false);
    popup.ResumeTime();
}

// Takes the slot first and closes the former holder afterwards. Callers other than `ShowPopup`
// come here directly, which is why the level is clamped and the popup withdrawn again; after
// `ShowPopup` both steps normally find nothing left to do.
Completion PopupManager::ShowPopupAsObservable(Ref<BasePopup> popup, int popupLevel) {
    if (!popup) return Completion::Done();
    const int level = ClampLevel(popupLevel);
    Withdraw(*popup, level);
    AddShowing(*popup);
    popup->level_ = level;

    PopupManagerLevel& layer = levels[level];
    if (layer.CurrentPopup == popup) return Completion::Done();
    layer.PopupDisposable.Dispose();
    const Ref<BasePopup> replaced = std::exchange(layer.CurrentPopup, popup);
    // Null when the layer was empty, so `ReopenLastPopup` then does nothing, even if an earlier
    // show had replaced a popup.
    lastPopup_ = replaced;
    OrvikExtensions::SetParentAndExpand(popup->GetNode(), layer.container, /*setFirstSibling=*/false,
                                        /*setActive=*/true);
    popup->TurnGraphicRaycast(true);

    // From here on, hooks and subscribers may close or replace the popup, which must then stay as they left it.
    const auto stillShowing = [popup] { return popup && popup->IsShowing(); };
    const Completion in = stillShowing() ? popup->ObservableAnim_In(level, popup->ignoreBg) : Completion::Done();
    Completion out;
    if (replaced) {
        // Its rule would put another popup in the place of the new one.
        replaced->whenClose_ = WhenPopupClose::Close;
        // The slot already names the new popup, so `Close` leaves the layer's `PopupDisposable`
        // alone.
        out = Close(*replaced, /*closeUiBlock=*/false);
    }
    Host().CheckLogScreen();
    CheckAnyPopupShow();
    // Deferred, so the question is asked when the replaced popup has finished closing. A popup
    // that was itself closed in the meantime does not play its entrance.
    return out.Then(Completion::Defer([=] { return stillShowing() ? in : Completion::Done(); }));
}

// Does not clear the slot, so `GetCurrentPopup` can still return this popup while its close runs.
Completion PopupManager::Close(BasePopup& popup, bool closeUiBlock) {
    PopupManagerLevel& layer = levels[popup.level_];
    if (layer.CurrentPopup == popup) layer.PopupDisposable.Dispose();
    RemoveShowing(popup);
    return popup.BeginClosing(closeUiBlock);
}

// The top popup is looked up on subscribing, not on calling, so a completion that is kept for
// later closes whatever is on top then.
Completion PopupManager::CloseCurrentPopupAsObservable() {
    return Completion::Defer([self = Ref(this)] {
        const Ref<BasePopup> top = self->GetCurrentPopup();
        return top ? self->Close(*top, /*closeUiBlock=*/true) : Completion::Done();
    });
}

Completion PopupManager::ClosePopupAsObservable(Ref<BasePopup> popup) {
    return Completion::Defer([self = Ref(this), popup] {
        const bool isThere = popup && (popup->IsShowing() || popup->IsClosing());
        return isThere ? self->Close(*popup, /*closeUiBlock=*/true) : Completion::Done();
    });
}

Completion PopupManager::CloseAllPopupAsObservable() {
    return Completion::Defer([self = Ref(this)] {
        self->lastPopup_ = nullptr;
        std::vector<Completion> closes;
        // All closes start in this loop, from the top layer down, and the result waits for them
        // together.
        for (int level = Count(self->levels) - 1; level >= 0; --level) {
            const Ref<BasePopup> popup = self->levels[level].CurrentPopup;
            if (popup) closes.push_back(self->Close(*popup, /*closeUiBlock=*/true));
        }
        return Completion::All(std::move(closes));
    });
}

// Works through `CloseNow` on each layer's popup, unlike `CloseAllPopUpInstant`, which clears the
// slots itself and parks every popup.
void PopupManager::CloseCurrentInstant() {
    for (int level = Count(levels) - 1; level >= 0; --level) {
        const Ref<BasePopup> popup = levels[level].CurrentPopup;
        if (!popup) continue;
        levels[level].PopupDisposable.Dispose();
        RemoveShowing(*popup);
        popup->CloseNow();
    }
}

void PopupManager::CloseAllPopUpInstant() {
    // Somebody may be waiting for a close that has begun.
    ForEachPresent(popups_, &BasePopup::FinishClosing, "");

    // Walks a copy, because `RemoveShowing` erases from the list.
    ForEachPresent(std::vector(onShowingPopups_), [this](BasePopup& popup) { RemoveShowing(popup); }, "");
    for (int level = Count(levels) - 1; level >= 0; --level) {
        levels[level].PopupDisposable.Dispose();
        OrvikExtensions::OnChanged(levels[level].toggles, false);
        levels[level].CurrentPopup = nullptr;
        Host().CheckLogScreen();
    }
    ForEachPresent(popups_, Park, "");
    SetAnyPopupShow(false);
    // The next popup with a top bar then counts as a change and calls `CheckTopBar` again.
    askedForTopBar_ = false;
}

void PopupManager::ReopenLastPopup() {
    UIDebugLog::Log("ReopenLastPopup", LogType::PopupAndScreen);
    if (lastPopup_) lastPopup_->Show();
}

// The highest occupied layer wins, whatever the order in which the popups were shown.
Ref<BasePopup> PopupManager::GetCurrentPopup() const {
    for (const auto& layer : std::views::reverse(levels)) {
        if (layer.CurrentPopup) return layer.CurrentPopup;
    }
    return nullptr;
}

// 0 means either no popup or one on the lowest layer; `IsAnyPopupShowDirty` tells the two apart.
int PopupManager::GetCurrentLevel() const {
    const Ref<BasePopup> top = GetCurrentPopup();
    return top ? top->Level() : 0;
}

// The host is asked about the top bar only when the answer differs from the last one. The property
// is set before the event goes out, so subscribers read the new value. The event is published on
// each call, even if nothing changed.
void PopupManager::CheckAnyPopupShow() {
    if (std::exchange(askedForTopBar_, HasTopBar()) != HasTopBar()) Host().CheckTopBar();
    SetAnyPopupShow(IsAnyPopupShowDirty());
    SubjectController::PopupChanged().Publish(AnyPopupShow());
}

bool PopupManager::HasTopBar() const {
    const Ref<BasePopup> top = GetCurrentPopup();
    return top && top->hasTopBar;
}

bool PopupManager::IsNativePopupOnShow() const {
    return std::ranges::any_of(
        levels, [](const PopupManagerLevel& layer) { return layer.CurrentPopup && layer.CurrentPopup->nativeAds; });
}

void PopupManager::AddShowing(BasePopup& popup) {
    if (popup.IsShowing()) return;
    onShowingPopups_.emplace_back(popup);
    UIDebugLog::Log("opened " + popup.Describe(), LogType::Service);
    if (popup.pauseMusic) AudioManager().StopResumeMusic(true);
    LogCount();
}

// A second call for the same popup finds nothing to erase and does nothing. The popup is erased
// before the music is checked: if two popups pause the music, closing the first keeps it paused
// and closing the second resumes it.
void PopupManager::RemoveShowing(BasePopup& popup) {
    if (std::erase(onShowingPopups_, Ref(&popup)) == 0) return;
    UIDebugLog::Log("closed " + popup.Describe(), LogType::Service);
    if (popup.pauseMusic && !AnyPausesMusic(onShowingPopups_)) AudioManager().StopResumeMusic(false);
    LogCount();
}

void PopupManager::LogCount() const {
    UIDebugLog::Log(fmt::format("numbers of popup: {}", onShowingPopups_.size()), LogType::Service);
}

}  // namespace Orvik

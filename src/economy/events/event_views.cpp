/*
 * Three views work on the event record of a slot, which they share rather than copy. The widget
 * and the popup's list load the slot and then draw from its record. Taking a milestone marks it,
 * saves the record, shows the reward and publishes an event change, on which active widgets draw
 * themselves again. The announcement reads the slot without loading it, so it stays silent until
 * the slot has been filled.
 */
#include "economy/events/event_views.h"

#include "binding/kinds/string_text_binding.h"
#include "core/events/subject_controller.h"
#include "economy/countdowns/count_down_view.h"
#include "economy/rewards/show_reward_input.h"
#include "engine/ui/controls/button.h"
#include "game/flow/base_game_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/progress/integer_displays.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

using StaticDataController::EventRecord;
using StaticDataController::kNoEvent;

// The callback passes on only the key, so the record is read back from the slot afterwards.
EventRecord LoadSlot(int eventType) {
    BaseGameController& controller = BaseFrameworkView::BaseGameController();
    StaticDataController::LoadEventPlayerData(eventType, controller.Level(),
                                              [&](int key) { controller.OnLoadedEventDay(eventType, key); });
    return StaticDataController::EventIn(eventType);
}

// Callers decide whether the milestone may be taken; here only an index out of range is refused,
// by a throw.
void TakeMilestone(EventDayPlayerData& record, int index, const EarningRewardSetting& setting) {
    record.claimed.at(index) = true;
    // Saved before the reward is shown, so the mark does not depend on the reward screen being
    // finished.
    record.Save();

    const auto trade = std::make_shared<Trade>(Product::Free(), record.rewards.at(index), setting.earnFromLog);
    const auto input = std::make_shared<ShowRewardInput>(trade, setting.rewardTypeFlag, true);
    input->closeCurrentPopup = setting.closeCurrentPopupOnRewarded;
    BaseFrameworkView::ScreenRoot().ShowReward(input);
}

void ShowPoints(const Ref<ProgressIntArrayScript>& bar, const EventDayPlayerData& record) {
    if (!bar) return;
    bar->SetClaimed(record.claimed);
    bar->OnChanged(record.progress);
}

// The message names no slot, so widgets of both slots react to it.
void PostEventChanged() { SubjectController::CustomUpdatedEvent().Publish(CustomUpdateEvent::Event); }

}  // namespace

ENGINE_REGISTER(EventDayManager, GenericPopupEventDependency, PopupInformEventDependency);
ENGINE_REGISTER_METHODS(EventDayManager, LoadEvent, UpdateView, TakeReward);

// The widget

void EventDayManager::Register() {
    BaseActionScript::Register();
    eventBind.Init();
    progressStateBinding.Init();
    if (openButton) openButton->Clicked.Subscribe([this] { OpenPopup(); }).AddTo(*this);
    if (takeRewardButton) takeRewardButton->Clicked.Subscribe([this] { TakeReward(); }).AddTo(*this);
}

void EventDayManager::OnKernelLoaded() {
    // A disabled widget can skip these updates, because `OnEnable` loads the slot again.
    SubjectController::CustomUpdatedEvent()
        .Where([this](CustomUpdateEvent event) { return event == CustomUpdateEvent::Event && IsActiveAndEnabled(); })
        .Subscribe([this] { UpdateView(); })
        .AddTo(*this);
    LoadEvent();
}

void EventDayManager::OnEnable() {
    BaseActionScript::OnEnable();
    LoadEvent();
}

void EventDayManager::OnAppFocus(bool focused) {
    // The day may have changed while the game was in the background, which can end one event and
    // start another.
    if (focused) LoadEvent();
}

void EventDayManager::DoAction() {
    BaseActionScript::DoAction();
    UpdateView();
}

void EventDayManager::OpenPopup() {
    if (Data()) IsPresent(ScreenRoot().popupManager->ShowPopup("PopupEvent"), "there is no PopupEvent");
}

void EventDayManager::LoadEvent() {
    // Enabling or focus can come before the kernel is loaded; `OnKernelLoaded` then makes the
    // first load.
    if (!IsKernelLoaded()) return;
    const EventRecord record = LoadSlot(eventType);
    eventBind.Set(record ? record->eventKey : kNoEvent);
    // The targets are set before `UpdateView` pushes the points that are measured against them.
    if (record && arrayProgressBar) arrayProgressBar->SetTargets(record->Targets());
    if (bindEventName) record ? bindEventName->OnChanged(record->eventName) : bindEventName->SetDefaultText();
    UpdateView();
}

void EventDayManager::UpdateView() {
    const EventRecord record = Data();
    if (!record) return;

    const EventMilestone milestone = record->GetCurrentTargetIndex();
    currentState = milestone.state;
    progressStateBinding.Set(static_cast<int>(currentState));
    if (countDownView) countDownView->StartCountDown(record->EndTime());
    ShowPoints(arrayProgressBar, *record);
    // The index is -1 for an event without rewards. After the last milestone is taken, its reward
    // stays on view.
    if (currentRewardView && milestone.index >= 0) currentRewardView->SetData(record->rewards[milestone.index]);
}

void EventDayManager::TakeReward() {
    const EventRecord record = Data();
    if (!record) return;

    const EventMilestone milestone = record->GetCurrentTargetIndex();
    // One press takes one milestone: with 10 and 20 needed and 25 collected, the first press takes
    // the first and the redraw then offers the second.
    if (milestone.state == ProgressState::Ready) TakeMilestone(*record, milestone.index, earningSetting);
    UpdateView();
    PostEventChanged();
}

// The popup's list

void GenericPopupEventDependency::Register() {
    rewards.Init();
    if (rewards.GetContainer(0) && !rewards.prefabs.empty()) rewards.ViewFirst(0);
    LoadDataAndRegisterView();
}

void GenericPopupEventDependency::OnShow() {
    LoadDataAndRegisterView();
    // `std::max` lets no key below that of an empty slot through.
    OrvikExtensions::OnChanged(bindEvent, shown_ ? std::max(shown_->eventKey, kNoEvent) : kNoEvent);
}

void GenericPopupEventDependency::LoadDataAndRegisterView() {
    // Set together with the rows, so `TakeReward` can tell by comparing pointers whether they
    // still belong to the slot's record.
    const EventRecord record = shown_ = LoadSlot(eventType);
    // Comes before the test for a record, so an empty slot does not keep the rows of the last
    // event.
    rewards.ReturnAll();
    if (!record) return;

    if (claimProgressBar) claimProgressBar->SetTarget(Count(record->rewards));
    RentRows(record->rewards);
    if (arrayProgressBar) arrayProgressBar->SetTargets(record->Targets());
    UpdateProgress();
    if (countDownView) countDownView->StartCountDown(record->EndTime());
    if (lastReward && !record->rewards.empty()) lastReward->SetData(record->rewards.back());
    if (eventName) eventName->OnChanged(record->eventName);
    // Each rented row was made the last sibling, so the bar is moved only now to stay behind them.
    if (claimProgressBar) claimProgressBar->GetNode().SetAsLastSibling();
}

void GenericPopupEventDependency::RentRows(const std::vector<Product>& products) {
    if (rewards.prefabs.empty()) return Log::Error("the event's rows have no template");
    for (int i = 0; i < Count(products); ++i) {
        const Ref<RewardViewExtended> row = rewards.Rent(0);
        // A pooled row can come back at its old place among its siblings; moving it to the end
        // keeps the rows in milestone order.
        row->GetNode().SetAsLastSibling();
        row->SetIndex(i);
        row->SetData(products[i]);
        // The subscription ends when the row returns to the pool. Otherwise a reused row would
        // also take the reward of the index it had before.
        if (row->button)
            row->button->Clicked.Subscribe([this, i] { TakeReward(i); }).AddTo(row->UntilReturned()).AddTo(*this);
    }
}

void GenericPopupEventDependency::UpdateProgress() {
    const EventRecord record = shown_;
    if (!record) return;

    const auto [current, state] = record->GetCurrentTargetIndex();
    OrvikExtensions::OnChanged(focusScript, current);
    if (claimProgressBar) claimProgressBar->OnChanged(current);
    ShowPoints(arrayProgressBar, *record);
    if (currentReward && current >= 0) currentReward->SetData(record->rewards[current]);
    for (const Ref<RewardViewExtended>& row : rewards.GetActives()) {
        row->SetClaimed(record->claimed.at(row->Index()));
        // When milestone 2 is `Ready`, rows 0 to 2 are ready; while it is `InProgress`, only rows
        // 0 and 1 are.
        row->SetReady(row->Index() < current || (row->Index() == current && state == ProgressState::Ready));
    }
}

void GenericPopupEventDependency::TakeReward(int i) {
    // The slot has moved on under the open popup, so the row that was pressed belongs to an event that is over.
    if (shown_ != Data()) return OnShow();

    const EventRecord record = shown_;
    // A second press on the same row finds its mark set and takes nothing.
    if (record && HasIndex(record->claimed, i) && !record->claimed[i]) TakeMilestone(*record, i, earningSetting);
    UpdateProgress();
    PostEventChanged();
}

// The announcement

bool PopupInformEventDependency::ReadyToShow() {
    const EventRecord record = Data();
    if (!record || record->inform || std::ranges::find(eventChecks, record->eventKey) == eventChecks.end())
        return false;

    // `OnShow` is empty, so the content has to be in place before the popup opens.
    Set(record->eventKey);
    // Asking uses up the announcement: the mark is set and saved here, and the next call for this
    // record returns false.
    record->inform = true;
    record->Save();
    return true;
}

void PopupInformEventDependency::Set(int navigateEnum) {
    OrvikExtensions::OnChanged(enumBinds, navigateEnum);
    for (const IntBoolGameObject& entry : setActives) {
        // The inequality acts as an exclusive or. An entry for key 3 with `value2` set is hidden
        // for key 3 (true != true) and shown for key 4 (false != true).
        if (IsPresent(entry.value3)) entry.value3->SetActive((entry.value == navigateEnum) != entry.value2);
    }
}

}  // namespace Orvik

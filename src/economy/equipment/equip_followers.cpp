/*
 * Keeps views in step with the player's equipment. One class pushes the equipped item of one kind
 * to bindings and actions. The other joins the page number and the selection in that page's list
 * into a pair, then syncs `currentEquip` to the matching row. `Setup` has to run first, since it
 * links the two properties that the updates read.
 */
#include "economy/equipment/equip_followers.h"

#include "core/events/subject_controller.h"
#include "core/logging/ui_debug_log.h"
#include "core/saves/reactive_player_data.h"
#include "economy/equipment/unlock_equip_manager_dependency.h"

namespace Orvik {

ENGINE_REGISTER(UnLockEquipDataUpdater, PaginateUnlockEquipHandler);

void UnLockEquipDataUpdater::OnKernelLoaded() {
    // Pushed once up front, so that the views are right before the first update arrives.
    Push();
    const auto follow = [this](const EquipDataUpdate& update) {
        if (update.key == unlockEquipDataEnum && update.updateType != EquipDataUpdateType::Undefined) Push();
    };
    SubjectController::OnEquipDataUpdate().Subscribe(follow).AddTo(*this);
}

void UnLockEquipDataUpdater::Push() {
    const int item = PlayerData().equipData.at(unlockEquipDataEnum).GetSwitchValue(defaultValue);
    OrvikExtensions::OnChanged(scripts, item);
    BaseActionScriptListExtensions::StartAction(scriptIndex, item);
}

void PaginateUnlockEquipHandler::Setup(Reactive<int>& property) {
    const ReactiveArrayInt* shared = IsPresent(retriever) ? retriever->Property() : nullptr;
    const ReactiveArrayInt unshared;
    arrayInt_.Link(shared ? *shared : unshared);
    pageIndexProperty_.Link(property);

    // Both links are made by now, as `OnUpdated` needs them even if a subscription calls back at
    // once.
    property.Subscribe([this](int page) { OnUpdated(page, true); }).AddTo(*this);
    for (int i = 0; i < Count(equips); ++i) {
        if (equips[i]) equips[i]->currentSelectIndex.Subscribe([this, i] { OnUpdated(i, false); }).AddTo(*this);
    }
    const auto log = [](const std::optional<ArrayInt>& value) {
        if (value) UIDebugLog::Log(value->toString(), LogType::Service);
    };
    arrayInt_->Subscribe(log).AddTo(*this);
    SubjectController::OnEquipDataUpdate().Subscribe([this] { UpdateCurrentView(); }).AddTo(*this);
}

void PaginateUnlockEquipHandler::OnUpdated(int index, bool force) {
    const int page = pageIndexProperty_->Value();
    // A selection made in list 2 while page 0 is shown is dropped here.
    if (!force && index != page) return;

    const bool hasList = HasIndex(equips, index) && equips[index] && ListOn(page);
    // Page 1 with item 4 selected gives [1, 4]. Without a list the value is cleared, and
    // `UpdateCurrentView` then leaves the row as it was.
    arrayInt_->Set(hasList ? std::optional(ArrayInt({page, ListOn(page)->currentSelectIndex.Value()})) : std::nullopt);
    UpdateCurrentView();
}

void PaginateUnlockEquipHandler::UpdateCurrentView() {
    if (!currentEquip || !arrayInt_ || !arrayInt_->Value() || arrayInt_->Value()->values.empty()) return;
    const Ref<UnlockEquipManagerDependency> list = ListOn(arrayInt_->Value()->values.front());
    if (!list) return;
    // The pager loads before its screen is first shown, when the rows would still be blank.
    list->CheckInitialize();
    if (const Ref<UnlockEquipItem> row = list->GetCurrentEquip()) row->SyncTo(*currentEquip);
}

Ref<UnlockEquipManagerDependency> PaginateUnlockEquipHandler::ListOn(int page) const {
    // With 3 lists, page 7 gives the last and page -1 the first, which is why `OnUpdated` also
    // checks the index itself.
    return equips.empty() ? nullptr : equips[Clamp(page, 0, Count(equips) - 1)];
}

}  // namespace Orvik

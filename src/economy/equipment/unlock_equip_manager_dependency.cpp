/*
 * Lists the items of one equipment kind and combines the player's record, the unlock rules and the
 * selection into the flags that a row shows. A tap selects the row, equips it if it is unlocked
 * and draws it again. Equipping changes the player's record and publishes an update, which this
 * class also receives itself, so choices made here and elsewhere end in the same refresh of the
 * rows.
 */
#include "economy/equipment/unlock_equip_manager_dependency.h"

#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "economy/builder/builder_root.h"
#include "economy/equipment/equip_handlers.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(UnlockEquipManagerDependency);

PlayerDataEquipData& UnlockEquipManagerDependency::Equipment() const {
    return PlayerData().equipData.at(unlockEquipDataEnum);
}

void UnlockEquipManagerDependency::Register() {
    // A `Switch` kind with nothing equipped starts with item 0 both available and worn; the other
    // types may stay empty.
    if (PlayerDataEquipData& equipment = Equipment(); equipType == EquipType::Switch && equipment.equipped.empty()) {
        equipment.equipped.push_back(0);
        equipment.availables.push_back(0);
    }
    SubjectController::OnEquipDataUpdate()
        .Subscribe([this](const EquipDataUpdate& update) { OnEquipmentChanged(update); })
        .AddTo(*this);
    if (!overrideRules.empty()) ChooseTemplates();
}

// Turns overrides by kind of rule into overrides by item. If items 0 and 2 have kind A and the
// override is (A, 2), the list gets (0, 2) and (2, 2), and item 1 gets no entry.
void UnlockEquipManagerDependency::ChooseTemplates() {
    if (!IsPresent(scrollRect, "scrollRect null")) return;
    BaseReactiveScrollRect::Rules rules;
    for (int i = 0; i < Count(unlockConditions); ++i) {
        for (const IntInt& rule : overrideRules) {
            const bool applies = rule.value == static_cast<int>(unlockConditions[i].condition);
            if (applies && rule.value2 > 0) rules.emplace_back(i, rule.value2);
        }
    }
    scrollRect->OverrideRules(std::move(rules));
}

void UnlockEquipManagerDependency::Initialize() {
    BaseScreenDependency::Initialize();
    if (!IsPresent(scrollRect, "scrollRect null")) return;
    scrollRect->CheckRegister();
    scrollRect->OnItemClick([this](UnlockEquipItem& row) { HandlerClick(row); }).AddTo(*this);
    scrollRect->OnItemRent([this](UnlockEquipItem& row) { HandlerItemChanged(row); }).AddTo(*this);
    RefreshRows();
    currentSelectIndex.Set(Equipment().GetCurrent());
}

void UnlockEquipManagerDependency::OnShow() {
    CheckInitialize();
    RefreshRows();
}

void UnlockEquipManagerDependency::RefreshRows() {
    if (scrollRect) scrollRect->InvokeItemRentAll();
}

void UnlockEquipManagerDependency::HandlerItemChanged(UnlockEquipItem& row) const {
    const int index = row.Index();
    UnlockEquipState state = GetUnlockState(row);
    // `GetUnlockState` is virtual, so the flag is added here even if an override leaves it out;
    // setting it twice changes nothing.
    if (Equipment().CheckEquipped(index)) state = state | UnlockEquipState::Equipped;
    // The flags add up: an equipped and selected item has 2 + 4 + 8 = 14, a locked one that is
    // selected 1 + 8 = 9.
    if (index == currentSelectIndex.Value()) state = state | UnlockEquipState::Current;
    row.SetState(static_cast<int>(state));
    // `at` throws for a row without a rule, so the list must not have more rows than
    // `unlockConditions` has entries.
    row.SetCondition(unlockConditions.at(index), unlockEquipDataEnum);
}

// What the player owns comes before the rules: an equipped or available item stays unlocked even
// if its rule is not met. Otherwise one of the two rules is enough.
UnlockEquipState UnlockEquipManagerDependency::GetUnlockState(const UnlockEquipItem& item) const {
    using enum UnlockEquipState;
    const int index = item.Index();
    if (Equipment().CheckEquipped(index)) return Unlocked | Equipped;

    const auto isMet = [&](const std::vector<ProductUnlock>& rules) {
        // The index test lets `extraConditions` be shorter than the list; a missing rule counts as
        // not met.
        return HasIndex(rules, index) && HasFlag(GetUnlockState(rules[index], index), Unlocked);
    };
    return Equipment().CheckAvailable(index) || isMet(unlockConditions) || isMet(extraConditions) ? Unlocked : Locked;
}

// Judges a rule alone, without looking at what the player owns. A `Shopping` rule ends in the
// default case, so such an item opens only through the ownership tests of the other overload or
// through its second rule.
UnlockEquipState UnlockEquipManagerDependency::GetUnlockState(const ProductUnlock& condition, int index) const {
    using enum UnlockEquipState;
    switch (condition.condition) {
        case UnlockEquipConditionEnum::GameControllerCalculate:
            return static_cast<UnlockEquipState>(
                BaseGameController().GetUnlockEquipUnlockState(unlockEquipDataEnum, index));
        case UnlockEquipConditionEnum::FinishLevel:
            // Reaching the amount is enough: for 10, a maximum of 9 is locked and 10 is unlocked.
            return PlayerData().levelProgress.Max() < condition.amount ? Locked : Unlocked;
        case UnlockEquipConditionEnum::AlwaysUnlocked: return Unlocked;
        case UnlockEquipConditionEnum::BuilderFinish: {
            const Ref<BuilderRoot> builder = BaseGameController().BuilderRoot();
            return IsPresent(builder, "builder root null") ? builder->IsFinish(condition.index) : Locked;
        }
        default: return Locked;
    }
}

// Searches the active rows only, so an item without one gives null.
Ref<UnlockEquipItem> UnlockEquipManagerDependency::RowOf(int index) const {
    if (!scrollRect) return nullptr;
    for (const Ref<UnlockEquipItem>& row : scrollRect->ActiveItems()) {
        if (row->Index() == index) return row;
    }
    return nullptr;
}

Ref<UnlockEquipItem> UnlockEquipManagerDependency::GetCurrentEquip() {
    const int selected = currentSelectIndex.Value();
    // The row is looked up again afterwards, since scrolling can give the item a row that it
    // lacked before.
    if (scrollRect && !RowOf(selected)) scrollRect->IndicateIndex(selected);
    return RowOf(selected);
}

void UnlockEquipManagerDependency::HandlerClick(UnlockEquipItem& row) {
    Select(row.Index());
    // `State` is what the row last showed; the rules are not worked out again for the tap.
    if (HasFlag(selectType, SelectType::Equip) && HasFlag(row.State(), UnlockEquipState::Unlocked)) Equip(row);
    // Needed even when nothing was equipped, so that a locked row that was tapped shows the
    // selection.
    HandlerItemChanged(row);
}

void UnlockEquipManagerDependency::Select(int index) {
    // Not `GetCurrentEquip`: scrolling back to the old selection would hand the tapped row to another item.
    const Ref<UnlockEquipItem> previous = RowOf(currentSelectIndex.Value());
    if (HasFlag(selectType, SelectType::SetCurrent)) currentSelectIndex.Set(index);
    // Has to follow the change of the index, or the old row would be drawn with its `Current` flag
    // still on.
    if (previous) HandlerItemChanged(*previous);
}

void UnlockEquipManagerDependency::Equip(UnlockEquipItem& row) {
    const int index = row.Index();
    switch (equipType) {
        case EquipType::Custom:
            // The handler takes over entirely: no change to the record and no update follow it
            // here.
            if (IsPresent(baseEquipHandlerScript)) baseEquipHandlerScript->Handler(row, unlockEquipDataEnum);
            return;
        case EquipType::MultipleEquipped: Equipment().ToggleEquipped(index); break;
        case EquipType::Switch: Equipment().Switch(index); break;
        default: throw std::out_of_range("equipType");
    }
    // The type is `Switch` for a toggle too, so `OnEquipmentChanged` treats both alike and selects
    // the item.
    SubjectController::OnEquipDataUpdate().Publish({unlockEquipDataEnum, index, EquipDataUpdateType::Switch});
}

void UnlockEquipManagerDependency::OnEquipmentChanged(const EquipDataUpdate& update) {
    // Updates for other kinds of equipment arrive through the same subject.
    if (update.key != unlockEquipDataEnum) return;
    // A choice made elsewhere only moves the selection: equipping it again would undo a toggle, or buy twice.
    if (update.updateType == EquipDataUpdateType::Switch && RowOf(update.index)) Select(update.index);
    RefreshRows();
}

}  // namespace Orvik

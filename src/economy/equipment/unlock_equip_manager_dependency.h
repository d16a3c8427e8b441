#pragma once

#include "economy/equipment/unlock_equip_item.h"
#include "ui/screens/screen_dependency.h"

namespace Orvik {

class BaseEquipHandlerScript;
struct EquipDataUpdate;
struct PlayerDataEquipData;

/// What a tap on a row does.
ENGINE_ENUM(SelectType, None = 0, SetCurrent = 1, Equip = 2);
ENGINE_FLAGS(SelectType);

ENGINE_ENUM(EquipType, Switch, MultipleEquipped, Custom);

/// The part of a screen that lists every item of one kind of equipment, to be selected, bought and put on.
class UnlockEquipManagerDependency : public BaseScreenDependency {
public:
    SelectType selectType = SelectType::SetCurrent | SelectType::Equip;
    /// The kind.
    int unlockEquipDataEnum = 0;
    Ref<ScrollRectUnlockEquipInfinitive> scrollRect;
    EquipType equipType = EquipType::Switch;
    Ref<BaseEquipHandlerScript> baseEquipHandlerScript;
    /// One for each item.
    std::vector<ProductUnlock> unlockConditions;
    /// A second way to unlock each of the first items.
    std::vector<ProductUnlock> extraConditions;
    /// (kind of rule, the list's template for the rows that have it)
    std::vector<IntInt> overrideRules;
    Reactive<int> currentSelectIndex;

    int UnlockEquipDataEnum() const { return unlockEquipDataEnum; }
    const std::vector<ProductUnlock>& Conditions() const { return unlockConditions; }
    Reactive<int>& CurrentSelectIndex() { return currentSelectIndex; }

    void OnShow() override;
    virtual UnlockEquipState GetUnlockState(const UnlockEquipItem& item) const;
    UnlockEquipState GetUnlockState(const ProductUnlock& condition, int index) const;
    /// The row of the selected item, which is scrolled into view if need be.
    Ref<UnlockEquipItem> GetCurrentEquip();
    void HandlerItemChanged(UnlockEquipItem& row) const;
    void HandlerClick(UnlockEquipItem& row);

protected:
    void Register() override;
    void Initialize() override;

private:
    PlayerDataEquipData& Equipment() const;
    Ref<UnlockEquipItem> RowOf(int index) const;
    void ChooseTemplates();
    void RefreshRows();
    void Select(int index);
    void Equip(UnlockEquipItem& row);
    void OnEquipmentChanged(const EquipDataUpdate& update);

    ENGINE_TYPE(UnlockEquipManagerDependency, BaseScreenDependency,
                (selectType, unlockEquipDataEnum, scrollRect, equipType, baseEquipHandlerScript, unlockConditions,
                 extraConditions, overrideRules, currentSelectIndex))
};

}  // namespace Orvik

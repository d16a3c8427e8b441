#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/core/index_binding_script.h"
#include "binding/sources/array_property_source.h"

/// Views that keep step with the player's equipment.

namespace Orvik {

class UnlockEquipItem;
class UnlockEquipManagerDependency;

/// Pushes the equipped item of one kind.
class UnLockEquipDataUpdater : public BaseFrameworkView {
public:
    int unlockEquipDataEnum = 0;
    /// While nothing is equipped.
    int defaultValue = 0;
    IndexBindings scripts;
    ActionScripts scriptIndex;

protected:
    void OnKernelLoaded() override;

private:
    void Push();

    ENGINE_TYPE(UnLockEquipDataUpdater, BaseFrameworkView, (unlockEquipDataEnum, defaultValue, scripts, scriptIndex))
};

/// Mirrors the selected item of whichever list a `Paginator` shows.
class PaginateUnlockEquipHandler : public BaseFrameworkView {
public:
    /// Its value becomes [page, selected item], and nothing on a page without a list.
    Ref<BaseArrayIntPropertySourceRetriever> retriever;
    /// By page.
    std::vector<Ref<UnlockEquipManagerDependency>> equips;
    /// A row outside the lists.
    Ref<UnlockEquipItem> currentEquip;

    void Setup(Reactive<int>& property);
    /// Without `force`, only when `index` is the page shown.
    void OnUpdated(int index, bool force);
    void UpdateCurrentView();

private:
    Ref<UnlockEquipManagerDependency> ListOn(int page) const;

    PropertyLink<std::optional<ArrayInt>> arrayInt_;
    PropertyLink<int> pageIndexProperty_;

    ENGINE_TYPE(PaginateUnlockEquipHandler, BaseFrameworkView, (retriever, equips, currentEquip))
};

}  // namespace Orvik

#pragma once

#include "binding/core/index_binding_script.h"
#include "ui/screens/screen_dependency.h"

namespace Orvik {

class IntValueRetrieverBase;
class ScrollRectUnlockEquipInfinitive;
class UnlockEquipItem;

struct ListShopItemKey {
    std::vector<int> keys;

    ENGINE_RECORD(ListShopItemKey, (keys))
};

/// Lists one tab of shop items whenever its screen or popup shows. A tab that it does not have closes the popups.
class DependencyMiniShop : public BaseScreenDependency {
public:
    /// Which tab; without it, the session's custom property `sessionKey.value` if `sessionKey.value2` is on.
    Ref<IntValueRetrieverBase> retriever;
    IntBool sessionKey;
    std::vector<ListShopItemKey> tabs;
    Ref<ScrollRectUnlockEquipInfinitive> scrollRect;
    /// Given the tab.
    IndexBindings indexBindings;

    void OnShow() override;

private:
    void ShowTab(int tab);
    void FillRow(UnlockEquipItem& row) const;

    int tab_ = 0;
    bool followsList_ = false;

    ENGINE_TYPE(DependencyMiniShop, BaseScreenDependency, (retriever, sessionKey, tabs, scrollRect, indexBindings))
};

}  // namespace Orvik

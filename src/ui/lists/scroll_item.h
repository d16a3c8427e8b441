#pragma once

#include "binding/core/index_binding_script.h"
#include "core/pools/pool_item.h"

namespace Engine {
class Button;
}

namespace Orvik {

class IReactiveScrollRect {
public:
    /// Where that item sits inside the content.
    virtual Vec2 GetItemAnchorPos(int index) const = 0;

protected:
    ~IReactiveScrollRect() = default;
};

/// A view that a list reuses for whichever item scrolls into its window.
class RxScrollItemBase : public PoolItem {
public:
    /// A click on any of them is reported to the list.
    std::vector<Ref<Button>> buttons;
    Reactive<int> index;
    IndexBindings indexBindings;
    IndexBindings stateBindings;
    int state = 0;

    int Index() const override { return index.Value(); }
    virtual void SetState(int value);
    virtual void SetIndex(int i);
    virtual void OnValueChanged();

    /// False when the view already has a list.
    bool Setup(Ref<IReactiveScrollRect> list);
    void UpdatePos();

    int PoolIndex() const { return poolIndex_; }
    void SetPoolIndex(int i) { poolIndex_ = i; }
    Node& RectTransform() const { return GetNode(); }
    const std::vector<Ref<Button>>& Buttons() const { return buttons; }

protected:
    /// An override calls it.
    void Register() override;

private:
    void Refresh();

    Ref<IReactiveScrollRect> parent_;
    int poolIndex_ = 0;

    ENGINE_TYPE(RxScrollItemBase, PoolItem, (buttons, index, indexBindings, stateBindings, state))
};

/// Its user chooses the number that it shows; `index` only places it.
class RxScrollItemGeneric : public RxScrollItemBase {
public:
    int storedIndex = 0;

    int Index() const override { return storedIndex; }

    ENGINE_TYPE(RxScrollItemGeneric, RxScrollItemBase, (storedIndex))
};

/// A marker without behaviour.
class RxScrollItemIndicate : public BaseFrameworkView {
    ENGINE_TYPE(RxScrollItemIndicate, BaseFrameworkView, ())
};

}  // namespace Orvik

#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "binding/indexes/compare_bindings.h"
#include "binding/triggers/index_active.h"
#include "engine/render/sprite.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

/// Integer bindings that choose what is shown, or where the value goes next.

namespace Orvik {

/// Shows as many nodes as the value says, like the stars of a rating.
class IndexBindingRemapActive : public IndexBindingScript {
public:
    std::vector<Ref<Node>> corresponds;
    /// How many come before the first.
    int remapAdd = 0;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingRemapActive, IndexBindingScript, (corresponds, remapAdd))
};

struct ActiveListItem {
    Ref<Node> target;
    std::vector<Ref<Node>> targets;
    int activeValue = 0;
    bool reverse = false;

    ENGINE_RECORD(ActiveListItem, (target, targets, activeValue, reverse))
};

class IndexBindingSetActiveList : public IndexBindingScript {
public:
    std::vector<ActiveListItem> items;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingSetActiveList, IndexBindingScript, (items))
};

/// Shows its own node for one value.
class IndexBindingSimpleSetActive : public IndexBindingScriptBase {
public:
    bool reverse = false;
    int activeValue = 0;

    void OnChanged(int value) override { GetNode().SetActive((value == activeValue) != reverse); }

    ENGINE_TYPE(IndexBindingSimpleSetActive, IndexBindingScriptBase, (reverse, activeValue))
};

class IndexBindingListActiveToggle : public IndexBindingScript {
public:
    std::vector<IndexActiveToggle> items;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingListActiveToggle, IndexBindingScript, (items))
};

/// Hides or greys a button by the flags of the value.
class IndexBindingButtonState : public IndexBindingScript {
public:
    Ref<Button> btn;
    int inactiveFlag = 0;
    int disableFlag = 0;
    /// On while the value has one of `disableFlag`.
    Toggles toggleOthers;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingButtonState, IndexBindingScript, (btn, inactiveFlag, disableFlag, toggleOthers))
};

/// Shows whether the value, after `math`, is below, at or above a number.
class IndexBindingIndicate : public IndexBindingScript {
public:
    /// `None`, `Ceil` and `Floor` turn every value into -1.
    MathOperator math = MathOperator::None;
    int mathValue = 0;
    int compareValue = 0;
    Ref<Image> target;
    Sprite onEqual;
    Sprite onSmaller;
    Sprite onGreater;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override;
    bool IsNoComponent() const override { return !target; }

    ENGINE_TYPE(IndexBindingIndicate, IndexBindingScript,
                (math, mathValue, compareValue, target, onEqual, onSmaller, onGreater))
};

/// Sends values below a threshold one way, and the remainder of the others another.
class IndexBindingScriptMode : public IndexBindingScript {
public:
    int threshold = 1'000'000;
    IndexBindings otherMod;
    IndexBindings otherDivide;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingScriptMode, IndexBindingScript, (threshold, otherMod, otherDivide))
};

/// Says which indexes something applies to.
class IndexBindRules : public Component {
public:
    std::vector<int> indexList;
    std::vector<int> exceptList;

    bool Valid(int inputIndex) const;

    ENGINE_TYPE(IndexBindRules, Component, (indexList, exceptList))
};

}  // namespace Orvik

#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "economy/products/quantity.h"
#include "game/flow/enums/built_in_enum_type.h"

namespace Orvik {

/// Switches things on for one key of a game's enumeration, or for any of a few.
class IndexBindingBuiltInEnumType : public IndexBindingScript {
public:
    BuiltInEnumType enumType = BuiltInEnumType::NONE;
    int key = 0;
    /// The last value pushed.
    int current = 0;
    std::vector<int> othersKey;
    Toggles onValid;
    bool setActiveThis = true;
    std::vector<Ref<Node>> actives;
    std::vector<Ref<Node>> activesReverse;
    bool reverse = false;
    bool log = false;

    void OnChanged(int index) override;
    void OnValueChanged(int computedValue) override;
    /// Pushes the key for a positive value, and otherwise one that misses it.
    void Test(int value) { OnChanged(value > 0 ? key : key - 1); }

    ENGINE_TYPE(IndexBindingBuiltInEnumType, IndexBindingScript,
                (enumType, key, current, othersKey, onValid, setActiveThis, actives, activesReverse, reverse, log))
};

/// Passes on the first position of the value in `remaps`, or else `defaultValue`.
class IndexBindingBuiltInEnumTypeRemap : public IndexBindingScript {
public:
    BuiltInEnumType enumType = BuiltInEnumType::NONE;
    int key = 0;
    std::vector<int> remaps;
    std::vector<Ref<IndexBindingScript>> remapBindings;
    int defaultValue = 0;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingBuiltInEnumTypeRemap, IndexBindingScript,
                (enumType, key, remaps, remapBindings, defaultValue))
};

struct BuiltInList {
    BuiltInEnumType type = BuiltInEnumType::NONE;
    std::vector<int> keys;

    ENGINE_RECORD(BuiltInList, (type, keys))
};

/// Passes on every position of the value among its keys.
class IndexBindingBuiltInEnumRemap : public IndexBindingScript {
public:
    BuiltInList builtInList;
    IndexBindings remaps;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingBuiltInEnumRemap, IndexBindingScript, (builtInList, remaps))
};

/// Passes on the first position of the raw value among its product kinds, if it has one.
class IndexBindingQuantityRemap : public IndexBindingScript {
public:
    std::vector<Quantity> quantities;
    std::vector<Ref<IndexBindingScript>> remapInvoke;

    void OnChanged(int index) override;

private:
    int remapDepth_ = 0;

    ENGINE_TYPE(IndexBindingQuantityRemap, IndexBindingScript, (quantities, remapInvoke))
};

}  // namespace Orvik

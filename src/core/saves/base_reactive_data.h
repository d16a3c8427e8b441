#pragma once

#include "core/saves/serializable_dictionary.h"
#include "foundation/records/reactive_properties.h"

namespace Orvik {

/// What the five records of progress share: slots whose meaning the game chooses, and look-up by name for bindings.
class BaseReactiveData : public Reflected {
public:
    std::vector<Reactive<int>> customPropertyList;
    std::vector<ArrayIntReactiveProperty> customArrayIntProperty;

    virtual int CustomListSize() const { return 10; }
    virtual int CustomListSize2() const { return 5; }

    /// In place, so that whoever watches a value goes on watching it.
    virtual void Clear();
    /// Each makes its list when that is missing, and pads one that is too short.
    virtual void InitCustomPropertyList();
    virtual void InitCustomArrayIntPropertyList();
    virtual void NewCustomPropertyList();
    virtual void NewCustomArrayIntPropertyList();

    /// Both raise `std::out_of_range` for a key without a slot.
    Reactive<int>& GetCustomProperty(int key) { return customPropertyList.at(key); }
    ArrayIntReactiveProperty& GetCustomArrayIntProperty(int key) { return customArrayIntProperty.at(key); }

    /// Null when the record has no such field, or it holds something else.
    Reactive<int>* GetPropertyByName(std::string_view name);
    Reactive<float>* GetFloatPropertyByName(std::string_view name);

    ENGINE_TYPE(BaseReactiveData, Reflected, (customPropertyList, customArrayIntProperty))
};

/// A record that has a file.
class BaseLoadReactiveData : public BaseReactiveData {
public:
    /// While set no record is written. The test tools set it before they delete the files.
    static bool IgnoreSave();
    static void SetIgnoreSave(bool ignore);

    /// Completes a record that is new, or was read from an older or damaged file.
    virtual void Validate();

    ENGINE_TYPE(BaseLoadReactiveData, BaseReactiveData, ())
};

}  // namespace Orvik

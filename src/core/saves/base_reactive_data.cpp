/*
 * Keeps the two lists of custom slots at their required length, resets them, and holds the switch
 * that tells records not to save. `Validate` and `Clear` both use the `Init` methods, which fill
 * an empty list through the virtual `New` methods, so an override can supply its own starting
 * values.
 */
#include "core/saves/base_reactive_data.h"

namespace Orvik {

ENGINE_REGISTER(BaseReactiveData, BaseLoadReactiveData);

namespace {

struct SaveSwitch {
    bool ignoreSave = false;
};

}  // namespace

// A list that already has slots is zeroed, not made anew, so the `New` methods run only for an
// empty one.
void BaseReactiveData::Clear() {
    for (Reactive<int>& property : customPropertyList) property.Set(0);
    for (ArrayIntReactiveProperty& property : customArrayIntProperty) property.Set(std::nullopt);
    InitCustomPropertyList();
    InitCustomArrayIntPropertyList();
}

void BaseReactiveData::InitCustomPropertyList() {
    if (customPropertyList.empty()) NewCustomPropertyList();
    // Only ever lengthens: with a size of 10, a list of 7 keeps its values and gains 3 slots, and
    // one of 12 stays as it is.
    if (Count(customPropertyList) < CustomListSize()) customPropertyList.resize(CustomListSize());
}

void BaseReactiveData::InitCustomArrayIntPropertyList() {
    if (customArrayIntProperty.empty()) NewCustomArrayIntPropertyList();
    if (Count(customArrayIntProperty) < CustomListSize2()) customArrayIntProperty.resize(CustomListSize2());
}

void BaseReactiveData::NewCustomPropertyList() { customPropertyList = std::vector<Reactive<int>>(CustomListSize()); }

void BaseReactiveData::NewCustomArrayIntPropertyList() {
    customArrayIntProperty = std::vector<ArrayIntReactiveProperty>(CustomListSize2());
}

Reactive<int>* BaseReactiveData::GetPropertyByName(std::string_view name) {
    return ValueOf(*this).Field(name).As<Reactive<int>>();
}

Reactive<float>* BaseReactiveData::GetFloatPropertyByName(std::string_view name) {
    return ValueOf(*this).Field(name).As<Reactive<float>>();
}

bool BaseLoadReactiveData::IgnoreSave() { return PerRun<SaveSwitch>().ignoreSave; }

void BaseLoadReactiveData::SetIgnoreSave(bool ignore) { PerRun<SaveSwitch>().ignoreSave = ignore; }

void BaseLoadReactiveData::Validate() {
    InitCustomPropertyList();
    InitCustomArrayIntPropertyList();
}

}  // namespace Orvik

#pragma once

#include "binding/sources/property_models.h"

/// Components that bind several values at once.

namespace Orvik {

class IndexPropertySourceRetrieverMultiple : public BaseFrameworkView, public PropertyBindSchedule {
public:
    std::vector<IndexPropertySourceRetrieverModel> models;
    bool testLog = false;

protected:
    void Register() override;
    void OnEnable() override;
    void OnKernelLoaded() override;

private:
    void Refresh();

    ENGINE_TYPE(IndexPropertySourceRetrieverMultiple, BaseFrameworkView,
                (models, bind, gameMainEvents, bindInUniversalEvents, testLog))
};

struct IndexSourceBindingItem {
    std::string propertyName;
    IndexBindings bindings;
    PropertyChangeScripts changeScripts;
    Toggles toggleBindings;

    ENGINE_RECORD(IndexSourceBindingItem, (propertyName, bindings, changeScripts, toggleBindings))
};

/// Binds members of one object by their names, once the host has loaded. A missing one is logged and skipped.
class IndexPropertySourceRetrieverMultipleLegacy : public BaseFrameworkView {
public:
    ENGINE_NESTED_ENUM(DataEnumByName, GameController, RootView, View, PlayerDataByName, DailyDataByName,
                       WeeklyDataByName, SessionDataByName, WaveDataByName);

    DataEnumByName dataEnum = DataEnumByName::GameController;
    Ref<Component> view;
    std::vector<IndexSourceBindingItem> bindings;

protected:
    void OnKernelLoaded() override;

private:
    void Bind(const IndexSourceBindingItem& item);

    ENGINE_TYPE(IndexPropertySourceRetrieverMultipleLegacy, BaseFrameworkView, (dataEnum, view, bindings))
};

}  // namespace Orvik

#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/sources/base_index_property_source.h"

/// Sources that write to the value they select.

namespace Orvik {

struct IndexPropertySourceSetter : PropertySelector {
    int setValue = 0;

    /// The game's state and the play mode cannot be set in this way: they raise `std::out_of_range`.
    Reactive<int>& Property();
    void SetValue() { SetValue(setValue); }
    void SetValue(int value) { Property().Set(value); }

    ENGINE_RECORD(IndexPropertySourceSetter, (dataEnum, propertyName, view, customPropertyEnum, setValue))

private:
    PropertyLink<int> property_;
};

class IndexPropertyChangeActionScript : public BaseIndexPropertySourceRetriever {
public:
    int value = 0;
    /// Each is a value, and whether it is written.
    IntBool startOnEnable;
    IntBool startOnDisable;

    virtual void Invoke() { Property().Set(value); }

protected:
    void OnEnable() override { WriteIfOn(startOnEnable); }
    void OnDisable() override { WriteIfOn(startOnDisable); }

private:
    void WriteIfOn(IntBool setting);

    ENGINE_TYPE(IndexPropertyChangeActionScript, BaseIndexPropertySourceRetriever,
                (value, startOnEnable, startOnDisable))
};

/// Also shows the value when it is enabled.
class IndexPropertyChangeActionScriptOnChanged : public IndexPropertyChangeActionScript {
public:
    bool updateScriptOnEnable = true;
    std::vector<Ref<IndexBindingScript>> bindingScripts;

protected:
    void OnEnable() override;

    ENGINE_TYPE(IndexPropertyChangeActionScriptOnChanged, IndexPropertyChangeActionScript,
                (updateScriptOnEnable, bindingScripts))
};

}  // namespace Orvik

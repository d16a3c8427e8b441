/*
 * Writes to a selected reactive integer, on request or when a component is enabled or disabled.
 */
#include "binding/sources/property_writers.h"

namespace Orvik {

ENGINE_REGISTER(IndexPropertySourceSetter, IndexPropertyChangeActionScript, IndexPropertyChangeActionScriptOnChanged);
ENGINE_REGISTER_METHODS(IndexPropertyChangeActionScript, Invoke);

Reactive<int>& IndexPropertySourceSetter::Property() {
    const auto select = [this] {
        // Runs only until a value is linked: changing `dataEnum` afterwards has no effect.
        if (dataEnum == DataEnum::GameState || dataEnum == DataEnum::PlayMode) throw std::out_of_range("dataEnum");
        return SelectInt();
    };
    return property_.GetOrLink(select, propertyName);
}

void IndexPropertyChangeActionScript::WriteIfOn(IntBool setting) {
    if (setting.value2) Property().Set(setting.value);
}

void IndexPropertyChangeActionScriptOnChanged::OnEnable() {
    // The base goes first, so a value written by `startOnEnable` is the one shown.
    IndexPropertyChangeActionScript::OnEnable();
    if (updateScriptOnEnable) OrvikExtensions::OnChanged(bindingScripts, Property().Value());
}

}  // namespace Orvik

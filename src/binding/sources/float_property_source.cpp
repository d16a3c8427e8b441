/*
 * Finds a reactive float by name in the source that `dataEnum` selects and keeps the link, so the
 * search is done on first use and not on each read.
 */
#include "binding/sources/float_property_source.h"

#include "binding/sources/binding_reactive_properties.h"
#include "core/kernel/root_view.h"
#include "core/saves/reactive_player_data.h"
#include "foundation/reflection/reflection_extension.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(BaseFloatPropertySource, BaseFloatPropertySourceRetriever);

Reactive<float>& BaseFloatPropertySourceRetriever::Property() {
    return property_.GetOrLink([this] { return SelectFloat(); }, propertyName);
}

Reactive<float>* BaseFloatPropertySourceRetriever::GetRootViewProperty() const {
    if (!view) return nullptr;
    // Two types are named because the member may be declared as a plain reactive float or as one
    // that carries its own bindings.
    return ReflectionExtension::GetMember<Reactive<float>, FloatBindingReactiveProperty>(*view, propertyName);
}

Reactive<float>* BaseFloatPropertySourceRetriever::SelectFloat() const {
    switch (dataEnum) {
        case DataEnum::GameController: return BaseGameController().GetRootViewPropertyFloat(propertyName);
        case DataEnum::RootView: return RootView::rootView()->GetPropertyFloat(propertyName);
        case DataEnum::View: return GetRootViewProperty();
        case DataEnum::PlayerDataByName: return PlayerData().GetFloatPropertyByName(propertyName);
        // The selector is shared with integer sources and has kinds that offer no float here.
        // Those throw, whereas a `view` that is unset gives null.
        default: throw std::out_of_range("dataEnum");
    }
}

}  // namespace Orvik

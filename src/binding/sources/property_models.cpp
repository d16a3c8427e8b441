/*
 * Resolves a model's reactive integer on first use and subscribes the model to it.
 */
#include "binding/sources/property_models.h"

#include "animation/counters/tween_display_script.h"
#include "binding/actions/property_change_scripts.h"

namespace Orvik {

ENGINE_REGISTER(IndexPropertySourceRetrieverModelBase, IndexPropertySourceRetrieverModelBind,
                IndexPropertySourceRetrieverModel);

Reactive<int>& IndexPropertySourceRetrieverModelBase::Property() {
    // `View` goes through the virtual method, so a derived model can supply the value itself.
    return property_.GetOrLink([this] { return dataEnum == DataEnum::View ? GetRootViewProperty() : SelectInt(); },
                               propertyName);
}

Subscription IndexPropertySourceRetrieverModel::Subscribe() {
    // The callback holds this model's address, so the model must not move while subscribed.
    return Property().Subscribe([this](int value) { UpdateData(value); });
}

}  // namespace Orvik

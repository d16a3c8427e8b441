/*
 * Links the integer on first use, asking the overridable GetPropertyFromView for View and
 * SelectInt for other sources.
 */
#include "binding/sources/base_index_property_source.h"

namespace Orvik {

ENGINE_REGISTER(BaseIndexPropertySource, BaseIndexPropertySourceRetriever);

Reactive<int>& BaseIndexPropertySourceRetriever::Property() {
    return property_.GetOrLink([this] { return dataEnum == DataEnum::View ? GetPropertyFromView(view) : SelectInt(); },
                               propertyName);
}

}  // namespace Orvik

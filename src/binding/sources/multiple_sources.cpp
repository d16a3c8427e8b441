/*
 * Binds several reactive integers from one component, in two ways. In the first class each model
 * finds its own value; `Register` subscribes them, and enabling or a listed event pushes them all
 * again through `Refresh`. The second class resolves every listed name against one shared owner
 * when the kernel has loaded, and subscribes there and then.
 */
#include "binding/sources/multiple_sources.h"

#include "binding/actions/property_change_scripts.h"

namespace Orvik {

ENGINE_REGISTER(IndexPropertySourceRetrieverMultiple, IndexSourceBindingItem,
                IndexPropertySourceRetrieverMultipleLegacy);

void IndexPropertySourceRetrieverMultiple::Register() {
    if (!FollowsChanges()) return;
    for (auto& model : models) model.Subscribe().AddTo(*this);
}

void IndexPropertySourceRetrieverMultiple::OnEnable() {
    if (PushesOnEnable()) Refresh();
}

void IndexPropertySourceRetrieverMultiple::OnKernelLoaded() {
    for (auto& model : models) model.SetChangeScriptSource();
    WatchEvents(*this, [this] { Refresh(); });
}

void IndexPropertySourceRetrieverMultiple::Refresh() {
    for (auto& model : models) model.Update();
}

void IndexPropertySourceRetrieverMultipleLegacy::OnKernelLoaded() {
    for (const IndexSourceBindingItem& item : bindings) Bind(item);
}

void IndexPropertySourceRetrieverMultipleLegacy::Bind(const IndexSourceBindingItem& item) {
    // Each member of `DataEnumByName` selects as its namesake does.
    const std::optional<DataEnum> owner = ParseEnum<DataEnum>(EnumName(dataEnum));
    if (!owner) throw std::out_of_range("dataEnum");

    Reactive<int>* property = PropertySelector{*owner, item.propertyName, view}.SelectInt();
    if (!property) return Log::Info("not found " + item.propertyName);

    // The subscription keeps a reference to the item itself, so `bindings` must not be resized or
    // reassigned while this component lives.
    const auto push = [&item](int value) {
        OrvikExtensions::OnChanged(item.bindings, value);
        OrvikExtensions::OnChangedInt(item.toggleBindings, value);
    };
    property->Subscribe(push).AddTo(*this);
    HandOver(*property, item.changeScripts);
}

}  // namespace Orvik

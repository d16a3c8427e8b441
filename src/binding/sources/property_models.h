#pragma once

#include "binding/sources/property_bind_lists.h"
#include "binding/sources/property_selector.h"
#include "binding/triggers/index_active.h"

/// A source as a record, so that one component can hold several.

namespace Orvik {

struct IndexPropertySourceRetrieverModelBase : PropertySelector {
    IndexPropertySourceRetrieverModelBase() = default;
    IndexPropertySourceRetrieverModelBase(IndexPropertySourceRetrieverModelBase&&) = default;
    virtual ~IndexPropertySourceRetrieverModelBase() = default;

    /// Selected on first use and then kept.
    Reactive<int>& Property();
    /// The member of `view`.
    virtual Reactive<int>* GetRootViewProperty() const { return IntMemberOf(view); }

    ENGINE_RECORD(IndexPropertySourceRetrieverModelBase, (dataEnum, propertyName, view, customPropertyEnum))

private:
    PropertyLink<int> property_;
};

struct IndexPropertySourceRetrieverModelBind : PropertyBindLists {
    std::vector<IndexActive> actives;

    ENGINE_RECORD(IndexPropertySourceRetrieverModelBind, (bindings, changeScripts, toggleBindings, tweenScripts,
                                                          toggleOnEnableBindings, actives, whenOn, whenOff))
};

struct IndexPropertySourceRetrieverModel : IndexPropertySourceRetrieverModelBase {
    IndexPropertySourceRetrieverModelBind bind;

    virtual void UpdateData(int val) { bind.Push(val, Property(), bind.actives); }
    void Update() { UpdateData(Property().Value()); }
    /// The owner ends the subscription before the model goes.
    Subscription Subscribe();
    void SetChangeScriptSource() { HandOver(Property(), bind.changeScripts); }

    ENGINE_TYPE(IndexPropertySourceRetrieverModel, IndexPropertySourceRetrieverModelBase, (bind))
};

}  // namespace Orvik

#pragma once

#include "binding/sources/base_index_property_source.h"
#include "binding/sources/property_models.h"

namespace Orvik {

class TweenDisplayText;

/// Pushes a reactive integer into lists of bindings, also while it is hidden and until it is destroyed.
class IndexPropertySourceRetriever : public BaseIndexPropertySourceRetriever,
                                     public PropertyBindSchedule,
                                     public PropertyBindLists {
public:
    /// An editing aid: `LogCustom` copies the lists here, ready to be moved into a multi-source.
    IndexPropertySourceRetrieverModel convert;
    int testChanged = 0;

    virtual void UpdateData(int val);

    void TestChange(int value) { Property().Set(value); }
    void Log(int value) const;
    void LogCustom() override;

protected:
    void Register() override;
    void OnEnable() override;
    void OnKernelLoaded() override;

private:
    void Refresh();

    ENGINE_TYPE(IndexPropertySourceRetriever, BaseIndexPropertySourceRetriever,
                (convert, bind, bindInUniversalEvents, gameMainEvents, bindings, changeScripts, toggleBindings,
                 tweenScripts, toggleOnEnableBindings, whenOn, whenOff, testChanged))
};

/// A source that also keeps a counter text at its value while it is enabled.
class PlayerDataText : public IndexPropertySourceRetriever {
public:
    Ref<TweenDisplayText> tweenText;
    /// Counts to each new value rather than jumping.
    bool tween = false;

protected:
    void OnEnable() override;

private:
    void ShowValue(int value) const;

    ENGINE_TYPE(PlayerDataText, IndexPropertySourceRetriever, (tweenText, tween))
};

/// Pushes nothing: its holders read it.
class IndexPropertySourceRetrieverSimple : public BaseIndexPropertySource {
public:
    IndexPropertySourceRetrieverModelBase model;

    Reactive<int>& Property() override { return model.Property(); }

    ENGINE_TYPE(IndexPropertySourceRetrieverSimple, BaseIndexPropertySource, (model))
};

}  // namespace Orvik

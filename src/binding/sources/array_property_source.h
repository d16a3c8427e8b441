#pragma once

#include "binding/core/toggle_script.h"
#include "binding/sources/property_link.h"
#include "foundation/records/array_records.h"

namespace Orvik {

/// What an `ArrayIntReactiveProperty` is.
using ReactiveArrayInt = Reactive<std::optional<ArrayInt>>;

/// `GameSaveArrayIntProperty` selects nothing.
ENGINE_ENUM(ArrayIntDataEnum, GameController, RootView, View, GameSaveArrayIntProperty, CustomPlayerArrayIntProperty,
            CustomDailyArrayIntProperty, CustomWeeklyArrayIntProperty, CustomSessionArrayIntProperty,
            CustomWaveArrayIntProperty);

struct ArrayIntPropertySourceRetrieverModelBase {
    ArrayIntDataEnum dataEnum = ArrayIntDataEnum::GameController;
    std::string propertyName;
    Ref<Component> view;
    int customPropertyEnum = 0;

    /// Selected on first use and then kept; null when nothing is selected.
    ReactiveArrayInt* Property();

    ENGINE_RECORD(ArrayIntPropertySourceRetrieverModelBase, (dataEnum, propertyName, view, customPropertyEnum))

private:
    ReactiveArrayInt* Select() const;

    PropertyLink<std::optional<ArrayInt>> property_;
};

/// Switches a node and a toggle by whether a pair of values is the one wanted.
struct IntIntSetActive {
    /// A setting of this or less accepts any value.
    static constexpr int kAny = -999;

    int value = 0;
    int value2 = 0;
    bool reverse = false;
    Ref<Node> go;
    Ref<ToggleScript> toggle;

    /// Takes the first two values, and does nothing when there are fewer.
    void OnChanged(const std::optional<ArrayInt>& arrayInt) const;
    void OnChanged(int val, int val2) const;

    ENGINE_RECORD(IntIntSetActive, (value, value2, reverse, go, toggle))
};

class BaseArrayIntPropertySourceRetriever : public BaseFrameworkView {
public:
    /// Null when there is none.
    virtual ReactiveArrayInt* Property() { return property_ ? &*property_ : nullptr; }
    ReactiveArrayInt* GetProperty() { return Property(); }
    void SetProperty(ReactiveArrayInt& property) { property_.Link(property); }

private:
    PropertyLink<std::optional<ArrayInt>> property_;

    ENGINE_TYPE(BaseArrayIntPropertySourceRetriever, BaseFrameworkView, ())
};

class ArrayIntPropertySourceRetrieverSimple : public BaseArrayIntPropertySourceRetriever {
public:
    std::vector<IntIntSetActive> binds;
    ArrayIntPropertySourceRetrieverModelBase model;
    bool subscribeNextFrame = false;

    ReactiveArrayInt* Property() override { return model.Property(); }

protected:
    void OnKernelLoaded() override;

private:
    void Subscribe();

    ENGINE_TYPE(ArrayIntPropertySourceRetrieverSimple, BaseArrayIntPropertySourceRetriever,
                (binds, model, subscribeNextFrame))
};

}  // namespace Orvik

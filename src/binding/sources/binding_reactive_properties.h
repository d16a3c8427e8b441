#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"

/// Reactive values that carry their own bindings, for a view that owns a value and wants it shown.

namespace Orvik {

class ProgressScript;

/// In scene data it is a record of its `value` and its lists.
template <class T>
class BindingReactiveProperty : public Reactive<T> {
public:
    explicit BindingReactiveProperty(T value = T()) : Reactive<T>(value), value_(value) {}
    BindingReactiveProperty(BindingReactiveProperty&&) = delete;
    virtual ~BindingReactiveProperty() = default;

    /// From now on the lists, and then `action`, get every value, the current one first. That ends with the handle,
    /// and at the latest with this object.
    Subscription Init(std::function<void(T)> action = {}) {
        const auto show = [this, action = std::move(action)](T value) {
            Show(value);
            if (action) action(value);
        };
        return this->Subscribe(show).AddTo(subscriptions_);
    }

    void BeforeWrite() { value_ = this->Value(); }
    void AfterRead() { this->Set(value_); }

protected:
    virtual void Show(T value) const = 0;

    T value_;

private:
    SubscriptionGroup subscriptions_;
};

class BoolBindingReactiveProperty : public BindingReactiveProperty<bool> {
public:
    using BindingReactiveProperty::BindingReactiveProperty;

    Toggles bindings;
    std::vector<Ref<IndexBindingScript>> iBindings;
    std::vector<Ref<Node>> actives;
    std::vector<Ref<Node>> inactives;

    void SetBindings(Toggles toggles) { bindings = std::move(toggles); }

protected:
    void Show(bool value) const override;

    ENGINE_RECORD(BoolBindingReactiveProperty, (value_, bindings, iBindings, actives, inactives))
};

class IntBindingReactiveProperty : public BindingReactiveProperty<int> {
public:
    ENGINE_NESTED_ENUM(Compare, NotEqualZero, GreaterThanZero, GreaterOrEqualZero, EqualMinusOne);

    using BindingReactiveProperty::BindingReactiveProperty;

    /// On above 0, whatever `compare` says.
    Toggles toggles;
    IndexBindings bindings;
    /// Decides between `actives` and `inactives`.
    Compare compare = Compare::NotEqualZero;
    std::vector<Ref<Node>> actives;
    std::vector<Ref<Node>> inactives;

    bool GetToggle(int val) const;

protected:
    void Show(int value) const override;

    ENGINE_RECORD(IntBindingReactiveProperty, (value_, toggles, bindings, compare, actives, inactives))
};

class FloatBindingReactiveProperty : public BindingReactiveProperty<float> {
public:
    using BindingReactiveProperty::BindingReactiveProperty;

    std::vector<Ref<ProgressScript>> progresses;

    /// With nothing to show the value on, this subscribes nothing.
    Subscription Init() { return progresses.empty() ? Subscription() : Init({}); }
    Subscription Init(std::function<void(float)> action) { return BindingReactiveProperty::Init(std::move(action)); }

protected:
    void Show(float value) const override;

    ENGINE_RECORD(FloatBindingReactiveProperty, (value_, progresses))
};

}  // namespace Orvik

#pragma once

#include "binding/actions/action_interfaces.h"
#include "core/views/base_framework_view.h"

/// The bases of the components that others ask for a value when they need one.

namespace Orvik {

class IntValueRetrieverBase : public BaseFrameworkView {
public:
    virtual int Item(int index) const = 0;
    virtual int Length() const = 0;
    virtual std::vector<int> Values() const;
    virtual std::vector<int> GetArrayInt(int /*index*/) const { return Values(); }

    int Value() const { return Values().at(0); }
    /// The first five values as kind, index, amount and the two parameters.
    Orvik::Product Product() const;

    ENGINE_TYPE(IntValueRetrieverBase, BaseFrameworkView, ())
};

struct IntValueRetrieverOrDefault {
    int defaultValue = 0;
    Ref<IntValueRetrieverBase> retriever;

    int Value() const { return retriever ? retriever->Item(0) : defaultValue; }

    ENGINE_RECORD(IntValueRetrieverOrDefault, (defaultValue, retriever))
};

class BooleanValueRetrieverBase : public BaseFrameworkView {
public:
    int levelValid = -1;
    std::vector<Ref<BooleanValueRetrieverBase>> others;

    virtual bool Value() const = 0;
    virtual void SetValue(bool value) = 0;
    /// This value and those of `others` are all true, and the player has reached `levelValid`.
    bool Valid() const;

    ENGINE_TYPE(BooleanValueRetrieverBase, BaseFrameworkView, (levelValid, others))
};

class ProductValueRetrieverBase : public BaseFrameworkView {
public:
    virtual std::optional<Orvik::Product> Product() const = 0;
    /// Ignored by the kinds that have nowhere to keep one.
    virtual void SetProduct(const std::optional<Orvik::Product>& /*product*/) {}
    void Clear() { SetProduct(std::nullopt); }

    ENGINE_TYPE(ProductValueRetrieverBase, BaseFrameworkView, ())
};

/// A number for each index, such as the delay of each item of a row.
class ParameterScriptFloatBase : public Component, public IDelayScript {
public:
    virtual float GetValue(int i) const = 0;
    float GetDelay(int i) const override { return GetValue(i); }

    ENGINE_TYPE(ParameterScriptFloatBase, Component, ())
};

}  // namespace Orvik

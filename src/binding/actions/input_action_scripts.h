#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/values/value_retrievers.h"

/// The bases of the actions that work on a value: that of their `input`, or a default.

namespace Orvik {

class RewardView;

class BaseActionScriptInput : public BaseActionScript, public ISetArrayInt {
public:
    Ref<IntValueRetrieverBase> input;
    int defaultValue = 0;

    /// The first of the values that were last taken or handed in; before that the input's own, or the default.
    virtual int Value() const;
    const std::vector<int>& SetArrayValues() const { return values_; }
    void SetArrayInt(const std::vector<int>& values) override { values_ = values; }

    /// Both take the input's values as they are now.
    void DoAction() override;
    void Prepare() override;

private:
    std::vector<int> values_;

    ENGINE_TYPE(BaseActionScriptInput, BaseActionScript, (input, defaultValue))
};

class BaseActionScriptBoolean : public BaseActionScript, public ISetArrayInt {
public:
    Ref<BooleanValueRetrieverBase> input;
    bool defaultValue = false;

    virtual bool Value() const { return input ? input->Valid() : defaultValue; }
    void SetArrayInt(const std::vector<int>& /*values*/) override {}

    ENGINE_TYPE(BaseActionScriptBoolean, BaseActionScript, (input, defaultValue))
};

/// A kind overrides the start that takes a product, and calls the base to pass it on.
class BaseActionScriptProduct : public BaseActionScript {
public:
    std::vector<Ref<BaseActionScriptProduct>> others;
    std::vector<Ref<RewardView>> rewards;
    Ref<ProductValueRetrieverBase> input;
    Orvik::Product defaultProduct;

    virtual std::optional<Orvik::Product> Product() const { return input ? input->Product() : defaultProduct; }

    using BaseActionScript::StartAction;
    void StartAction(const Orvik::Product& product) override;
    void DoAction() override;

private:
    int depth_ = 0;

    ENGINE_TYPE(BaseActionScriptProduct, BaseActionScript, (others, rewards, input, defaultProduct))
};

class BaseActionScriptTransform : public BaseActionScript {
public:
    virtual void SetTarget(const Ref<Node>& target) = 0;

    ENGINE_TYPE(BaseActionScriptTransform, BaseActionScript, ())
};

}  // namespace Orvik

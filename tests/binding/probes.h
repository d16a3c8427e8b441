#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "support/framework/framework_test.h"

/// Bindings and an action that only note what reaches them.

namespace Orvik {

class IndexProbe : public IndexBindingScript {
public:
    std::vector<int> seen;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexProbe, IndexBindingScript, ())
};

class ToggleProbe : public ToggleScript {
public:
    std::vector<bool> seen;

protected:
    void Trigger(bool value) override { seen.push_back(value); }

    ENGINE_TYPE(ToggleProbe, ToggleScript, ())
};

class ActionProbe : public BaseActionScript {
public:
    int runs = 0;

    void DoAction() override { ++runs; }

    ENGINE_TYPE(ActionProbe, BaseActionScript, ())
};

/// A booted app. The accessors take what a probe has noted since they were last asked.
class ProbeTest : public FrameworkTest {
protected:
    void SetUp() override { Boot(); }

    static std::vector<int> Pushed(std::string_view node = {}) {
        return std::exchange(Find<IndexProbe>(node)->seen, {});
    }
    static std::vector<bool> Toggled(std::string_view node = {}) {
        return std::exchange(Find<ToggleProbe>(node)->seen, {});
    }
    static int Runs(std::string_view node = {}) { return std::exchange(Find<ActionProbe>(node)->runs, 0); }
    static bool Shown(std::string_view node) { return NodeNamed(node)->ActiveSelf(); }
    static void ShowAgain(const Ref<Node>& node);
};

}  // namespace Orvik

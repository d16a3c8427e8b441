#pragma once

#include "binding/triggers/activator.h"
#include "core/views/base_framework_view.h"

namespace Orvik {

class BaseScreen;
class ToggleScript;

/// What is switched on while one screen shows.
struct ScreenBinding {
    Ref<BaseScreen> screen;
    /// Stands in for `screen`, in any letter case.
    std::string screenName;
    std::vector<Ref<ToggleScript>> toggles;
    std::vector<Ref<Node>> onActives;
    std::vector<Ref<Node>> offActives;
    Activator activator;

    bool AppliesTo(const Ref<BaseScreen>& other) const;
    void Apply(bool shown);

    ENGINE_RECORD(ScreenBinding, (screen, screenName, toggles, onActives, offActives, activator))
};

class ScreenBindingController : public BaseFrameworkView {
public:
    std::vector<ScreenBinding> screenBindings;

protected:
    void Register() override;

private:
    void Follow(const Observable<Ref<BaseScreen>>& screens, bool shown);

    ENGINE_TYPE(ScreenBindingController, BaseFrameworkView, (screenBindings))
};

}  // namespace Orvik

#pragma once

#include "binding/actions/base_action_script.h"
#include "core/pools/pool_item.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

/// A view that knows its game's controller and tuning by their own types.
template <class Controller, class Setting>
class BaseCurrentGameView : public BaseFrameworkView {
public:
    /// For the controller to call when it registers. Until then the two accessors raise `NullError`.
    static void Set(Controller& gc, std::shared_ptr<Setting> setting) { PerRun<Game>() = {gc, std::move(setting)}; }
    static Controller& GameController() { return *PerRun<Game>().controller; }
    static Setting& CurrentGameSetting() { return Require(PerRun<Game>().setting, "the game has no setting"); }

    ENGINE_TEMPLATE_TYPE(BaseCurrentGameView, BaseFrameworkView, ())

private:
    struct Game {
        Ref<Controller> controller;
        std::shared_ptr<Setting> setting;
    };
};

/// The same for a pooled view.
template <class Controller, class Setting>
class BasePoolItemGameView : public PoolItem {
    using Shared = BaseCurrentGameView<Controller, Setting>;

public:
    std::vector<Ref<BaseBaseActionScript>> onRentActions;
    std::vector<Ref<BaseBaseActionScript>> onReturnActions;

    static void Set(Controller& gc, std::shared_ptr<Setting> setting) { Shared::Set(gc, std::move(setting)); }
    static Controller& GameController() { return Shared::GameController(); }
    static Setting& CurrentGameSetting() { return Shared::CurrentGameSetting(); }

    void OnRent() override {
        PoolItem::OnRent();
        ForEachPresent(onRentActions, [](BaseBaseActionScript& action) { action.StartAction(); });
    }

    void Return() override {
        PoolItem::Return();
        ForEachPresent(onReturnActions, [](BaseBaseActionScript& action) { action.StartAction(); });
    }

    ENGINE_TEMPLATE_TYPE(BasePoolItemGameView, PoolItem, (onRentActions, onReturnActions))
};

}  // namespace Orvik

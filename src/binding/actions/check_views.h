#pragma once

#include "binding/core/toggle_script.h"
#include "game/flow/game_events.h"

/// Views that look after something by themselves, without being started.

namespace Orvik {

/// A check that runs at chosen milestones of the game, and when the app comes back.
class BaseFrameworkViewCheck : public BaseFrameworkView {
public:
    bool checkOnFocus = false;
    std::vector<GameMainEvent> checkOns;

    virtual void Check() = 0;

protected:
    void OnKernelLoaded() override;
    void OnAppFocus(bool focused) override;

    ENGINE_TYPE(BaseFrameworkViewCheck, BaseFrameworkView, (checkOnFocus, checkOns))
};

/// Starts views whose nodes are hidden, and which the engine therefore has not created.
class CheckRegister : public BaseFrameworkView {
public:
    std::vector<Ref<BaseFrameworkView>> onRegisters;
    std::vector<Ref<BaseFrameworkView>> onKernelLoaded;

protected:
    void Register() override { ForEachPresent(onRegisters, &BaseView::CheckRegister); }
    void OnKernelLoaded() override { ForEachPresent(onKernelLoaded, &BaseView::CheckKernelLoaded); }

    ENGINE_TYPE(CheckRegister, BaseFrameworkView, (onRegisters, onKernelLoaded))
};

/// Shows whether the reward of any daily quest waits to be taken.
class DailyQuestNotifyChecker : public BaseFrameworkView {
public:
    Toggles bindingAnyFinishes;

    void Check();

protected:
    void OnKernelLoaded() override;

    ENGINE_TYPE(DailyQuestNotifyChecker, BaseFrameworkView, (bindingAnyFinishes))
};

}  // namespace Orvik

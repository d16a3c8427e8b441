#pragma once

#include "binding/actions/base_checkers.h"
#include "binding/actions/input_action_scripts.h"
#include "ui/guidance/focus_ui.h"

namespace Orvik {

/// One step of a guide. Every step but the last needs a spot for the next.
class NavigationLocation : public BaseFocusLocation {
public:
    int navigationEnum = 0;
    int step = 0;
    bool isFinish = false;

    ENGINE_TYPE(NavigationLocation, BaseFocusLocation, (navigationEnum, step, isFinish))
};

/// Leads the player from spot to spot, across screens. Each guide runs once.
class NavigationManager : public BaseFrameworkView {
public:
    /// The keys of the guides, which are positive, by priority.
    std::vector<int> navigations;
    /// The key of the running guide, if it is positive.
    int current = -1;
    std::vector<Ref<NavigationLocation>> locations;
    int step = 0;
    Ref<NavigationLocation> currentLocation;

    static bool IsFinished(int key);

    /// Whether a guide is running, after starting the first that the game wants.
    bool CheckActivate();
    bool IsOnNavigation() const { return static_cast<bool>(currentLocation); }
    /// Also a guide that is finished, or that the game would refuse.
    void StartNavi(int key);
    void LocationClick(const Ref<BaseFocusLocation>& location);
    void FindAndStartLocation();
    Ref<NavigationLocation> FindLocation() const;
    void ActivateLocation();

protected:
    void Register() override;

private:
    Routine ActivateWhenShown();

    Subscription wait_;

    ENGINE_TYPE(NavigationManager, BaseFrameworkView, (navigations, current, locations, step, currentLocation))
};

/// Whether the game wants a guide, on whatever screen.
class NavigationChecker : public BaseChecker {
public:
    int key = 0;
    /// Played soon after it turns out to.
    Animators anims;

    bool GetCheck() override;

protected:
    void OnCheck(bool computeCheck) override;

    ENGINE_TYPE(NavigationChecker, BaseChecker, (key, anims))
};

/// Starts an unfinished guide if its value is true.
class NavigationStartScript : public BaseActionScriptBoolean {
public:
    int key = 0;
    Ref<Button> button;

    void DoAction() override;

protected:
    void Register() override;

    ENGINE_TYPE(NavigationStartScript, BaseActionScriptBoolean, (key, button))
};

}  // namespace Orvik

#pragma once

#include "binding/actions/input_action_scripts.h"
#include "binding/core/toggle_script.h"

/// Actions that run a progress display or a counter.

namespace Orvik {

class ProgressScript;
class TweenDisplayScript;

/// Runs displays from 0 to 1 in game time, while it is shown.
class ActionScriptPlayProgress : public BaseActionScript {
public:
    float time = 1;
    /// Shown before and after the run; they do not scale it.
    Vec2 fromTo{0, 1};
    bool useCurve = false;
    Curve curve;
    std::vector<Ref<ProgressScript>> progressScripts;

    void DoAction() override;

private:
    Routine Play();
    void Display(float value) const;

    ENGINE_TYPE(ActionScriptPlayProgress, BaseActionScript, (time, fromTo, useCurve, curve, progressScripts))
};

/// Counts up to a value that its input describes, if there is anything to count.
class BaseActionScriptCountUp : public BaseActionScriptInput {
public:
    ActionScripts actionAfterTween;
    Ref<TweenDisplayScript> tweenDisplayScript;
    Toggles ifValid;

    void SetArrayInt(const std::vector<int>& values) override;
    void DoAction() override;

protected:
    struct Run {
        int target;
        int from;
        int to;
        bool valid;
    };

    virtual void Read(const std::vector<int>& values) = 0;
    virtual Run CurrentRun() const = 0;
    virtual void OnCounted() { BaseActionScriptListExtensions::StartAction(actionAfterTween, 0); }

private:
    bool ShowStart(const Run& run) const;

    ENGINE_TYPE(BaseActionScriptCountUp, BaseActionScriptInput, (actionAfterTween, tweenDisplayScript, ifValid))
};

/// A step on the way to an unlock.
class ActionScriptProgressUnlock : public BaseActionScriptCountUp {
public:
    /// For the step that reaches the end, before `actionAfterTween`.
    ActionScripts actionIfFinish;
    Int4 currentData;

protected:
    void Read(const std::vector<int>& values) override { currentData = Int4(values); }
    Run CurrentRun() const override;
    void OnCounted() override;

    ENGINE_TYPE(ActionScriptProgressUnlock, BaseActionScriptCountUp, (actionIfFinish, currentData))
};

class ActionScripTweenFromZero : public BaseActionScriptCountUp {
public:
    int tweenTo = 0;

protected:
    void Read(const std::vector<int>& values) override { tweenTo = values.at(0); }
    Run CurrentRun() const override { return {tweenTo == 0 ? 1 : tweenTo, 0, tweenTo, tweenTo > 0}; }

    ENGINE_TYPE(ActionScripTweenFromZero, BaseActionScriptCountUp, (tweenTo))
};

}  // namespace Orvik

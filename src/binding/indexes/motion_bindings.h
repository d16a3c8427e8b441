#pragma once

#include "binding/core/index_binding_script.h"
#include "engine/tween/tween.h"

/// Integer bindings that move something over time.

namespace Orvik {

/// Runs something for each value, until the next value comes or it is disabled.
class BaseIndexBindingObservable : public IndexBindingScript {
public:
    void OnValueChanged(int computedValue) override;

protected:
    virtual Completion ObservableAction(int value);
    virtual Routine IeOnChanged(int value);

private:
    Subscription running_;

    ENGINE_TYPE(BaseIndexBindingObservable, IndexBindingScript, ())
};

/// A marker, such as a pointing hand, that travels the way which the value picks. A negative value hides it.
class IndexBindingObservableMove : public BaseIndexBindingObservable {
public:
    /// Its own node when null.
    Ref<Node> target;
    std::vector<Vec3> startPos;
    std::vector<Vec3> toPos;
    float timeMove = 1;
    float delayActive = 0;
    float delayIn = 0;
    float delayOut = 0;
    float delayAfterOut = 0;
    /// Hides the target between two trips. That needs a target other than its own node.
    bool active = false;
    bool loop = false;
    Curve curve;

    void OnValueChanged(int computedValue) override;

protected:
    Routine IeOnChanged(int value) override;

private:
    Node& Marker() const { return target ? *target : GetNode(); }
    Routine Travel(Vec3 from, Vec3 to);

    ENGINE_TYPE(IndexBindingObservableMove, BaseIndexBindingObservable,
                (target, startPos, toPos, timeMove, delayActive, delayIn, delayOut, delayAfterOut, active, loop, curve))
};

/// Slides a row of pages to the one that the value picks. Disabling goes back to the first.
class IndexBindingScriptPaging : public IndexBindingScript {
public:
    Ref<Node> rectTransform;
    /// Whether pages have a width of their own, and that width. Otherwise they are as wide as the canvas.
    BoolFloat size;
    float duration = 0.35f;
    int soundOnChanged = 0;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override;

protected:
    void OnDisable() override;

private:
    void JumpTo(float x);

    Tween slide_;
    int page_ = 0;

    ENGINE_TYPE(IndexBindingScriptPaging, IndexBindingScript, (rectTransform, size, duration, soundOnChanged))
};

}  // namespace Orvik

#pragma once

#include "binding/core/index_binding_script.h"

namespace Engine {
class StateMachine;
}

/// Integer bindings for sounds, animators and progress displays.

namespace Orvik {

class BaseRxAnimator;
class ProgressScript;

class IndexBindingPlaySound : public IndexBindingScript {
public:
    std::vector<int> sounds;
    float delay = 0;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingPlaySound, IndexBindingScript, (sounds, delay))
};

/// The value wraps round the list.
class IndexBindingMusicPlay : public IndexBindingScript {
public:
    std::vector<int> music;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingMusicPlay, IndexBindingScript, (music))
};

struct TriggerAnimationItem {
    std::string name;
    int value = 0;

    ENGINE_RECORD(TriggerAnimationItem, (name, value))
};

class IndexBindingTriggerAnimation : public IndexBindingScript {
public:
    Ref<StateMachine> animator;
    std::vector<TriggerAnimationItem> items;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingTriggerAnimation, IndexBindingScript, (animator, items))
};

class IndexBindingSetIndex : public IndexBindingScript {
public:
    std::vector<Ref<BaseRxAnimator>> animators;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingSetIndex, IndexBindingScript, (animators))
};

class IndexBindingSetAnimatorIndex : public IndexBindingScript {
public:
    std::vector<Ref<BaseRxAnimator>> anims;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingSetAnimatorIndex, IndexBindingScript, (anims))
};

/// Keeps animators turned off until the value reaches their condition.
class IndexBindingTurnOffAnimator : public IndexBindingScript {
public:
    struct TurnOnAnimationCondition {
        int condition = 0;
        std::vector<Ref<BaseRxAnimator>> animators;

        ENGINE_RECORD(TurnOnAnimationCondition, (condition, animators))
    };

    std::vector<TurnOnAnimationCondition> conditions;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingTurnOffAnimator, IndexBindingScript, (conditions))
};

/// Plays the visible ones of its animators in again, a while after a value.
class IndexBindingScriptRevokeAnim : public IndexBindingScript {
public:
    /// After every value, or only when the value leaves `compareValue`.
    ENGINE_NESTED_ENUM(Condition, No, ChangeToDifferentFromValue);

    std::vector<Ref<BaseRxAnimator>> animators;
    int compareValue = 0;
    Condition condition = Condition::No;
    float delay = 0;

    void OnValueChanged(int computedValue) override;

private:
    void Replay() const;

    int previous_ = -1;

    ENGINE_TYPE(IndexBindingScriptRevokeAnim, IndexBindingScript, (animators, compareValue, condition, delay))
};

/// A value beyond the table takes the nearest fraction.
class IndexBindingTweenProgressScript : public IndexBindingScript {
public:
    std::vector<Ref<ProgressScript>> progressScripts;
    float startValue = 0;
    std::vector<float> values;

    void OnValueChanged(int computedValue) override;

protected:
    void Register() override { Display(startValue); }

private:
    void Display(float value) const;

    ENGINE_TYPE(IndexBindingTweenProgressScript, IndexBindingScript, (progressScripts, startValue, values))
};

// There is no skeletal runtime, so these three show nothing.

class IndexBindingSkeletonSkinChange : public IndexBindingScript {
    ENGINE_TYPE(IndexBindingSkeletonSkinChange, IndexBindingScript, ())
};

class IndexBindingSkeletonGraphicSkinChange : public IndexBindingScript {
    ENGINE_TYPE(IndexBindingSkeletonGraphicSkinChange, IndexBindingScript, ())
};

class IndexBindingSkeletonSourceChange : public IndexBindingScript {
    ENGINE_TYPE(IndexBindingSkeletonSourceChange, IndexBindingScript, ())
};

}  // namespace Orvik

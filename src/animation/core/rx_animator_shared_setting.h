#pragma once

#include "engine/audio/audio_clip.h"
#include "foundation/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvik {

class BaseRxAnimator;
class GetPointScriptBase;
class IndexBindingScriptBase;
class ParameterScriptFloatBase;
class ToggleScript;
struct PointParameter;

using Animators = std::vector<Ref<BaseRxAnimator>>;
using ParticleSystems = std::vector<Ref<ParticleSystem>>;

ENGINE_ENUM(WhenSoundStart, OnStartAnim, OnStartMove, OnStartFade, OnStartScale, OnFinishMove, OnFinishFade,
            OnFinishScale);

/// What every kind of animator can be told in data.
struct RxAnimatorSharedSetting {
    bool startOnEnable = false;
    bool inThenOutOnStart = false;
    bool inIncludeOut = false;
    /// Started, reset and posed with this animator, which does not wait for them.
    Animators others;
    Ref<BaseRxAnimator> nextInThenOut;
    bool resetOnStart = false;
    /// The node starts hidden, is shown when an in begins and is hidden again after an out.
    bool deactiveAfterOut = true;
    /// Swaps the in and the out routine.
    bool reverse = false;

    AudioClip animInClip;
    AudioClip animOutClip;
    int animInSound = 0;
    int animOutSound = 0;
    WhenSoundStart whenSoundStartIn = WhenSoundStart::OnStartAnim;

    float delayStart = 0;
    float delayBeforeIn = 0;
    /// Replaces `delayBeforeIn`.
    Ref<ParameterScriptFloatBase> delayScript;
    int delayScriptIndex = 0;
    /// A wait before the out, whatever its name says.
    float delayAfterOut = 0;

    bool toggleTrueOnIn = true;
    std::vector<Ref<ToggleScript>> toggleScripts;
    bool toggleOutValue = true;
    std::vector<Ref<ToggleScript>> toggleOnOut;
    std::vector<Ref<IndexBindingScriptBase>> indexBindings;

    /// The key of the global callback that is published after the in; 0 for none.
    int afterInCallBack = 0;
    Ref<GetPointScriptBase> afterInParameterScript;

    /// How long before the end of the in the after-in particles start.
    float particleTimeAdjust = 0;
    ParticleSystems afterInParticleSystems;
    ParticleSystems onStartParticleSystems;

    /// In real seconds.
    float DelayBeforeIn() const;
    std::optional<PointParameter> AfterInCallBack() const;

    ENGINE_RECORD(RxAnimatorSharedSetting,
                  (startOnEnable, inThenOutOnStart, inIncludeOut, others, nextInThenOut, resetOnStart, deactiveAfterOut,
                   reverse, animInClip, animOutClip, animInSound, animOutSound, whenSoundStartIn, delayStart,
                   delayBeforeIn, delayScript, delayScriptIndex, delayAfterOut, toggleTrueOnIn, toggleScripts,
                   toggleOutValue, toggleOnOut, indexBindings, afterInCallBack, afterInParameterScript,
                   particleTimeAdjust, afterInParticleSystems, onStartParticleSystems))
};

}  // namespace Orvik

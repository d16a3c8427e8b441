#pragma once

#include "engine/tween/tween.h"
#include "foundation/prelude.h"
#include "ui/screens/location_manager.h"

/// The records that describe one channel of a transition. `value` is its far end: where an in starts or an out ends.
/// Each `Display` names the fields that an editor would list.

namespace Engine {
class SpriteRenderer;
}

namespace Orvik {

class RxAnimatorUpdatePos;

ENGINE_ENUM(AnimatorMoveType, SpecificPosition, ParentPosition, CurrentPosition, LocationManager, AddPosition);

/// The timing that all legs share.
struct RxAnimatorLeg {
    bool active = false;
    float time = 0.3f;
    float delay = 0;
    /// Lengthens the animator's wait, even when the leg is not active.
    float beforeAfterDelay = 0;
    Ease ease = Ease::Linear;
    bool useCurve = false;
    Curve curve;

    /// How long the animator waits for this leg.
    float Share() const { return (active ? time + delay : 0) + beforeAfterDelay; }
    /// Gives a tween this leg's delay and easing.
    Tween Pace(const Tween& tween, Clock clock = Clock::Real) const;
};

struct RxAnimatorMove : RxAnimatorLeg {
    static constexpr std::array Display{"active",           "type", "value",       "time", "delay",
                                        "beforeAfterDelay", "ease", "locationEnum"};

    AnimatorMoveType type = AnimatorMoveType::SpecificPosition;
    Vec3 value{0};
    LocationEnum locationEnum = LocationEnum::Gold;

    /// The far end for a node that is placed by its local or world position, and for one placed as a rectangle.
    Vec3 GetTarget(const Node& transform, bool local, Vec3 startPos) const;
    Vec3 GetTargetRt(const Node& rt, bool local, Vec3 startPos) const;
    /// Where `locationEnum` lies in the space of the node's parent; nothing while the screen has no such place.
    std::optional<Vec3> LocationBeside(const Node& node) const;
    /// Paces a move of `leader`, which takes the followers along.
    Tween Lead(const Tween& move, Node& leader, const std::vector<Ref<RxAnimatorUpdatePos>>& followers) const;

    ENGINE_RECORD(RxAnimatorMove,
                  (active, type, value, time, delay, beforeAfterDelay, ease, locationEnum, useCurve, curve))
};

struct RxAnimatorScale : RxAnimatorLeg {
    static constexpr std::array Display{"active", "value", "time", "delay", "beforeAfterDelay", "ease", "pop"};

    Vec3 value{0};
    /// An out leg goes to `value` and back within its time.
    bool pop = false;

    ENGINE_RECORD(RxAnimatorScale, (active, value, time, delay, beforeAfterDelay, ease, pop, useCurve, curve))
};

struct RxAnimatorFade : RxAnimatorLeg {
    static constexpr std::array Display{"active", "turnOffRayCast",   "value", "time", "delay",
                                        "delay",  "beforeAfterDelay", "ease"};

    /// A canvas group takes no taps until it has faded in, nor once it begins to fade out.
    bool turnOffRayCast = true;
    float value = 0;

    bool BlocksTaps() const { return active && turnOffRayCast; }
    /// Fades further sprites in this leg's time. They do not heed its curve.
    void FadeAlong(const std::vector<Ref<SpriteRenderer>>& sprites, float alpha) const;

    ENGINE_RECORD(RxAnimatorFade, (active, turnOffRayCast, value, time, delay, beforeAfterDelay, ease, useCurve, curve))
};

/// Follows a moving animator that lists it.
class RxAnimatorUpdatePos : public Component {
public:
    bool updateX = false;
    bool updateY = false;
    bool clamp = false;
    /// The lowest and the highest x.
    Vec2 clampX{0};

    void SetLocalPos(Vec3 leader);

    ENGINE_TYPE(RxAnimatorUpdatePos, Component, (updateX, updateY, clamp, clampX))
};

}  // namespace Orvik

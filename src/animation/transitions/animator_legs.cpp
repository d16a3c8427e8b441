/*
 * Turns the settings of a transition's legs into target points and paced tweens. A move resolves
 * its far end by a route that depends on how the node is placed, then wraps the caller's tween so
 * that listed followers copy the leader at each update. Callers create the move tween themselves,
 * while the fades of further sprites start here.
 */
#include "animation/transitions/animator_legs.h"

#include "core/views/base_framework_view.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/collections/present_entries.h"
#include "foundation/maths/vector_helpers.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

Vec3 FlatPosition(const Node& node, bool local) {
    return OrvikExtensions::RemoveZ(local ? node.LocalPosition() : node.Position());
}

}  // namespace

ENGINE_REGISTER(RxAnimatorMove, RxAnimatorScale, RxAnimatorFade, RxAnimatorUpdatePos);

// A negative delay counts as none.
Tween RxAnimatorLeg::Pace(const Tween& tween, Clock clock) const {
    return tween.SetClock(clock).SetDelay(std::max(delay, 0.0f)).SetEase(useCurve, curve, ease);
}

Vec3 RxAnimatorMove::GetTarget(const Node& transform, bool local, Vec3 startPos) const {
    switch (type) {
        case AnimatorMoveType::SpecificPosition: return OrvikExtensions::RemoveZ(value);
        case AnimatorMoveType::ParentPosition:
            // The parent is the origin of its children's local space; a node without a parent
            // takes the world's origin.
            return local || !transform.Parent() ? Vec3(0) : FlatPosition(*transform.Parent(), false);
        case AnimatorMoveType::CurrentPosition: return FlatPosition(transform, local);
        case AnimatorMoveType::LocationManager:
            if (const Ref<Node> anchor = BaseFrameworkView::ScreenRoot().GetLocation(locationEnum)) {
                return FlatPosition(*anchor, local);
            }
            Log::Error("not found location");
            return Vec3(0);
        case AnimatorMoveType::AddPosition: return startPos + value;
    }
    throw std::out_of_range("type");
}

Vec3 RxAnimatorMove::GetTargetRt(const Node& rt, bool local, Vec3 startPos) const {
    if (type != AnimatorMoveType::LocationManager) return GetTarget(rt, local, startPos);
    // Here `value` is an offset from the place: (100, 50) with a value of (0, 20) gives (100, 70).
    // Without a place, the offset counts from zero.
    return LocationBeside(rt).value_or(Vec3(0)) + value;
}

std::optional<Vec3> RxAnimatorMove::LocationBeside(const Node& node) const {
    const Ref<LocationManager> locations = BaseFrameworkView::ScreenRoot().GetLocationManager();
    // The parent is needed because the answer is given in its space.
    if (!locations || !locations->GetLocation(locationEnum) || !node.Parent()) return std::nullopt;
    return locations->GetRelativeLocalPosition(locationEnum, *node.Parent());
}

Tween RxAnimatorMove::Lead(const Tween& move, Node& leader,
                           const std::vector<Ref<RxAnimatorUpdatePos>>& followers) const {
    // The callback holds its own copy of the list, as the tween runs on after this call returns.
    return Pace(move).OnUpdate([leader = Ref(&leader), followers] {
        ForEachPresent(followers,
                       [&](RxAnimatorUpdatePos& follower) { follower.SetLocalPos(leader->LocalPosition()); });
    });
}

void RxAnimatorFade::FadeAlong(const std::vector<Ref<SpriteRenderer>>& sprites, float alpha) const {
    ForEachPresent(sprites, [&](SpriteRenderer& sprite) {
        Tweens::Fade(Ref(&sprite), alpha, time).InRealTime().SetDelay(delay).SetEase(ease);
    });
}

void RxAnimatorUpdatePos::SetLocalPos(Vec3 leader) {
    const Vec3 own = GetNode().LocalPosition();
    const float x = updateX ? leader.x : own.x;
    // The clamp binds the node's own x too when `updateX` is off, and z follows the leader
    // regardless. With `updateX` on and limits of -2 and 2, a leader at x 5 puts the node at 2.
    GetNode().SetLocalPosition({clamp ? Clamp(x, clampX.x, clampX.y) : x, updateY ? leader.y : own.y, leader.z});
}

}  // namespace Orvik

/*
 * Tips objects over one of their edges when they are hit. A direction or side becomes a `Hinge`,
 * and `Tip` poses the node for a share of its turn, computed from a fixed rest pose, so errors do
 * not build up from frame to frame. `Rock` runs the share up and back down, while
 * `TiltObjectScript` follows a curve and stays where that ends. A new hit replaces the running
 * reaction, except while `Busy` refuses it.
 */
#include "animation/effects/hit_reactions.h"

#include "animation/core/timed_loop.h"

namespace Orvik {
namespace {

// These are the numbers that `Hit` is given, and `LogCustomInt` uses the first and last as its
// range.
enum Direction { kForward, kRight, kBackward, kLeft };

/// A turn about an edge of an object.
struct Hinge {
    /// From the object's position.
    Vec3 offset;
    Vec3 axis;
    float angle;

    Quat Turn(float share) const { return AngleAxis(angle * share, axis); }
};

// In both pairs x serves right and left and y serves forward and backward. Opposite edges turn in
// opposite senses, so a positive angle tips the object towards the chosen edge.
Hinge EdgeTowards(int direction, Vec2 size, Vec2 angles) {
    switch (direction) {
        case kForward: return {{0, 0, size.y}, {1, 0, 0}, angles.y};
        case kRight: return {{size.x, 0, 0}, {0, 0, 1}, -angles.x};
        case kBackward: return {{0, 0, -size.y}, {1, 0, 0}, -angles.y};
        case kLeft: return {{-size.x, 0, 0}, {0, 0, 1}, angles.x};
        default: throw std::out_of_range("direction");
    }
}

Hinge SideEdge(const TiltingLeftRight& script, bool left) {
    const float sign = left ? -1 : 1;
    return {{sign * script.sizeDistance, 0, 0}, script.axisVector, -sign * script.rotateAngle};
}

/// Puts the node where `share` of the hinge's turn takes it from a rest pose.
void Tip(Node& node, const Hinge& hinge, float share, Vec3 restPosition, Quat restRotation = FromEuler(Vec3(0))) {
    const Quat turn = hinge.Turn(share);
    // Keeps the edge in place while the node swings about it. With an offset of (1, 0, 0) and a
    // turn of -90 degrees about z, the turned offset is (0, -1, 0), so the node moves by (1, 1,
    // 0).
    node.SetPosition(restPosition + hinge.offset - turn * hinge.offset);
    node.SetRotation(turn * restRotation);
}

// Takes its arguments by value, because the routine runs on after the caller's temporaries are
// gone.
Routine Rock(Ref<Node> node, Hinge hinge, float time, Vec3 rest) {
    Tip(*node, hinge, 0, rest);
    co_await TimedLoop(time, FirstStep::Now, [&](float share) { Tip(*node, hinge, share, rest); });
    // The last share is exactly 1, so the node ends exactly at rest.
    co_await TimedLoop(time, FirstStep::Now, [&](float share) { Tip(*node, hinge, 1 - share, rest); });
}

}  // namespace

ENGINE_REGISTER(DirectionHitScriptBase, RotateAroundScript, TiltObjectScript, TiltingLeftRight);
ENGINE_REGISTER_METHODS(DirectionHitScriptBase, Hit);
ENGINE_REGISTER_METHODS(TiltingLeftRight, Hit);

void DirectionHitScriptBase::Hit(int direction) {
    if (Busy) return;
    reaction_.Dispose();
    reaction_ = StartWorldRoutine(OnHit(direction)).AddTo(*this);
}

Routine RotateAroundScript::OnHit(int direction) {
    return Rock(GetNode(), EdgeTowards(direction, size, rotateAngle), time, GetNode().Position());
}

void RotateAroundScript::LogCustom() { Tip(GetNode(), EdgeTowards(kRight, size, rotateAngle), 1, Vec3(0)); }
void RotateAroundScript::LogCustomInt(int /*value*/) {
    Tip(GetNode(), EdgeTowards(kForward, size, rotateAngle), 1, Vec3(0));
}

Routine TiltObjectScript::OnHit(int direction) {
    if (Busy) co_return;
    const Hinge hinge = EdgeTowards(direction, size, rotateAngle);
    const Vec3 position = GetNode().Position();
    const Quat rotation = GetNode().Rotation();
    // The clamp keeps a curve that swings outside 0 to 1 from turning the node past either end.
    const auto show = [&](float share) { Tip(GetNode(), hinge, Clamp01(curve.Evaluate(share)), position, rotation); };
    Busy = true;
    co_await TimedLoop(time, FirstStep::Now, show);
    // Needed for a `time` of 0, where the loop takes no step.
    show(1);
    Busy = false;
}

void TiltObjectScript::LogCustom() { Tip(GetNode(), EdgeTowards(kRight, size, rotateAngle), 1, Vec3(0)); }

void TiltObjectScript::LogCustomInt(int value) {
    if (value < kForward || value > kLeft) return;
    Node& node = GetNode();
    const Hinge hinge = EdgeTowards(value, size, rotateAngle);
    // Forward turns on from the current rotation; the other directions start from no rotation.
    if (value == kForward) return Tip(node, hinge, 1, node.Position(), node.Rotation());

    Tip(node, hinge, 1, node.Position());
    // Where the node's position lies as seen from the edge, after the full turn.
    const Vec3 turned = hinge.Turn(1) * -hinge.offset;
    Log::Info(fmt::format("({:.2f}, {:.2f}, {:.2f})", turned.x, turned.y, turned.z));
}

void TiltingLeftRight::Hit(int leftOrRight) {
    reaction_.Dispose();
    // 0 means left, and any other number right.
    reaction_ =
        StartWorldRoutine(Rock(GetNode(), SideEdge(*this, leftOrRight == 0), time, GetNode().Position())).AddTo(*this);
}

void TiltingLeftRight::LogCustom() { Tip(GetNode(), SideEdge(*this, true), 1, Vec3(0)); }
void TiltingLeftRight::LogCustomInt(int /*value*/) { Tip(GetNode(), SideEdge(*this, false), 1, Vec3(0)); }

}  // namespace Orvik

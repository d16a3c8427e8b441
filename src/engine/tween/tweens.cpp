/*
 * Builds the ready-made tweens for nodes and plain numbers. Most pair a getter and a setter of
 * `Node` through `Property`, whose track reads the start value when the delay is over and writes a
 * blend at each step. Single axes and rotations wrap those accessors first, and the jump has a
 * track of its own. Each tween is started with its node as the target, which is how `Kill` and
 * `IsTweening` find it.
 */
#include "engine/tween/tweens.h"

#include "engine/object/per_run.h"
#include "engine/tween/tween_runner.h"

namespace Engine::Tweens {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// Tweens one coordinate and leaves the others to whoever else is moving them.
template <class Vector>
Tween MoveAxis(const Ref<Node>& node, Vector (Node::*get)() const, void (Node::*set)(Vector), int axis, float to,
               float seconds, Snap snap) {
    const auto read = [=](Node& target) { return (target.*get)()[axis]; };
    const auto write = [=](Node& target, float value) {
        // Reads the vector afresh at every step. One kept from the start would undo what a tween
        // of another axis has written since.
        Vector position = (target.*get)();
        // The last value is rounded too, so a snapped move to 10.4 ends at 10.
        position[axis] = snap == Snap::Yes ? std::round(value) : value;
        (target.*set)(position);
    };
    return Property(node, read, write, to, seconds);
}

/// The same pose as `from`, written within half a turn of `to` on each axis.
Vec3 AnglesNearest(Vec3 from, Vec3 to) {
    // From 350 to 10 degrees the difference is 20, so the start becomes -10 and the node turns 20
    // degrees forwards instead of 340 back.
    return to - Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
}

Tween TurnTo(const Ref<Node>& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, float seconds,
             Turn turn) {
    // Only the start is shifted, so the tween still ends at the very angles in `to`. With
    // `Turn::Whole` the start stays as read, and 0 to 720 makes two full turns.
    const auto read = [=](Node& target) {
        return turn == Turn::Shortest ? AnglesNearest((target.*get)(), to) : (target.*get)();
    };
    return Property(node, read, set, to, seconds);
}

// Moves a node in a straight line and adds a parabola to its height.
class JumpTrack final : public TweenTrack {
public:
    JumpTrack(Node& node, Vec3 to, float height, Snap snap) : node_(node), to_(to), height_(height), snap_(snap) {}

    void Begin() override { from_ = node_.LocalPosition(); }

    void Apply(float eased) override {
        // Takes the target itself at the end, so that no rounding of the blend is left over.
        Vec3 position = eased == 1 ? to_ : LerpUnclamped(from_, to_, eased);
        // The factor is 0 at both ends and 1 halfway: a height of 2 adds 1.5 at a share of 0.25
        // and 2 at 0.5. An easing that overshoots makes it negative, which dips the node below the
        // line.
        position.y += height_ * 4 * eased * (1 - eased);
        node_.SetLocalPosition(snap_ == Snap::Yes ? glm::round(position) : position);
    }

private:
    // A plain reference is enough, because the run has the node as its target and ends before
    // touching the track once that is destroyed.
    Node& node_;
    Vec3 from_;
    Vec3 to_;
    float height_;
    Snap snap_;
};

}  // namespace

void Kill(const Ref<const Object>& target) {
    if (target) PerRun<TweenRunner>().Kill(*target);
}

bool IsTweening(const Ref<const Object>& target) { return target && PerRun<TweenRunner>().IsTweening(*target); }

Tween Move(const Ref<Node>& node, Vec3 to, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween LocalMove(const Ref<Node>& node, Vec3 to, float seconds) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween LocalMoveX(const Ref<Node>& node, float to, float seconds) {
    return MoveAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, kX, to, seconds, Snap::No);
}

Tween LocalMoveY(const Ref<Node>& node, float to, float seconds) {
    return MoveAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, kY, to, seconds, Snap::No);
}

Tween AnchoredMove(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMoveX(const Ref<Node>& node, float to, float seconds, Snap snap) {
    return MoveAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kX, to, seconds, snap);
}

Tween AnchoredMoveY(const Ref<Node>& node, float to, float seconds, Snap snap) {
    return MoveAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, kY, to, seconds, snap);
}

Tween LocalJump(const Ref<Node>& node, Vec3 to, float height, float seconds, Snap snap) {
    // Linear pacing puts the top of the arc at half time. Under the usual `OutQuad` it would come
    // after about 29% of the duration. A later `SetEase` by the caller still replaces it.
    return Tween::Start(&*node, std::make_unique<JumpTrack>(*node, to, height, snap), seconds).SetEase(Ease::Linear);
}

Tween SizeDelta(const Ref<Node>& node, Vec2 to, float seconds) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Scale(const Ref<Node>& node, Vec3 to, float seconds) {
    return Property(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Rotate(const Ref<Node>& node, Vec3 to, float seconds, Turn turn) {
    return TurnTo(node, &Node::EulerAngles, &Node::SetEulerAngles, to, seconds, turn);
}

Tween LocalRotate(const Ref<Node>& node, Vec3 to, float seconds, Turn turn) {
    return TurnTo(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, to, seconds, turn);
}

Tween Float(float from, float to, float seconds, std::function<void(float)> onValue, const Object* owner) {
    // The getter just returns `from`, as there is no object to read. Without an owner no
    // destruction ends the tween, so whatever `onValue` captures must last until the tween ends or
    // is disposed.
    return Detail::Start(owner, [from] { return from; }, std::move(onValue), to, seconds);
}

}  // namespace Engine::Tweens

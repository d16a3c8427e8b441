#pragma once

#include <functional>
#include <memory>

#include "engine/math/color.h"
#include "engine/object/node.h"
#include "engine/tween/tween.h"

/// Starts tweens. Each goes from the value that it finds when its delay ends to `to`, in game time and eased by
/// `OutQuad` unless its handle is told otherwise. A null target raises `NullError`.
namespace Engine::Tweens {

/// Whether a position is rounded to whole units on the way.
enum class Snap : bool { No, Yes };
/// Whether each angle turns by the shortest way, or through the whole difference as in a spin of 720 degrees.
enum class Turn : bool { Shortest, Whole };

/// Kills the tweens of exactly this object: a node's own, not those of its components. Does nothing for null.
void Kill(const Ref<const Object>& target);
bool IsTweening(const Ref<const Object>& target);

Tween Move(const Ref<Node>& node, Vec3 to, float seconds);
Tween LocalMove(const Ref<Node>& node, Vec3 to, float seconds);
Tween LocalMoveX(const Ref<Node>& node, float to, float seconds);
Tween LocalMoveY(const Ref<Node>& node, float to, float seconds);
Tween AnchoredMove(const Ref<Node>& node, Vec2 to, float seconds);
Tween AnchoredMoveX(const Ref<Node>& node, float to, float seconds, Snap snap = Snap::No);
Tween AnchoredMoveY(const Ref<Node>& node, float to, float seconds, Snap snap = Snap::No);
/// A straight move with one arc of `height` on top of it. It is linear by default.
Tween LocalJump(const Ref<Node>& node, Vec3 to, float height, float seconds, Snap snap = Snap::No);
Tween SizeDelta(const Ref<Node>& node, Vec2 to, float seconds);
Tween Scale(const Ref<Node>& node, Vec3 to, float seconds);
Tween Rotate(const Ref<Node>& node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(const Ref<Node>& node, Vec3 to, float seconds, Turn turn = Turn::Shortest);

/// A plain number. With an `owner` it can be killed by that, and ends when that is destroyed.
Tween Float(float from, float to, float seconds, std::function<void(float)> onValue, const Object* owner = nullptr);

namespace Detail {
template <class T, class Get, class Set>
class PropertyTrack final : public TweenTrack {
public:
    PropertyTrack(Get get, Set set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    void Begin() override { from_ = get_(); }
    void Apply(float eased) override { set_(eased == 1 ? to_ : LerpUnclamped(from_, to_, eased)); }

private:
    Get get_;
    Set set_;
    T from_{};
    T to_;
};

template <class T, class Get, class Set>
Tween Start(const Object* owner, Get get, Set set, T to, float seconds) {
    return Tween::Start(owner, std::make_unique<PropertyTrack<T, Get, Set>>(std::move(get), std::move(set), to),
                        seconds);
}
}  // namespace Detail

/// Any float, vector or colour of an object, through `get(object)` and `set(object, value)`; methods will do.
template <class Target, class Get, class Set, class T>
Tween Property(const Ref<Target>& target, Get get, Set set, T to, float seconds) {
    Target* object = &*target;
    return Detail::Start(
        object, [object, get = std::move(get)] { return std::invoke(get, *object); },
        [object, set = std::move(set)](T value) { std::invoke(set, *object, value); }, to, seconds);
}

/// A public field: `Tweens::Field(image, &Image::fillAmount, 1, 0.5f)`.
template <class Target, class Owner, class T>
Tween Field(const Ref<Target>& target, T Owner::* field, std::type_identity_t<T> to, float seconds) {
    return Property(target, field, [field](Target& object, T value) { object.*field = value; }, to, seconds);
}

/// For anything with a `color`.
template <class Target>
Tween Tint(const Ref<Target>& target, Color to, float seconds) {
    return Field(target, &Target::color, to, seconds);
}

/// For anything with an `alpha` or a `color`.
template <class Target>
Tween Fade(const Ref<Target>& target, float to, float seconds) {
    if constexpr (requires { target->alpha; }) {
        return Field(target, &Target::alpha, to, seconds);
    } else {
        return Property(
            target, [](Target& object) { return object.color.a; },
            [](Target& object, float alpha) { object.color.a = alpha; }, to, seconds);
    }
}

}  // namespace Engine::Tweens

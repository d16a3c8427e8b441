#pragma once

#include "engine/object/component.h"
#include "engine/physics/solid.h"
#include "engine/reactive/observable.h"

namespace Engine {

/// An area in the x-y plane that `Physics::OverlapPoint` finds while it is enabled. Measures are in the node's space.
class Collider2D : public Component {
public:
    Vec2 offset{0};

    virtual bool Contains(Vec2 worldPoint) const = 0;

    ENGINE_TYPE(Collider2D, Component, (offset))

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1};

    bool Contains(Vec2 worldPoint) const override;

    ENGINE_TYPE(BoxCollider2D, Collider2D, (size))
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    bool Contains(Vec2 worldPoint) const override;

    ENGINE_TYPE(CircleCollider2D, Collider2D, (radius))
};

/// A volume that rays hit while it is enabled. It pushes nothing away. Measures are in the node's space.
class Collider : public Component {
public:
    Vec3 center{0};
    bool isTrigger = false;

    /// The other collider, in the frame in which two begin to touch of which at least one is a trigger.
    Subject<Ref<Collider>> OnTriggerEnter;

    virtual Solid InWorld() const = 0;

    ENGINE_TYPE(Collider, Component, (center, isTrigger))

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    Solid InWorld() const override;

    ENGINE_TYPE(BoxCollider, Collider, (size))
};

/// It stays round under an uneven scale, by taking the largest.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Solid InWorld() const override;

    ENGINE_TYPE(SphereCollider, Collider, (radius))
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/object/roster.h"
#include "engine/physics/colliders.h"

namespace Engine {

/// The enabled colliders of a world, and which of them touch.
class PhysicsWorld {
public:
    Roster<Collider2D> areas;
    Roster<Collider> volumes;

    /// Also forgets its contacts, so that it makes them anew when it comes back.
    void Remove(Collider& collider);

    /// The physics phase of a frame: tells the colliders of contacts that have begun since the last one.
    void DeliverContacts();

private:
    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;

        bool Involves(const Collider& collider) const { return trigger.Get() == &collider || other.Get() == &collider; }
    };

    void FindContactsOf(Collider& trigger);

    std::vector<Contact> contacts_;
    std::vector<Contact> previous_;
    std::vector<Contact> begun_;
};

}  // namespace Engine

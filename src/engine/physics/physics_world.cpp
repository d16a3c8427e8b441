/*
 * Finds the touching pairs anew each frame by testing each trigger against the volumes, and
 * announces those that were not there the frame before. Finding is finished before telling starts,
 * so callbacks cannot disturb the search.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace Engine {

void PhysicsWorld::Remove(Collider& collider) {
    volumes.Remove(collider);
    std::erase_if(contacts_, [&](const Contact& contact) { return contact.Involves(collider); });
}

void PhysicsWorld::DeliverContacts() {
    // Last frame's contacts become the ones to compare with.
    std::swap(previous_, contacts_);
    contacts_.clear();
    begun_.clear();
    volumes.ForEach([this](Collider& collider) {
        if (collider.isTrigger) FindContactsOf(collider);
    });

    for (const auto& [trigger, other] : begun_) {
        // An earlier contact may have switched either off, as when a shot is used up by its first hit.
        if (!trigger->IsActiveAndEnabled() || !other->IsActiveAndEnabled()) continue;
        trigger->OnTriggerEnter.Publish(other);
        other->OnTriggerEnter.Publish(trigger);
    }
}

void PhysicsWorld::FindContactsOf(Collider& trigger) {
    const Solid solid = trigger.InWorld();
    volumes.ForEach([&](Collider& other) {
        const auto isThisPair = [&](const Contact& contact) {
            return contact.Involves(trigger) && contact.Involves(other);
        };
        // Colliders on one node ignore each other, which also rules out a trigger meeting itself.
        if (&other.GetNode() == &trigger.GetNode() || !solid.Touches(other.InWorld())) return;
        // Two triggers find each other from both sides; the second find is dropped.
        if (std::ranges::any_of(contacts_, isThisPair)) return;

        contacts_.push_back({trigger, other});
        // A pair that touches in frames 1 and 2 begins only in frame 1; apart in 3 and touching in
        // 4, it begins again.
        if (std::ranges::none_of(previous_, isThisPair)) begun_.push_back(contacts_.back());
    });
}

}  // namespace Engine

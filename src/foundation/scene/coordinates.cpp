/*
 * Changes one coordinate of a node by reading the whole position, replacing one component in a
 * copy and writing it back, so the other coordinates keep their values. World, local and anchored
 * positions each have their own setters, and the adding forms read the current x and go through
 * the matching setter.
 */
#include "foundation/scene/coordinates.h"

namespace Orvik::OrvikExtensions {

namespace {

// The enumerators index the vector's components, so they must stay in this order from 0.
enum Axis { kX, kY, kZ };

// Takes the vector by value. `kZ` needs a vector of three components.
template <class Vector>
Vector With(Vector vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void SetX(const Ref<Node>& node, float value) { node->SetPosition(With(node->Position(), kX, value)); }
void SetY(const Ref<Node>& node, float value) { node->SetPosition(With(node->Position(), kY, value)); }
void SetZ(const Ref<Node>& node, float value) { node->SetPosition(With(node->Position(), kZ, value)); }

void SetLocalX(const Ref<Node>& node, float value) { node->SetLocalPosition(With(node->LocalPosition(), kX, value)); }
void SetLocalY(const Ref<Node>& node, float value) { node->SetLocalPosition(With(node->LocalPosition(), kY, value)); }
void SetLocalZ(const Ref<Node>& node, float value) { node->SetLocalPosition(With(node->LocalPosition(), kZ, value)); }
void AddLocalX(const Ref<Node>& node, float value) { SetLocalX(node, node->LocalPosition().x + value); }

void SetAnchorX(const Ref<Node>& node, float value) {
    node->SetAnchoredPosition(With(node->AnchoredPosition(), kX, value));
}
void AddAddX(const Ref<Node>& node, float value) { SetAnchorX(node, node->AnchoredPosition().x + value); }

Vec2 GetXzVector2(const Ref<Node>& node, bool world) {
    const Vec3 position = world ? node->Position() : node->LocalPosition();
    // The result's y holds the node's z: (1, 2, 3) becomes (1, 3).
    return {position.x, position.z};
}

}  // namespace Orvik::OrvikExtensions

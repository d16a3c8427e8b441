/*
 * Computes poses and rectangles from the local values that a node stores. Setters write those
 * values and mark the node and its subtree stale; the world matrix is rebuilt only when
 * LocalToWorld is next read, parents first. The position is stored relative to the anchor point,
 * so it follows the parent's rectangle. Setters for world values convert into the parent's space
 * and pass on to the local ones.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/object/node.h"

namespace Engine {
namespace {

const Quat kNoRotation(1, 0, 0, 0);

}  // namespace

Vec2 Node::AnchorPoint() const {
    if (!parent_) return Vec2(0);
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    // With both anchors at 0, a parent of 200 by 100 and its pivot at 0.5, this is (-100, -50):
    // the parent's bottom left corner seen from its pivot.
    return (anchor - parent_->pivot_) * parent_->size_;
}

// A node is never fresher than its parent, so the walk can stop at one that is stale already.
void Node::InvalidatePose() {
    if (std::exchange(poseIsStale_, true)) return;
    for (const auto& child : children_) child->InvalidatePose();
}

void Node::Resize() {
    // Needed even when the size stays the same: moving both anchors from 0.5 to 0 leaves the span
    // at 0 but shifts the node.
    InvalidatePose();
    // Under a parent 200 wide, anchors at 0 and 1 with a size delta of -20 give 180.
    const Vec2 span = parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2(0);
    if (std::exchange(size_, span + sizeDelta_) == size_) return;
    ++layoutRevision_;
    if (parent_) ++parent_->layoutRevision_;
    for (const auto& child : children_) child->Resize();
}

const Mat4& Node::LocalToWorld() const {
    if (poseIsStale_) {
        Mat4 local = rotation_ == kNoRotation ? Mat4(1) : glm::mat4_cast(rotation_);
        // Scaling the columns applies the scale before the rotation.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
        local[3] = Vec4(LocalPosition(), 1);
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        poseIsStale_ = false;
        ++poseRevision_;
    }
    return localToWorld_;
}

std::uint32_t Node::PoseRevision() const {
    // Brings the matrix up to date first, as the counter moves only when the matrix is rebuilt.
    LocalToWorld();
    return poseRevision_;
}

Vec3 Node::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // Undoes the steps of LocalToWorld in reverse, parents first: position 10 and scale 2 turn 14
    // into 4 and then 2. A matrix with a zero scale would have no inverse.
    Vec3 point = (parent_ ? parent_->InverseTransformPoint(world) : world) - LocalPosition();
    if (rotation_ != kNoRotation) point = Inverse(rotation_) * point;
    return {SafeDivide(point.x, scale_.x), SafeDivide(point.y, scale_.y), SafeDivide(point.z, scale_.z)};
}

Vec3 Node::LocalPosition() const { return anchoredPosition_ + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(anchoredPosition_, position - Vec3(AnchorPoint(), 0)) != anchoredPosition_) InvalidatePose();
}

Vec3 Node::Position() const { return Vec3(LocalToWorld()[3]); }

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetLocalEulerAngles(Vec3 angles) {
    if (std::exchange(eulerAngles_, angles) == angles) return;
    rotation_ = FromEuler(angles);
    InvalidatePose();
}

Vec3 Node::EulerAngles() const {
    // Below an unrotated parent the angles come back as written, so 370 stays 370.
    return parent_ && parent_->Rotation() != kNoRotation ? ToEuler(Rotation()) : eulerAngles_;
}

void Node::SetEulerAngles(Vec3 angles) {
    if (parent_ && parent_->Rotation() != kNoRotation) {
        SetRotation(FromEuler(angles));
    } else {
        SetLocalEulerAngles(angles);
    }
}

void Node::SetLocalRotation(Quat rotation) {
    // Kept at unit length, which the conversion to a matrix relies on.
    rotation_ = glm::normalize(rotation);
    eulerAngles_ = ToEuler(rotation_);
    InvalidatePose();
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) == scale) return;
    if (parent_) ++parent_->layoutRevision_;
    InvalidatePose();
}

// Multiplies axis by axis and leaves rotation out, which lets MoveUnder divide by it in the same
// way.
Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == AnchoredPosition()) return;
    anchoredPosition_ = Vec3(position, anchoredPosition_.z);
    InvalidatePose();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Resize();
}

void Node::SetPivot(Vec2 pivot) {
    // Children are placed from their parent's pivot, so they go stale too; no size depends on it.
    if (std::exchange(pivot_, pivot) != pivot) InvalidatePose();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) Resize();
}

// Solves the sum in Resize for the size delta: 180 under a parent 200 wide with anchors at 0 and 1
// gives -20.
void Node::SetSize(Vec2 size) { SetSizeDelta(parent_ ? size - parent_->size_ * (anchorMax_ - anchorMin_) : size); }

}  // namespace Engine

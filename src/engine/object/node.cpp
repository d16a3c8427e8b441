/*
 * Keeps the node tree: who owns whom, in what order, and what is active. A parent owns its
 * children, and a move takes the owner out with LeaveParent and hands it to Adopt. Creating,
 * moving, showing or hiding a node and adding a component finish with a Lifecycle refresh, which
 * runs the hooks that have become due. Changes in the tree also raise revision counters, by which
 * others can tell that something is out of date.
 */
#include "engine/object/node.h"

#include <algorithm>

#include "engine/object/errors.h"
#include "engine/object/lifecycle.h"
#include "engine/object/per_run.h"
#include "engine/reflect/register.h"
#include "engine/scene/scenes.h"

namespace Engine {

ENGINE_REGISTER(Node);
ENGINE_REGISTER_METHODS(Node, SetActive, Destroy, SetAsFirstSibling, SetAsLastSibling);

Node::Node() = default;
// Defined here because deleting the components needs the complete Component type, which the header
// only declares.
Node::~Node() = default;

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& node = (parent ? *parent : Scenes::Active().Root()).Adopt(std::unique_ptr<Node>(new Node));
    node.name = std::move(name);
    // The node starts out inactive in the hierarchy; this turns it on if its parent is active.
    PerRun<Lifecycle>().Refresh(node);
    return node;
}

void Node::Destroy() { PerRun<Lifecycle>().DestroyLater(this); }

Ref<Scene> Node::GetScene() const { return parent_ ? parent_->GetScene() : scene_; }

Ref<Node> Node::Parent() const { return ParentNode(); }

void Node::SetParent(const Ref<Node>& parent, Keep keep) { MoveUnder(parent ? *parent : GetScene()->Root(), keep); }

void Node::MoveUnder(Node& parent, Keep keep) {
    if (&parent == parent_) return;
    if (!parent_ || parent.IsWithin(*this)) throw std::invalid_argument("a node cannot be moved below itself: " + name);

    // Taken before the move, since the world values depend on the old parent and Adopt recomputes
    // the size.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = size_;
    parent.Adopt(LeaveParent());

    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = parent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scale of 4 becomes 0.5; an axis whose parent scale
            // is 0 keeps its local scale. The direct write is enough because Adopt has left the
            // pose stale.
            if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
        }
        // Setting a rotation recomputes the Euler angles, so an unchanged one is left alone to
        // keep them as written.
        if (Rotation() != rotation) SetRotation(rotation);
        SetSize(size);
        SetPosition(position);
    }
    PerRun<Lifecycle>().Refresh(*this);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    adopted.Resize();
    adopted.NoteChangeInParent();
    return adopted;
}

std::unique_ptr<Node> Node::LeaveParent() {
    // Comes first, while parent_ still names the parent whose layout changes.
    NoteChangeInParent();
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise delete the node.
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

void Node::NoteChangeInParent() {
    if (parent_) ++parent_->layoutRevision_;
    PerRun<Lifecycle>().NoteHierarchyChange();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const { return children_.at(index).get(); }

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        // The first child with a matching name decides: if "Panel" has no "Title", a later sibling
        // also called "Panel" is not tried.
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

std::string Node::Path() const { return ParentNode() ? parent_->Path() + '/' + name : name; }

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, Count(siblings) - 1);
    if (from == to) return;
    if (from < to) {
        // Moving index 1 to 3 turns A B C D into A C D B; the other branch, from 3 to 1, gives A D
        // B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    NoteChangeInParent();
}

void Node::SetAsFirstSibling() { SetSiblingIndex(0); }
// The index is clamped to the last place.
void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Node::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    NoteChangeInParent();
    PerRun<Lifecycle>().Refresh(*this);
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    // Set before the refresh, which reads it to decide whether hooks are due. A null component
    // raises NullError.
    Require(component).node_ = this;
    Component& added = *components_.emplace_back(std::move(component));
    PerRun<Lifecycle>().Refresh(added);
    return added;
}

bool Node::Search(Reach reach, bool (*accept)(Component&, void*), void* result) const {
    // The node's own components are offered even when it is inactive; only children are filtered
    // by activity.
    for (const auto& component : components_) {
        if (accept(*component, result)) return true;
    }
    if (reach == Reach::Self) return false;
    if (reach == Reach::Above) return parent_ && parent_->Search(reach, accept, result);
    return std::ranges::any_of(children_, [&](const auto& child) {
        return (reach == Reach::AllBelow || child->activeInHierarchy_) && child->Search(reach, accept, result);
    });
}

std::uint64_t HierarchyRevision() { return PerRun<Lifecycle>().Revision(); }

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/object/ref.h"

namespace Engine {

class Component;
class Scene;

/// Whether a look-up also enters nodes that are not active in the hierarchy.
enum class Inactive : bool { Skip, Include };

/// What stays as it is when a node gets another parent.
enum class Keep : bool { WorldPose, LocalPose };

/// A place in a scene: a name, a pose, a rectangle, children and components.
///
/// Every node has a rectangle, anchored in its parent's. It is empty and centred unless something sets it, and then
/// the anchored position is simply the local one.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    /// A new, empty, active node under `parent`, or at the top of the active scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);

    ~Node() override;

    /// Destroys the node with everything on and below it, at the end of the frame.
    void Destroy();

    // Hierarchy

    Ref<Scene> GetScene() const;
    /// Null for a node at the top of its scene.
    Ref<Node> Parent() const;
    /// A null parent moves the node to the top of its own scene.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::WorldPose);
    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<Node> Child(int index) const;
    std::vector<Ref<Node>> Children() const;
    /// The node at a path of names such as "Panel/Title"; null when there is none.
    Ref<Node> Find(std::string_view path) const;
    /// The names from the top of the scene down to this node.
    std::string Path() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the hooks of the components concerned before it returns.
    void SetActive(bool active);

    // Pose. Angles are in degrees.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    /// Reads back as written, so that adding to one axis accumulates.
    Vec3 LocalEulerAngles() const { return eulerAngles_; }
    void SetLocalEulerAngles(Vec3 angles);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 angles);
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation);
    Quat Rotation() const;
    void SetRotation(Quat rotation);

    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    /// The product of the scales from the top of the scene down.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    /// An axis whose scale is 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Rectangle. Anchors and the pivot are fractions, from the bottom left.

    Vec2 AnchoredPosition() const { return Vec2(anchoredPosition_); }
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// How much larger the rectangle is than the span between its anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    /// The rectangle in the node's own space.
    Rect LocalRect() const { return {-pivot_ * size_, size_}; }

    // Components. `T` is a component class or an interface. Searches are depth first and begin with this node.

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Below(inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Below(inactive));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Reach::Above);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        return All<T>(Reach::Above);
    }

    // For the engine's own walks, which run no foreign code and allocate nothing.

    Node* ParentNode() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    const std::vector<std::unique_ptr<Node>>& ChildNodes() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Changes whenever the world pose or the rectangle does.
    std::uint32_t PoseRevision() const;
    /// Changes with the node's size and with the number, order, activity, sizes and scales of its children.
    std::uint32_t LayoutRevision() const { return layoutRevision_; }

    ENGINE_TYPE(Node, Object, ())

private:
    friend class Component;
    friend class Lifecycle;
    friend class NodeBuilder;
    friend class Scene;

    enum class Reach { Self, ActiveBelow, AllBelow, Above };

    Node();

    static Reach Below(Inactive inactive) { return inactive == Inactive::Skip ? Reach::ActiveBelow : Reach::AllBelow; }

    /// Offers the components within reach to `accept` until it returns true.
    bool Search(Reach reach, bool (*accept)(Component&, void*), void* result) const;

    template <class T>
    Ref<T> First(Reach reach) const {
        T* found = nullptr;
        Search(
            reach, [](Component& c, void* out) { return (*static_cast<T**>(out) = dynamic_cast<T*>(&c)) != nullptr; },
            static_cast<void*>(&found));
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach) const {
        std::vector<Ref<T>> found;
        const auto collect = [](Component& component, void* out) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(out)->emplace_back(match);
            return false;
        };
        Search(reach, collect, &found);
        return found;
    }

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> LeaveParent();
    void MoveUnder(Node& parent, Keep keep);
    Vec2 AnchorPoint() const;
    void InvalidatePose();
    void Resize();
    void NoteChangeInParent();

    Node* parent_ = nullptr;  // A scene's hidden root is the only node without one.
    Scene* scene_ = nullptr;  // Set on that root alone.
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 anchoredPosition_{0};
    Vec3 eulerAngles_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{0};
    Vec2 size_{0};

    mutable Mat4 localToWorld_{1};
    mutable std::uint32_t poseRevision_ = 0;
    std::uint32_t layoutRevision_ = 0;
    mutable bool poseIsStale_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

/// Changes whenever any node is added, removed, moved in the hierarchy, shown or hidden, or any component is enabled or
/// disabled.
std::uint64_t HierarchyRevision();

/// A copy of a node with everything on and below it; references among those point into the copy. It has the original's
/// local pose and active flag, and an active copy gets its hooks inside the call. A null parent is the active scene.
Ref<Node> InstantiateNode(const Node& original, const Ref<Node>& parent = nullptr);

}  // namespace Engine

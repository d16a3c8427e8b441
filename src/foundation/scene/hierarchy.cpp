/*
 * Counts, finds, moves and destroys nodes in the scene tree. Both ways of clearing children share
 * one loop, and attaching a node to a parent reuses the step that stretches it over that parent.
 */
#include "foundation/scene/hierarchy.h"

#include "engine/animation/state_machine.h"

namespace Orvik::OrvikExtensions {

int ChildCountActive(const Ref<Node>& node) {
    return static_cast<int>(std::ranges::count_if(node->ChildNodes(), &Node::ActiveSelf));
}

Ref<Node> GetActiveChild(const Ref<Node>& node, int index) {
    for (const auto& child : node->ChildNodes()) {
        // The index counts down on active children only, since the right side is skipped for the
        // others. With children on, off, on, index 1 gives the third. A negative index finds none.
        if (child->ActiveSelf() && index-- == 0) return child.get();
    }
    return nullptr;
}

int ParentCount(const Ref<Node>& node) {
    int count = 0;
    // A node at the top of its scene gives 0.
    for (const Node* above = node->ParentNode(); above; above = above->ParentNode()) ++count;
    return count;
}

void Release(const Ref<Node>& node, bool deactivate) {
    node->SetParent(nullptr);
    if (deactivate) node->SetActive(false);
}

void SetParentAndExpand(const Ref<Node>& node, const Ref<Node>& parent, bool setFirstSibling, bool setActive) {
    node->SetParent(parent, Keep::LocalPose);
    if (setFirstSibling) node->SetAsFirstSibling();
    SetExpand(node);
    // Comes last, so that the node is already placed and stretched when it is switched on.
    if (setActive) node->SetActive(true);
}

void SetExpand(const Ref<Node>& node) {
    node->SetAnchors(Vec2(0), Vec2(1));
    node->SetSizeDelta(Vec2(0));
    // Clears z as well, which the two-component anchored position below cannot do.
    node->SetLocalPosition(Vec3(0));
    node->SetAnchoredPosition(Vec2(0));
    node->SetLocalScale(Vec3(1));
    node->SetLocalEulerAngles(Vec3(0));
}

void DestroyAllChildren(const Ref<Node>& parent, bool immediately) {
    // A null exception matches none of the children.
    DestroyAllChildrenExcept(parent, nullptr, immediately);
}

void DestroyAllChildrenExcept(const Ref<Node>& parent, const Ref<Node>& except, bool immediately) {
    // Works on its own list, because taking a child off the parent would change the parent's list
    // during the loop.
    std::vector<Ref<Node>> children = parent->Children();
    std::ranges::reverse(children);
    for (const Ref<Node>& child : children) {
        if (child == except) continue;
        if (immediately) {
            child->SetActive(false);
            child->SetParent(nullptr);
        }
        child->Destroy();
    }
}

void ResetAllAnimatorTriggers(const Ref<StateMachine>& animator) { animator->ResetAllTriggers(); }

}  // namespace Orvik::OrvikExtensions

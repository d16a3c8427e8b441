#pragma once

#include "foundation/collections/grid.h"
#include "foundation/collections/present_entries.h"
#include "foundation/collections/sequence.h"

namespace Engine {
class StateMachine;
}

/// Showing, moving and clearing nodes. "Active" here is a node's own flag.
namespace Orvik::OrvikExtensions {

/// For a list of nodes or of components. A missing entry is logged and skipped.
template <class T>
void SetActive(const std::vector<Ref<T>>& list, bool value) {
    ForEachPresent(list, [value](T& element) {
        if constexpr (std::is_same_v<T, Node>) {
            element.SetActive(value);
        } else {
            element.GetNode().SetActive(value);
        }
    });
}

template <class T>
void SetActiveAll(const std::vector<Ref<T>>& list, bool value) {
    SetActive(list, value);
}

int ChildCountActive(const Ref<Node>& node);
/// Counts only the active children; null when there are too few.
Ref<Node> GetActiveChild(const Ref<Node>& node, int index);
int ParentCount(const Ref<Node>& node);

/// The `T` of each direct child that has one. `ifActive` asks for the parent to be active, not the child.
template <class T>
Sequence<Ref<T>> GetComponentsInFirstBornChildren(const Ref<Node>& parent, bool ifActive = false) {
    return Sequence<Ref<T>>([=, next = 0]() mutable -> std::optional<Ref<T>> {
        while (next < parent->ChildCount()) {
            Ref<T> component = parent->Child(next++)->template GetComponent<T>();
            if (component && (!ifActive || parent->ActiveSelf())) return component;
        }
        return std::nullopt;
    });
}

/// Returns pooled items to their pools and empties their cells.
template <class Item>
void ReturnAll(Grid<Ref<Item>>& items) {
    for (Ref<Item>& item : items) {
        if (item) item->Return();
        item = nullptr;
    }
}

/// A missing entry is logged and skipped. Returning an item may take it off the list meanwhile.
template <class Item>
void ReturnAll(std::vector<Ref<Item>>& items, bool clear = true) {
    ForEachPresent(std::vector(items), [](Item& item) { item.Return(); });
    if (clear) items.clear();
}

/// Moves the node to the top of its scene, where it stays in place.
void Release(const Ref<Node>& node, bool deactivate = true);
void SetParentAndExpand(const Ref<Node>& node, const Ref<Node>& parent, bool setFirstSibling = false,
                        bool setActive = false);
/// Makes the rectangle fill its parent's exactly.
void SetExpand(const Ref<Node>& node);

/// From the last child to the first. With `immediately` they are hidden and taken off the parent inside the call.
void DestroyAllChildren(const Ref<Node>& parent, bool immediately = false);
void DestroyAllChildrenExcept(const Ref<Node>& parent, const Ref<Node>& except, bool immediately = false);

void ResetAllAnimatorTriggers(const Ref<StateMachine>& animator);

}  // namespace Orvik::OrvikExtensions

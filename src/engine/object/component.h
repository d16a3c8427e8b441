#pragma once

#include <string>
#include <vector>

#include "engine/object/node.h"
#include "engine/reactive/subscription.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace Engine {

/// Behaviour on a node. Its described fields are filled from scene data before any hook runs.
///
/// A component on an inactive node is not created until the node is first shown, but its methods can be called before.
class Component : public Object {
public:
    Node& GetNode() const { return *node_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True between the enabled hook and the disabled hook.
    bool IsActiveAndEnabled() const { return running_; }

    /// Removes this component from its node, at the end of the frame.
    void DestroyComponent();

    /// "Path/To/Node:Type", for the log.
    std::string Describe() const;

    /// Takes the first step inside the call. The routine ends when this component is disabled; on an inactive node it
    /// is not started. See `StartWorldRoutine` for one that runs on while hidden.
    Subscription StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Timers that run on while this component is hidden and end when it is destroyed.
    Subscription After(float seconds, Action action, Clock clock = Clock::Scaled);
    Subscription Every(float seconds, Action action, Clock clock = Clock::Scaled);

    /// What ends when this component is destroyed (also `subscription.AddTo(*this)`), and what ends when it is next
    /// disabled.
    SubscriptionGroup& UntilDestroyed() { return untilDestroyed_; }
    SubscriptionGroup& UntilDisabled() { return untilDisabled_; }

    template <class T>
    Ref<T> GetComponent() const {
        return node_->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return node_->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return node_->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return node_->GetComponentsInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return node_->GetComponentInParent<T>();
    }

    ENGINE_TYPE(Component, Object, (enabled_))

protected:
    /// Of the components that become active together, lower numbers get their hooks first.
    virtual int CreationOrder() const { return 0; }

    /// Once, when the node is first active, even if the component is not enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while enabled: after all creations and before the first update.
    virtual void OnFirstRun() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}

private:
    friend class Lifecycle;
    friend class Node;
    friend class NodeBuilder;

    Node* node_ = nullptr;
    SubscriptionGroup routines_;
    SubscriptionGroup untilDisabled_;
    SubscriptionGroup untilDestroyed_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool hasRun_ = false;
    bool destroyed_ = false;
};

/// The component of `copy` that stands where `original` stands on its own node.
Component& CounterpartOf(const Component& original, const Node& copy);

/// Copies a node, or the node of a component, and returns the copy of what was given. See `InstantiateNode`.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Node>& parent = nullptr) {
    if constexpr (std::is_same_v<T, Node>) {
        return InstantiateNode(*original, parent);
    } else {
        return static_cast<T*>(&CounterpartOf(*original, *InstantiateNode(original->GetNode(), parent)));
    }
}

}  // namespace Engine

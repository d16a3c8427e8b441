/*
 * Turns changes in the node tree into hook calls on components. A refresh settles which nodes are
 * active in the hierarchy, creates the components that are due and then enables or disables them.
 * Enabling also queues a first run, and updates skip a component until RunFirstRuns has delivered
 * it. Destruction waits in doomed_ until RunDestruction runs the last hooks and drops the object.
 * Hooks may call back into this class, so flags change and queues are taken before a hook runs.
 */
#include "engine/object/lifecycle.h"

#include <algorithm>

#include "engine/object/errors.h"
#include "engine/object/per_run.h"
#include "engine/scene/scene_list.h"

namespace Engine {
namespace {

/// Hooks that keep making more components get their turn again in the next pass.
constexpr int kMaxRounds = 100;

/// An error boundary that names the component, and pays for the name only when there is an error.
template <class Hook>
void RunHook(Component& component, Hook hook) {
    try {
        hook();
    } catch (...) {
        ReportException(component.Describe());
    }
}

}  // namespace

void Lifecycle::SpreadActivity(Node& node, bool active, std::vector<Component*>& affected) {
    // An unchanged node ends the walk, because nothing below it can change either: a child is
    // active only when its parent is. No hook runs in here, so the tree holds still.
    if (std::exchange(node.activeInHierarchy_, active) == active) return;
    for (const auto& component : node.components_) affected.push_back(component.get());
    for (const auto& child : node.children_) SpreadActivity(*child, active && child->activeSelf_, affected);
}

void Lifecycle::Refresh(Node& node) {
    std::vector<Component*> affected;
    SpreadActivity(node, node.activeSelf_ && (!node.parent_ || node.parent_->activeInHierarchy_), affected);

    // Nearly all have the same order, so an insertion sort is both stable and linear.
    const auto order = [](const Component* component) { return component->CreationOrder(); };
    for (auto next = affected.begin(); next != affected.end(); ++next) {
        if (next == affected.begin() || order(next[-1]) <= order(*next)) continue;
        // The upper bound lies behind equal orders, which keeps those in tree order: 0 5 0 becomes
        // 0 0 5, with the last 0 placed second.
        std::rotate(std::ranges::upper_bound(affected.begin(), next, order(*next), {}, order), next, next + 1);
    }

    for (Component* component : affected) {
        // EnableOrDisable clears routines only when a component stops running, so one that was not
        // running loses them here when its node is hidden.
        if (!component->node_->activeInHierarchy_ && !component->running_) component->routines_.Clear();
        CreateIfDue(*component);
    }
    // A second loop, so that the creation hooks of the batch come before its enabling.
    for (Component* component : affected) EnableOrDisable(*component);
}

void Lifecycle::Refresh(Component& component) {
    NoteHierarchyChange();
    if (!component.node_) return;
    CreateIfDue(component);
    EnableOrDisable(component);
}

void Lifecycle::CreateIfDue(Component& component) {
    if (component.created_ || component.destroyed_ || !component.node_->activeInHierarchy_) return;
    // Set before the hook, so a refresh from inside OnCreate does not create the component again.
    component.created_ = true;
    created_.Add(component);
    // Works as a stack, since OnCreate may add components that are created within it. The callers
    // run EnableOrDisable afterwards, which then no longer finds the entry.
    beingCreated_.push_back(&component);
    RunHook(component, [&] { component.OnCreate(); });
    beingCreated_.pop_back();
}

void Lifecycle::EnableOrDisable(Component& component) {
    const bool shouldRun = component.created_ && !component.destroyed_ && component.enabled_ &&
                           component.node_->activeInHierarchy_ &&
                           std::ranges::find(beingCreated_, &component) == beingCreated_.end();
    // The flag changes before the hook runs, so a hook that flips the state again makes a nested
    // call that sees the new state and runs the opposite hook.
    if (std::exchange(component.running_, shouldRun) == shouldRun) return;

    NoteHierarchyChange();
    if (shouldRun) {
        running_.Add(component);
        if (!component.hasRun_) awaitingFirstRun_.emplace_back(&component);
        RunHook(component, [&] { component.OnEnable(); });
    } else {
        running_.Remove(component);
        // Cleared before the hook, so routines started by a nested enable are kept.
        component.routines_.Clear();
        // Taken first, because the hook may enable the component again and start new things.
        SubscriptionGroup ending = std::move(component.untilDisabled_);
        RunHook(component, [&] { component.OnDisable(); });
    }
}

void Lifecycle::RunFirstRuns() {
    // Taking the whole queue lets hooks add to it: a component enabled by a first run gets its own
    // in the next round. What is left after 100 rounds waits for the next call.
    for (int round = 0; round < kMaxRounds && !awaitingFirstRun_.empty(); ++round) {
        for (const Ref<Component>& component : std::exchange(awaitingFirstRun_, {})) {
            // hasRun_ is tested last, so a component skipped because it is not running is queued
            // again when it is enabled. It also stops a second entry, left by switching off and on
            // before the first run.
            if (!component || !component->running_ || std::exchange(component->hasRun_, true)) continue;
            RunHook(*component, [&] { component->OnFirstRun(); });
        }
    }
}

void Lifecycle::RunUpdates() {
    running_.ForEach([](Component& component) {
        if (component.hasRun_) RunHook(component, [&] { component.OnUpdate(); });
    });
}

void Lifecycle::RunLateUpdates() {
    running_.ForEach([](Component& component) {
        if (component.hasRun_) RunHook(component, [&] { component.OnLateUpdate(); });
    });
}

void Lifecycle::SendAppPause(bool paused) {
    // Goes through created_ rather than running_, so disabled components on active nodes hear of
    // it too.
    created_.ForEach([paused](Component& component) {
        if (component.node_->activeInHierarchy_) RunHook(component, [&] { component.OnAppPause(paused); });
    });
}

void Lifecycle::SendAppFocus(bool focused) {
    created_.ForEach([focused](Component& component) {
        if (component.node_->activeInHierarchy_) RunHook(component, [&] { component.OnAppFocus(focused); });
    });
}

void Lifecycle::RunDestruction() {
    for (int round = 0; round < kMaxRounds && !doomed_.empty(); ++round) {
        for (const Ref<Object>& object : std::exchange(doomed_, {})) {
            if (Scene* scene = object.As<Scene>().Get()) {
                Retire(scene->Root());
                PerRun<SceneList>().Erase(*scene);
            } else if (Node* node = object.As<Node>().Get(); node && node->parent_) {
                Retire(*node);
                // The owner returned here is dropped, which frees the node.
                node->LeaveParent();
            } else if (Component* component = object.As<Component>().Get()) {
                Retire(*component);
                component->ExpireReferences();
                std::erase_if(component->node_->components_, [&](const auto& own) { return own.get() == component; });
            }
        }
    }
}

void Lifecycle::Retire(Node& node) {
    std::vector<Component*> affected;
    SpreadActivity(node, false, affected);
    for (Component* component : affected) EnableOrDisable(*component);

    // A hook may move nodes out of the subtree, which saves them, or into it.
    for (bool anyLeft = true; anyLeft;) {
        anyLeft = false;
        for (const Ref<Component>& component : node.GetComponentsInChildren<Component>(Inactive::Include)) {
            // Retired components stay in the list, so destroyed_ is what lets the loop end.
            if (component->destroyed_ || !component->node_->IsWithin(node)) continue;
            Retire(*component);
            anyLeft = true;
        }
    }
    // Comes last, so hooks can still reach the subtree through references.
    Expire(node);
}

void Lifecycle::Retire(Component& component) {
    // Set first: it makes EnableOrDisable stop the component and keeps hooks from creating or
    // enabling it again.
    component.destroyed_ = true;
    EnableOrDisable(component);
    // A component that was never created gets no OnDestroy.
    if (component.created_) {
        created_.Remove(component);
        RunHook(component, [&] { component.OnDestroy(); });
    }
    component.routines_.Clear();
    component.untilDisabled_.Clear();
    component.untilDestroyed_.Clear();
    NoteHierarchyChange();
}

void Lifecycle::Expire(Node& node) {
    node.ExpireReferences();
    for (const auto& component : node.components_) component->ExpireReferences();
    for (const auto& child : node.children_) Expire(*child);
}

}  // namespace Engine

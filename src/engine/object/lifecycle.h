#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/roster.h"

namespace Engine {

/// Decides which hooks are due and runs them, each behind an error boundary.
///
/// Hooks show, hide, add and move nodes at will, so nothing here acts on an earlier decision: each step compares what a
/// component has been told with what is true now.
class Lifecycle {
public:
    /// Brings a subtree up to date after its active flag or its parent changed, or after it was built.
    void Refresh(Node& node);
    /// Brings one component up to date.
    void Refresh(Component& component);

    void RunFirstRuns();
    void RunUpdates();
    void RunLateUpdates();
    void SendAppPause(bool paused);
    void SendAppFocus(bool focused);

    void DestroyLater(Ref<Object> object) { doomed_.push_back(std::move(object)); }
    void RunDestruction();
    /// Runs the last hooks of a subtree and turns the references to it null; the caller frees it.
    void Retire(Node& node);

    std::uint64_t Revision() const { return revision_; }
    void NoteHierarchyChange() { ++revision_; }

private:
    static void SpreadActivity(Node& node, bool active, std::vector<Component*>& affected);
    static void Expire(Node& node);
    void CreateIfDue(Component& component);
    void EnableOrDisable(Component& component);
    void Retire(Component& component);

    Roster<Component> running_;
    Roster<Component> created_;
    std::vector<Component*> beingCreated_;  // These are not enabled before their creation hook has returned.
    std::vector<Ref<Component>> awaitingFirstRun_;
    std::vector<Ref<Object>> doomed_;
    std::uint64_t revision_ = 1;
};

}  // namespace Engine

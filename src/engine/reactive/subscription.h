#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class SubscriptionGroup;

using Action = std::function<void()>;

/// Something under way that can be ended early: a subscriber, timer, routine or tween. Ending only marks it; whoever
/// runs it lets the current step finish and frees it afterwards.
class Activity {
public:
    virtual ~Activity() = default;

    bool HasEnded() const { return ended_; }
    void End();

protected:
    virtual void OnEnd() {}

private:
    bool ended_ = false;
};

/// The handle of an `Activity`. Copies share it, and dropping a handle cancels nothing.
class Subscription {
public:
    /// A handle of nothing, which has already ended.
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Activity> activity) : activity_(std::move(activity)) {}

    /// A handle that runs `action` when it is disposed.
    static Subscription OnDispose(Action action);

    /// False once it has finished or been disposed.
    bool IsActive() const { return activity_ && !activity_->HasEnded(); }
    /// Ends it. Harmless when it has ended already.
    void Dispose() const;

    Subscription AddTo(SubscriptionGroup& group) const;
    /// Ends it when `owner` is destroyed.
    Subscription AddTo(Component& owner) const;

private:
    std::shared_ptr<Activity> activity_;
};

/// Handles that end together, at the latest with the group. A handle may be in several groups.
class SubscriptionGroup {
public:
    SubscriptionGroup() = default;
    SubscriptionGroup(SubscriptionGroup&&) = default;
    ~SubscriptionGroup() { Clear(); }

    /// Handles that have ended are dropped along the way, so a group that is never cleared stays small.
    void Add(Subscription subscription);
    /// Disposes what is in the group, which can then be used again.
    void Clear();
    int ActiveCount() const;

private:
    std::vector<Subscription> members_;
};

}  // namespace Engine

/*
 * Ends activities exactly once, whether through a shared handle, a group or a component: each way
 * leads to Activity::End, which marks the activity and then calls its OnEnd.
 */
#include "engine/reactive/subscription.h"

#include <algorithm>
#include <utility>

#include "engine/object/component.h"
#include "engine/object/errors.h"

namespace Engine {
namespace {

class Disposer final : public Activity {
public:
    explicit Disposer(Action action) : action_(std::move(action)) {}

private:
    void OnEnd() override {
        // Taken out before it runs, so its captures are released afterwards even if handles still
        // keep this object.
        if (const Action action = std::exchange(action_, nullptr)) Guarded("disposing", action);
    }

    Action action_;
};

}  // namespace

void Activity::End() {
    // Marked before OnEnd runs, so a callback that gets back here finds it ended and does nothing.
    if (!std::exchange(ended_, true)) OnEnd();
}

Subscription Subscription::OnDispose(Action action) {
    return Subscription(std::make_shared<Disposer>(std::move(action)));
}

void Subscription::Dispose() const {
    // A copy, because ending may overwrite this very handle.
    if (const std::shared_ptr<Activity> activity = activity_) activity->End();
}

Subscription Subscription::AddTo(SubscriptionGroup& group) const {
    group.Add(*this);
    return *this;
}

Subscription Subscription::AddTo(Component& owner) const { return AddTo(owner.UntilDestroyed()); }

void SubscriptionGroup::Add(Subscription subscription) {
    if (!subscription.IsActive()) return;
    // Sweeping only when full keeps Add cheap on average: 4 live members out of 4 make room for 8.
    if (members_.size() == members_.capacity()) {
        std::erase_if(members_, [](const Subscription& member) { return !member.IsActive(); });
        members_.reserve(members_.size() * 2);
    }
    members_.push_back(std::move(subscription));
}

void SubscriptionGroup::Clear() {
    // The group is emptied first, since disposing may add to it; what is added then stays for the
    // next Clear.
    for (const Subscription& member : std::exchange(members_, {})) member.Dispose();
}

int SubscriptionGroup::ActiveCount() const {
    return static_cast<int>(std::ranges::count_if(members_, &Subscription::IsActive));
}

}  // namespace Engine

#pragma once

#include <queue>

#include "animation/core/base_rx_animator.h"
#include "core/events/bus_records.h"

namespace Orvik {

class BindingToStringTextChange;

/// The banner that shows the bus's notifications, one at a time. The animators belong on a node below this one, since
/// it hears nothing while it is hidden.
class InGameNotificationHandler : public BaseFrameworkView {
public:
    Ref<BindingToStringTextChange> textChange;
    Animators anims;
    std::queue<InGameNotification> notifications;

    void AddQueue(InGameNotification notification);
    void LogCustom() override;

protected:
    void OnEnable() override;
    void OnDisable() override { busy_ = false; }

private:
    void StartShowing();
    Routine ShowAll();
    void ShowNext();

    /// Runs to its end even while the banner is hidden, so that none is left half shown.
    Subscription playing_;
    bool busy_ = false;

    ENGINE_TYPE(InGameNotificationHandler, BaseFrameworkView, (textChange, anims))
};

}  // namespace Orvik

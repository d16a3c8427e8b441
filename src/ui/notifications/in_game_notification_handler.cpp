/*
 * Queues notifications from the bus and plays them one after another through a single routine.
 * Both a new arrival and an enabling try to start that routine, and `busy_` keeps a second one
 * from running beside it. What is still queued when the banner is disabled waits for the next
 * enabling.
 */
#include "ui/notifications/in_game_notification_handler.h"

#include "binding/kinds/string_text_binding.h"
#include "core/events/subject_controller.h"
#include "ui/animator_groups.h"

namespace Orvik {

ENGINE_REGISTER(InGameNotificationHandler);

void InGameNotificationHandler::OnEnable() {
    const auto receive = [this](const InGameNotification& notification) {
        Log::Info(notification.message);
        AddQueue(notification);
    };
    SubjectController::InGameNotification().Subscribe(receive).AddTo(UntilDisabled());
    StartShowing();
}

void InGameNotificationHandler::AddQueue(InGameNotification notification) {
    notifications.push(std::move(notification));
    StartShowing();
}

void InGameNotificationHandler::LogCustom() {
    SubjectController::InGameNotification().Publish({"test", "Test notification"});
}

void InGameNotificationHandler::StartShowing() {
    // The order matters: an inactive banner must not set `busy_`, or the next `OnEnable` would
    // find it taken and show nothing.
    if (IsActiveAndEnabled() && !std::exchange(busy_, true)) StartRoutine(ShowAll());
}

Routine InGameNotificationHandler::ShowAll() {
    const auto isAtRest = [this] { return !playing_.IsActive(); };
    while (!notifications.empty()) {
        co_await Until(isAtRest);
        // The queue is public and may have been emptied during the wait. An exception that left
        // this routine would skip the reset of `busy_` below.
        if (!notifications.empty()) Guarded("a notification", [this] { ShowNext(); });
    }
    // Reached while the last message may still be playing; a routine started now waits for
    // `playing_` first.
    busy_ = false;
}

void InGameNotificationHandler::ShowNext() {
    // Taken out before `pop`, which destroys the front entry.
    const std::string message = std::move(notifications.front().message);
    notifications.pop();
    if (IsPresent(textChange)) textChange->OnChanged(message);
    playing_ = AnimateAll(anims, &BaseRxAnimator::IO_AnimatorInThenOut).Subscribe().AddTo(*this);
}

}  // namespace Orvik

#include "ui/notifications/in_game_notification_handler.h"

#include "binding/kinds/string_text_binding.h"
#include "core/events/subject_controller.h"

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
    if (IsActiveAndEnabled() && !std::exchange(busy_, true)) StartRoutine(ShowAll());
}

Routine InGameNotificationHandler::ShowAll() {
    const auto isAnimating = [](const Ref<BaseRxAnimator>& anim) { return anim && anim->IsAnimating(); };
    while (!notifications.empty()) {
        Guarded("a notification", [this] { ShowNext(); });
        // Some animators take their first step only later in the frame.
        do {
            co_await NextFrame();
        } while (std::ranges::any_of(anims, isAnimating));
    }
    busy_ = false;
}

void InGameNotificationHandler::ShowNext() {
    const std::string message = std::move(notifications.front().message);
    notifications.pop();
    if (IsPresent(textChange)) textChange->OnChanged(message);
    ForEachPresent(anims, &BaseRxAnimator::Animator_InThenOut);
}

}  // namespace Orvik

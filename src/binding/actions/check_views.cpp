/*
 * Connects checks to game events once the kernel has loaded, with subscriptions tied to the view.
 */
#include "binding/actions/check_views.h"

#include "binding/core/listed_events.h"
#include "core/events/subject_controller.h"
#include "core/settings/game_setting.h"

namespace Orvik {

ENGINE_REGISTER(BaseFrameworkViewCheck, CheckRegister, DailyQuestNotifyChecker);

void BaseFrameworkViewCheck::OnKernelLoaded() {
    ListedEvents(SubjectController::OnGameMainEvent(), checkOns).Subscribe([this] { Check(); }).AddTo(*this);
}

void BaseFrameworkViewCheck::OnAppFocus(bool focused) {
    // Focus may arrive before the kernel has loaded, when a check would be too early.
    if (focused && checkOnFocus && IsKernelLoaded()) Check();
}

void DailyQuestNotifyChecker::OnKernelLoaded() {
    // Shows the current state at once, since the event only triggers later checks.
    Check();
    SubjectController::CheckDailyQuestCompleteEvent().Subscribe([this] { Check(); }).AddTo(*this);
}

void DailyQuestNotifyChecker::Check() {
    OrvikExtensions::OnChanged(bindingAnyFinishes, GameSetting().AnyDailyQuestFinish());
}

}  // namespace Orvik

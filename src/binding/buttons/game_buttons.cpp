/*
 * Turns a tap into a product action, a game event, a call to the game controller or a shortcut
 * record. Each handler runs `BaseButton::OnClick` first and then passes its own fields on, without
 * looking at any result.
 */
#include "binding/buttons/game_buttons.h"

#include "core/events/subject_controller.h"
#include "game/flow/base_game_controller.h"
#include "sdk/analytics/records/screen_logs.h"

namespace Orvik {

ENGINE_REGISTER(GameActionButton, GameActionEventButton, GameRootButton, ButtonShortcutLog);

void GameActionButton::OnClick() {
    BaseButton::OnClick();
    SubjectController::ProductGameActionEvent().Publish(ProductAction{key, amount, parameter, parameter2});
}

void GameActionEventButton::OnClick() {
    BaseButton::OnClick();
    SubjectController::OnNext(key);
}

void GameRootButton::OnClick() {
    BaseButton::OnClick();
    BaseGameController().HandlerButton(key, parameter);
}

void ButtonShortcutLog::OnClick() {
    BaseButton::OnClick();
    // Checked only after the base click, so a button with key 0 still behaves as a button and just
    // posts no record.
    if (key == 0) return;
    Vostrel::VostrelLogClickIconShortcut record;
    record.shortcut = ToLower(ShortcutName());
    record.Post();
}

std::string ButtonShortcutLog::ShortcutName() const {
    return BaseGameControllerExtension::GetName(BuiltInEnumType::Shortcut, key);
}

}  // namespace Orvik

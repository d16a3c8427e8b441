/*
 * Puts the game into states that would otherwise take play to reach. Three of the components tie
 * one action to the button on their own node, and the other two wait for a call to their
 * registered method. They write to the shared player, wave and preference data directly, so
 * whatever reads that data sees the change.
 */
#include "devtools/buttons/progress_tools.h"

#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "devtools/buttons/on_click.h"
#include "economy/quests/quest_item_view.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/collections/present_entries.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(NewDayTestButton, DeleteDataButton, PlayLevelButton, GameTest, TestFillQuestScript);
ENGINE_REGISTER_METHODS(GameTest, TestGameLose);
ENGINE_REGISTER_METHODS(TestFillQuestScript, Fill);

void NewDayTestButton::OnFirstRun() {
    OnClickOf(GetComponent<Button>(), *this, [] { ReactivePlayerDailyData::SetForceNewDay(true); });
}

void DeleteDataButton::OnFirstRun() { OnClickOf(GetComponent<Button>(), *this, Preferences::DeleteAll); }

void PlayLevelButton::Register() {
    OnClickOf(GetComponent<Button>(), *this, [this] { Play(); });
}

void PlayLevelButton::Play() const {
    // Typed text that is not a number leaves `level` empty, and then nothing starts. Without a
    // field, level 12 and an `add` of -1 give 11.
    const std::optional<int> level = inputField ? ParseInt(inputField->Text()) : PlayerData().CurrentLevel() + add;
    // A negative index is raised to 0: level 1 with an `add` of -3 gives -2, which starts level 0.
    if (level) BaseGameController().StartLevel(std::max(*level, 0));
}

void GameTest::TestGameLose() {
    WaveData().currentScore.Set(score);
    PlayerData().bestScore.Set(bestScore);
    for (IndexPropertySourceSetter& setter : setters) setter.SetValue();
    // Sent last and after a delay, so that the loss meets the scores and values set above.
    After(1, [] { SubjectController::OnNext(GameActionEvent::ForceBoardLose); });
}

void TestFillQuestScript::Fill() {
    FillQuest(quest.value, quest.value2);
    // Follows the filling, since views updated before it would still show the old amount.
    ForEachPresent(Scenes::FindComponents<GenericQuestItemView>(), &GenericQuestItemView::UpdateStatus);
}

}  // namespace Orvik

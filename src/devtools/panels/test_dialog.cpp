/*
 * Lets a tester change quests, achievements and daily state from one dialog. Each row hands the
 * position of the choice and the typed amount to its callback, which finds the key at the same
 * position in a parallel list. The two buttons call static methods that edit the saved data
 * directly. Edits made here to the player's data end with a notification to all listeners.
 */
#include "devtools/panels/test_dialog.h"

#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "devtools/buttons/on_click.h"
#include "devtools/entry/tap_burst.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "game/flow/base_game_controller.h"
#include "sdk/admob/ads_instance_admob.h"

namespace Orvik {

ENGINE_REGISTER(DropDownItem, DialogTest);

namespace {
// Callers publish this last, so that listeners read the finished values.
void NotifyAll() { SubjectController::NotifyEvent().Publish(NotifyEnum::All); }
}  // namespace

void DropDownItem::Wire(Component& owner, const std::vector<std::string>& names,
                        std::function<void(int, int)> apply) const {
    if (!dropDown) return;
    dropDown->options = names;
    // Captures copies of the references and not `this`, so the click does not depend on where the
    // row itself is stored.
    OnClickOf(button, owner, [choice = dropDown, field = inputField, apply = std::move(apply)] {
        if (const std::optional<int> amount = ParseInt(field->Text())) apply(choice->Value(), *amount);
    });
}

void DialogTest::Register() {
    BaseDialog::Register();
    // Without `admob` the button is left as it is, neither hidden nor wired.
    if (!btnShow || !admob) return;
    btnShow->GetNode().SetActive(admob->testAds);
    OnTapBurst(*this, *btnShow, count, static_cast<float>(time), [this] { Show(); });
}

void DialogTest::OnKernelLoaded() {
    questDropDown.Wire(*this, questNames,
                       [this](int choice, int amount) { FillQuest(questValues.at(choice), amount); });
    achievementDropDown.Wire(*this, achievementNames, [this](int choice, int amount) {
        PlayerData().achievementData.Add(achievementValues.at(choice), amount);
        NotifyAll();
    });
    testDropDown.Wire(*this, questNames2, [this](int choice, int amount) {
        BaseGameController().DialogTest(static_cast<int>(questValues2.at(choice)), amount);
    });
    OnClickOf(btnNewDay, *this, TestNewDay);
    OnClickOf(btnClearData, *this, ClearData);
}

void DialogTest::TestNewDay() {
    DailyData().Clear();
    PlayerData().dailyGiftChecked = false;
    // Moves the gift on by one, from 3 to 4 for instance, while the cleared flag above lets it be
    // claimed again.
    ++PlayerData().dailyGiftProgress;
    NotifyAll();
}

// Resets the gift flags, gems, best score and custom properties. Achievements and the gift's
// progress are not touched here.
void DialogTest::ClearData() {
    ReactivePlayerData& player = PlayerData();
    player.dailyGiftChecked = false;
    DailyData().dailyGiftChecked = false;
    player.gem.Set(0);
    player.bestScore.Set(0);
    for (Reactive<int>& property : player.customPropertyList) property.Set(0);
    NotifyAll();
}

}  // namespace Orvik

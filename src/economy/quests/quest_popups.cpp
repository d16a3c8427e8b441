/*
 * Puts the daily quests or achievements of the game setting into existing rows and keeps them
 * current. `Fill` gives the rows their records, while `Refresh` just updates the status of what
 * they already hold. The list popups fill on registration and on showing, the tabbed one on
 * showing, by the tab number kept in the session. In between, a bus event that names the shown
 * list triggers the refresh.
 */
#include "economy/quests/quest_popups.h"

#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/settings/game_setting.h"

namespace Orvik {
namespace {

std::vector<std::shared_ptr<BaseQuestItem>> RecordsOf(CustomUpdateEvent list) {
    const GameSetting& setting = BaseFrameworkView::GameSetting();
    switch (list) {
        case CustomUpdateEvent::DailyQuest: return {setting.dailyQuestItems.begin(), setting.dailyQuestItems.end()};
        case CustomUpdateEvent::Achievement: return {setting.achievementItems.begin(), setting.achievementItems.end()};
        default: return {};
    }
}

void Fill(const QuestRows& rows, CustomUpdateEvent list) {
    const auto records = RecordsOf(list);
    // Surplus records are reported and left out: with five rows and seven records, the last two
    // are not shown.
    if (records.size() > rows.size()) Log::Error("there are more quests than rows");
    for (int i = 0; i < Count(rows); ++i) {
        // Rows and records share the index, so a missing row leaves its record out and does not
        // shift the others.
        if (!IsPresent(rows[i])) continue;
        rows[i]->GetNode().SetActive(HasIndex(records, i));
        if (HasIndex(records, i)) rows[i]->Setup(records[i]);
    }
}

void Refresh(const QuestRows& rows) { ForEachPresent(rows, &GenericQuestItemView::UpdateStatus); }

}  // namespace

ENGINE_REGISTER(PopupQuestList, PopupDailyQuest, PopupAchievement, DependencyQuestAchievementPopup);
ENGINE_REGISTER_METHODS(DependencyQuestAchievementPopup, OnShow);

void PopupQuestList::Register() {
    BasePopup::Register();
    Fill(items, Listed());
    SubjectController::CustomUpdatedEvent()
        .Where([this](CustomUpdateEvent event) { return event == Listed(); })
        .Subscribe([this] { Refresh(items); })
        .AddTo(*this);
}

void PopupQuestList::OnShowHandler(WhenPopupClose whenClose) {
    BasePopup::OnShowHandler(whenClose);
    // Another view may have claimed a tier since, which changes the reward and the text as well.
    Fill(items, Listed());
}

int DependencyQuestAchievementPopup::CurrentSessionQuestTab() const {
    return ShortHand::GetSessionDataCustomProperty(sessionQuestTab).Value();
}

CustomUpdateEvent DependencyQuestAchievementPopup::CustomUpdateEvent() const {
    // Both tab numbers are settings. The daily one is tested first, so it wins if they are equal.
    const int tab = CurrentSessionQuestTab();
    if (tab == dailyQuestTab) return CustomUpdateEvent::DailyQuest;
    return tab == achievementTab ? CustomUpdateEvent::Achievement : CustomUpdateEvent::None;
}

void DependencyQuestAchievementPopup::OnShow() {
    OrvikExtensions::OnChanged(questTabBindings, CurrentSessionQuestTab());
    Fill(items, CustomUpdateEvent());

    // Ends the subscription of an earlier call, so that a repeated `OnShow` while enabled does not
    // refresh the rows twice for one event.
    refresh_.Dispose();
    // The filter reads the session's tab anew at each event, but the rows keep their records until
    // the next `OnShow`.
    refresh_ = SubjectController::CustomUpdatedEvent()
                   .Where([this](Orvik::CustomUpdateEvent event) { return event == CustomUpdateEvent(); })
                   .Subscribe([this] { Refresh(items); })
                   .AddTo(UntilDisabled());
}

}  // namespace Orvik

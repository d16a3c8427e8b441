#pragma once

#include "economy/quests/quest_item_view.h"
#include "ui/popups/base_popup.h"

namespace Orvik {

/// A popup with a row for each record of one of the game setting's lists. Rows that are left over are hidden.
class PopupQuestList : public BasePopup {
public:
    QuestRows items;

    void OnShowHandler(WhenPopupClose whenClose) override;
    /// An editing aid: takes the rows below.
    void LoadItems() { items = GetComponentsInChildren<GenericQuestItemView>(Inactive::Include); }

protected:
    void Register() override;
    /// Names the list, and what refreshes it on the bus.
    virtual CustomUpdateEvent Listed() const = 0;

    ENGINE_TYPE(PopupQuestList, BasePopup, (items))
};

class PopupDailyQuest : public PopupQuestList {
public:
    int intLoad = 0;

protected:
    CustomUpdateEvent Listed() const override { return CustomUpdateEvent::DailyQuest; }

    ENGINE_TYPE(PopupDailyQuest, PopupQuestList, (intLoad))
};

class PopupAchievement : public PopupQuestList {
protected:
    CustomUpdateEvent Listed() const override { return CustomUpdateEvent::Achievement; }

    ENGINE_TYPE(PopupAchievement, PopupQuestList, ())
};

/// The rows of a popup that has a tab for each list. On any other tab they are all hidden.
class DependencyQuestAchievementPopup : public BasePopupDependency {
public:
    IndexBindings questTabBindings;
    QuestRows items;
    /// The session's custom property that holds the selected tab.
    int sessionQuestTab = 1;
    int dailyQuestTab = 0;
    int achievementTab = 1;
    int intLoad = 0;

    int CurrentSessionQuestTab() const;
    Orvik::CustomUpdateEvent CustomUpdateEvent() const;
    void OnShow() override;

private:
    Subscription refresh_;

    ENGINE_TYPE(DependencyQuestAchievementPopup, BasePopupDependency,
                (questTabBindings, items, sessionQuestTab, dailyQuestTab, achievementTab, intLoad))
};

}  // namespace Orvik

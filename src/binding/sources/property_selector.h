#pragma once

#include "binding/sources/property_link.h"

namespace Orvik {

/// Where a source finds its reactive value.
ENGINE_ENUM(DataEnum, CurrentLevel = -1, Gold, Gem, BestScore, GameController, RootView, View, GameState, PlayMode,
            Energy, PlayerDataByName = 20, DailyDataByName, WeeklyDataByName, SessionDataByName, WaveDataByName,
            GameSaveProperty = 29, CustomPlayerDataProperty, CustomDailyDataProperty, CustomWeeklyDataProperty,
            CustomSessionDataProperty, CustomWaveDataProperty);

/// The settings by which sources, models and setters name a reactive value. Each lists them among its own fields.
struct PropertySelector {
    DataEnum dataEnum = DataEnum::Gold;
    /// For the game controller, the root view, `view` and the records by name.
    std::string propertyName;
    Ref<Component> view;
    /// The slot of a record, or the key of the level's save.
    int customPropertyEnum = 0;

    /// Null when nothing has that name. Raises `std::out_of_range` for an unknown `dataEnum` or slot.
    Reactive<int>* SelectInt() const;
    /// The field, or else the property, `propertyName` of a component.
    Reactive<int>* IntMemberOf(const Ref<Component>& owner) const;
};

}  // namespace Orvik

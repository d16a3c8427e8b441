/*
 * Turns a record of settings into a pointer to a live reactive integer. The choice is made by
 * `dataEnum`: some cases name a fixed member, some look up `propertyName`, and the custom ones use
 * `customPropertyEnum`. The pointer belongs to the selected owner; models and setters pass it to a
 * `PropertyLink`, which keeps a share of the value and turns null into `NullError`.
 */
#include "binding/sources/property_selector.h"

#include "binding/sources/binding_reactive_properties.h"
#include "core/kernel/root_view.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "core/saves/session_data.h"
#include "foundation/reflection/reflection_extension.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

Reactive<int>* PropertySelector::SelectInt() const {
    using App = BaseFrameworkView;
    // There is no default case, so a number between the enumerators, such as 10, falls through to
    // the throw below. A new enumerator needs its own case here.
    switch (dataEnum) {
        case DataEnum::CurrentLevel: return &App::PlayerData().currentLevel;
        case DataEnum::Gold: return &App::PlayerData().gold;
        case DataEnum::Gem: return &App::PlayerData().gem;
        case DataEnum::BestScore: return &App::PlayerData().bestScore;
        case DataEnum::GameController: return App::BaseGameController().GetRootViewProperty(propertyName);
        case DataEnum::RootView: return RootView::rootView()->GetProperty(propertyName);
        case DataEnum::View: return IntMemberOf(view);
        case DataEnum::GameState: return &App::BaseGameController().gameState;
        case DataEnum::PlayMode: return &App::SessionData().playMode;
        case DataEnum::Energy: return &App::PlayerData().energy;
        case DataEnum::PlayerDataByName: return App::PlayerData().GetPropertyByName(propertyName);
        case DataEnum::DailyDataByName: return App::DailyData().GetPropertyByName(propertyName);
        case DataEnum::WeeklyDataByName: return App::WeeklyData().GetPropertyByName(propertyName);
        case DataEnum::SessionDataByName: return App::SessionData().GetPropertyByName(propertyName);
        case DataEnum::WaveDataByName: return App::WaveData().GetPropertyByName(propertyName);
        // From here on the getters return references, so these cases cannot yield null as the
        // lookups by name can; `propertyName` is ignored.
        case DataEnum::GameSaveProperty: return &App::BaseGameController().GetGameSaveProperty(customPropertyEnum);
        case DataEnum::CustomPlayerDataProperty: return &App::PlayerData().GetCustomProperty(customPropertyEnum);
        case DataEnum::CustomDailyDataProperty: return &App::DailyData().GetCustomProperty(customPropertyEnum);
        case DataEnum::CustomWeeklyDataProperty: return &App::WeeklyData().GetCustomProperty(customPropertyEnum);
        case DataEnum::CustomSessionDataProperty: return &App::SessionData().GetCustomProperty(customPropertyEnum);
        case DataEnum::CustomWaveDataProperty: return &App::WaveData().GetCustomProperty(customPropertyEnum);
    }
    throw std::out_of_range("dataEnum");
}

Reactive<int>* PropertySelector::IntMemberOf(const Ref<Component>& owner) const {
    // An unset owner gives the same null as an unknown name, so callers handle both in one check.
    if (!owner) return nullptr;
    return ReflectionExtension::GetMember<Reactive<int>, IntBindingReactiveProperty>(*owner, propertyName);
}

}  // namespace Orvik

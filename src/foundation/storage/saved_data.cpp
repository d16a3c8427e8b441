/*
 * Clears the preferences and then removes the save files one kind at a time; a new kind of save
 * has to be added to this list, because nothing here searches for files.
 */
#include "foundation/storage/saved_data.h"

#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "economy/builder/builder_data.h"
#include "economy/events/event_day_player_data.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_files.h"

namespace Orvik::OrvikExtensions {

void DeleteData() {
    Preferences::DeleteAll();
    ReactivePlayerData::DeleteFile();
    ReactivePlayerDailyData::DeleteFile();
    ReactivePlayerWeeklyData::DeleteFile();
    SaveFiles::Delete("CurrentGameData.json");
    EventDayPlayerData::DeleteAllFile();
    BuilderPlayerData::DeleteFile();
}

}  // namespace Orvik::OrvikExtensions

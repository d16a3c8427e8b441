/*
 * Loads and saves the weekly record, and starts it afresh when the week has changed. The number of
 * the week is kept in the preferences, apart from the file, and `Load` compares it with the
 * calendar's.
 */
#include "core/saves/reactive_player_weekly_data.h"

#include "engine/storage/preferences.h"
#include "engine/storage/save_files.h"
#include "foundation/timing/calendar.h"

namespace Orvik {

ENGINE_REGISTER(ReactivePlayerWeeklyData);

namespace {

constexpr std::string_view kLastEpochWeekKey = "LastEpochWeek";

}  // namespace

ReactivePlayerWeeklyData ReactivePlayerWeeklyData::Load() {
    ReactivePlayerWeeklyData data;
    if (IsNewWeek()) {
        // Last week's file must not be there to be taken for this week's.
        DeleteFile();
        SetLastEpochWeek(OrvikExtensions::GetEpochWeek());
    } else {
        SaveFiles::LoadInto(FilePath(), data);
    }
    data.Validate();
    return data;
}

bool ReactivePlayerWeeklyData::IsNewWeek() {
    // A missing file counts as a new week, so the first run also stores the week's number. Any
    // difference counts, even an earlier week.
    return !SaveFiles::Exists(FilePath()) || OrvikExtensions::GetEpochWeek() != LastEpochWeek();
}

void ReactivePlayerWeeklyData::DeleteFile() { SaveFiles::Delete(FilePath()); }

int ReactivePlayerWeeklyData::LastEpochWeek() { return Preferences::GetInt(kLastEpochWeekKey); }

void ReactivePlayerWeeklyData::SetLastEpochWeek(int week) { Preferences::SetInt(kLastEpochWeekKey, week); }

void ReactivePlayerWeeklyData::Save() const {
    if (!IgnoreSave()) SaveFiles::Save(FilePath(), *this);
}

}  // namespace Orvik

#pragma once

#include "foundation/prelude.h"

/// The day and week numbers of daily and weekly features, in local time.
namespace Orvik::OrvikExtensions {

/// Today's day of the year plus the testers' stored offset. It starts again on each 1 January.
int GetEpochDayOfYear();
/// In a year without a leap day.
int GetEpochDayOfYear(int month, int day);
bool IsInDate(int epochDate, int startEpochDate, int activeDays);

/// The week of the year as ISO 8601 counts it, so that it changes exactly at `StartOfWeek`.
int GetEpochWeek();
/// 00:00 on the Monday of that week.
DateTime StartOfWeek(DateTime dateTime);
/// 00:00 on its Sunday, a day before the week is over.
DateTime EndOfWeek(DateTime dateTime);

/// Since the start of 1970, without regard to time zones.
double TotalSeconds(DateTime dateTime);

}  // namespace Orvik::OrvikExtensions

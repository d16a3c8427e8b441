/*
 * Computes the day and week numbers, week bounds and date windows behind timed features. The week
 * number is built on the start of the week, so both change together.
 */
#include "foundation/timing/calendar.h"

#include "engine/storage/preferences.h"

namespace Orvik::OrvikExtensions {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kCommonYear = 2023;

}  // namespace

int GetEpochDayOfYear() { return DateTime::Now().DayOfYear() + Preferences::GetInt("EpochDayAdd"); }

int GetEpochDayOfYear(int month, int day) { return DateTime(kCommonYear, month, day).DayOfYear(); }

bool IsInDate(int epochDate, int startEpochDate, int activeDays) {
    // The end is exclusive: a start of 10 with 3 days covers 10, 11 and 12. The sum is 64-bit so
    // that it cannot overflow.
    return startEpochDate <= epochDate && epochDate < std::int64_t{startEpochDate} + activeDays;
}

int GetEpochWeek() {
    // A week belongs to the year in which its Thursday lies.
    const DateTime thursday = StartOfWeek(DateTime::Now()).AddDays(3);
    // Days 1 to 7 give week 1, and day 8 gives week 2.
    return (thursday.DayOfYear() - 1) / kDaysPerWeek + 1;
}

DateTime StartOfWeek(DateTime dateTime) {
    // Sunday is day 0 and becomes 6, while Monday becomes 0.
    const int daysSinceMonday = (dateTime.DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek;
    return dateTime.Date().AddDays(-daysSinceMonday);
}

DateTime EndOfWeek(DateTime dateTime) { return StartOfWeek(dateTime).AddDays(kDaysPerWeek - 1); }

double TotalSeconds(DateTime dateTime) { return (dateTime - DateTime::UnixEpoch()).TotalSeconds(); }

}  // namespace Orvik::OrvikExtensions

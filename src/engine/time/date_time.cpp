/*
 * Turns calendar dates into ticks and back, and holds the wall clock of the current run. A
 * `DateTime` built from ticks is clamped to the supported years, so arithmetic that leaves them
 * stops at the edge, while building one from date parts refuses what does not exist. The clock
 * stores universal time and an offset, and local time is their sum.
 */
#include "engine/time/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/scalar.h"
#include "engine/object/per_run.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// One tick before the year 10000 begins.
constexpr std::int64_t kLastTick =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

chrono::sys_days DayOf(DateTime moment) { return kFirstDay + chrono::days(moment.Ticks() / TimeSpan::kTicksPerDay); }

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // Checked as plain integers first, because the chrono types hold narrower values; `ok` then
    // refuses dates such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

struct WallClockState {
    DateTime utcNow;
    TimeSpan utcOffset;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLongest = static_cast<double>(kLastTick);
    // `llround` has no defined result for NaN or beyond its range, so both are dealt with first.
    // The limit also leaves room to add the span to any moment without overflow.
    if (std::isnan(seconds)) return {};
    return {std::llround(Clamp(seconds * kTicksPerSecond, -kLongest, kLongest))};
}

DateTime::DateTime(std::int64_t ticks) : ticks_(Clamp(ticks, 0, kLastTick)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks)
        throw std::out_of_range(
            fmt::format("there is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    ticks_ = *ticks;
}

DateTime DateTime::Now() { return UtcNow() + PerRun<WallClockState>().utcOffset; }
DateTime DateTime::UtcNow() { return PerRun<WallClockState>().utcNow; }

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    std::string full(text);
    if (full.find('T') == std::string::npos) full += "T00:00:00";
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    // The widths are upper limits, so "2027-1-4" is read too. `length` stays 0 unless everything
    // matched, and a rest such as "Z" makes it differ from the text's size.
    std::sscanf(full.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &length);
    const auto ticks = length == Count(full) ? TicksOf(year, month, day, hour, minute, second) : std::nullopt;
    return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()}); }
// On 1 February 31 whole days have passed, which gives 32.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }

// Fractions of a second are dropped.
std::string DateTime::ToIso() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

void WallClock::Set(DateTime utcNow, TimeSpan utcOffset) { PerRun<WallClockState>() = {utcNow, utcOffset}; }

void WallClock::Advance(TimeSpan span) {
    DateTime& now = PerRun<WallClockState>().utcNow;
    // The offset stays as it is, so local time moves along.
    now = now + span;
}

}  // namespace Engine

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    /// The parts of "days, hours:minutes:seconds".
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend auto operator<=>(TimeSpan, TimeSpan) = default;
};

/// A moment of the calendar in ticks of 100 ns from the start of year 1, kept within the years 1 to 9999.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    /// Raises `std::out_of_range` for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The world's wall clock, local and universal.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    /// "2027-01-04" or "2027-01-04T12:00:00".
    static std::optional<DateTime> FromIso(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1.
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    TimeSpan TimeOfDay() const { return {ticks_ % TimeSpan::kTicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    std::string ToIso() const;

    friend DateTime operator+(DateTime a, TimeSpan b) { return DateTime(a.ticks_ + b.ticks); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return DateTime(a.ticks_ - b.ticks); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks_ - b.ticks_}; }
    friend auto operator<=>(DateTime, DateTime) = default;

private:
    std::int64_t ticks_ = 0;
};

/// The wall clock moves on with real frame time; a platform that has a clock of its own sets it before each frame.
namespace WallClock {
void Set(DateTime utcNow, TimeSpan utcOffset);
void Advance(TimeSpan span);
}  // namespace WallClock

}  // namespace Engine

/*
 * Keeps the latest log entries, the on/off switch and the count of caught exceptions together in
 * one LogState. The level helpers and ReportException all end in Write, which stores the entry and
 * echoes it to stderr when the world's options ask for its level.
 */
#include "engine/object/log.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <fmt/format.h>

#include "engine/object/errors.h"
#include "engine/object/per_run.h"
#include "engine/object/world.h"

namespace Engine {
namespace {

constexpr std::size_t kKeptEntries = 1000;
// Indexed by the value of Level, so the order must match the enum.
constexpr std::array kLevelNames{"info", "warning", "error", "exception"};

struct LogState {
    std::deque<Log::Entry> recent;
    bool enabled = true;
    int exceptions = 0;
};

}  // namespace

void Log::Write(Level level, std::string_view text) {
    LogState& log = PerRun<LogState>();
    if (!log.enabled && level != Level::Exception) return;

    if (log.recent.size() == kKeptEntries) log.recent.pop_front();
    log.recent.push_back({level, std::string(text)});

    const auto& echoLevel = World::Current().Options().echoLevel;
    if (echoLevel && level >= *echoLevel) {
        const std::string line = fmt::format("[{}] {}\n", kLevelNames.at(static_cast<std::size_t>(level)), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

bool Log::IsEnabled() { return PerRun<LogState>().enabled; }
void Log::SetEnabled(bool enabled) { PerRun<LogState>().enabled = enabled; }

const std::deque<Log::Entry>& Log::Recent() { return PerRun<LogState>().recent; }

int Log::CountOf(std::string_view text) {
    // An entry with several matches counts once, and entries beyond the 1000 kept are gone.
    const auto contains = [text](const Entry& entry) { return entry.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Recent(), contains));
}

void ReportException(std::string_view where) noexcept {
    // Counted apart from the entries, so the total still holds after old ones drop out.
    ++PerRun<LogState>().exceptions;
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch block; elsewhere it would end the program.
        throw;
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Exception, fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        Log::Write(Log::Level::Exception, where);
    }
}

int CaughtExceptionCount() { return PerRun<LogState>().exceptions; }

}  // namespace Engine

#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace Engine::Log {

enum class Level : int { Info, Warning, Error, Exception };

struct Entry {
    Level level = Level::Info;
    std::string text;
};

void Write(Level level, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// While the log is off only exceptions are written.
bool IsEnabled();
void SetEnabled(bool enabled);

/// The latest entries, oldest first.
const std::deque<Entry>& Recent();
/// How many of the latest entries contain `text`.
int CountOf(std::string_view text);

}  // namespace Engine::Log

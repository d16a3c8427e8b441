#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small values by key, kept in "preferences.json" and committed with the save files, so there is nothing to flush.
/// A key holds one kind of value; reading it as another gives the fallback.
namespace Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
/// A value that is not finite is stored as 0.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool Has(std::string_view key);
/// In alphabetical order.
std::vector<std::string> Keys();
void Delete(std::string_view key);
void DeleteAll();

}  // namespace Engine::Preferences

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the app, named by their path below an asset folder: "art/ui/panel.svg".
namespace Engine::Assets {

std::optional<std::filesystem::path> Find(std::string_view name);
/// Raises `DataError` when there is no such file.
std::string Read(std::string_view name);

}  // namespace Engine::Assets

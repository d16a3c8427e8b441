/*
 * Looks up a named file in the world's asset folders and reads it whole.
 */
#include "engine/scene/assets.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/object/errors.h"
#include "engine/object/world.h"

namespace Engine::Assets {

std::optional<std::filesystem::path> Find(std::string_view name) {
    // The first folder that has the file wins, so their order matters.
    for (const std::filesystem::path& folder : World::Current().Options().assetFolders) {
        std::error_code ignored;
        // With an error code, a failed lookup moves on to the next folder instead of throwing.
        if (auto path = folder / name; std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::string Read(std::string_view name) {
    std::ifstream file(Find(name).value_or(""), std::ios::binary);
    // Also raised when the file exists but cannot be opened.
    if (!file) throw DataError(fmt::format("{}: there is no such file", name));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}  // namespace Engine::Assets

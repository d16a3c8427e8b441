#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/device/device.h"
#include "engine/object/world.h"

namespace CLI {
class App;
}

namespace Platform {
class DataFolder;
}

/// What the game and the tools that run it have in common.
namespace Brannoc {

Engine::AppIdentity Identity();

struct LaunchOptions {
    std::string dataFolder;
    std::optional<Engine::Vec2Int> size;
    std::string scene = "intro";

    /// Adds `--data-dir`, `--size` and `--scene`.
    void AddTo(CLI::App& commandLine, const std::string& defaultFolder);
};

/// Makes a world with the local services, loads its first scene, hands it to `drive` and closes it.
/// Raises `std::runtime_error` when it could not start, failed along the way, or could not save at the end.
void RunApp(Engine::Device& device, Platform::DataFolder& folder, Engine::WorldOptions options,
            const std::string& scene, const std::function<void(Engine::World&)>& drive);

/// Parses the command line and runs `program`. Whatever goes wrong becomes one line and a non-zero exit code.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program);

}  // namespace Brannoc

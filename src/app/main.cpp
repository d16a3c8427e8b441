#include <random>

#include <CLI/CLI.hpp>

#include "app/launch/launch.h"
#include "engine/scene/assets.h"
#include "platform/posix/data_folder.h"
#include "platform/posix/host.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/window_loop.h"

namespace Brannoc {
namespace {

using namespace Platform;

/// The deep indigo that every screen of the game stands on.
constexpr Engine::Pixel kGround{0x1C, 0x1A, 0x52, 0xFF};

void Play(const LaunchOptions& launch) {
    DataFolder folder(launch.dataFolder.empty() ? DataFolder::DefaultPath() : std::filesystem::path(launch.dataFolder));
    SdlDevice device(Identity().name, launch.size);
    device.ShowGround(kGround);

    std::random_device entropy;
    const Engine::WorldOptions options{.seed = std::uniform_int_distribution<std::uint64_t>()(entropy),
                                       .utcNow = Host::UtcNow(),
                                       .utcOffset = Host::UtcOffset()};
    RunApp(device, folder, options, launch.scene, [&](Engine::World& world) {
        if (const auto icon = Engine::Assets::Find("art/home/app_icon.svg")) device.Window().SetIcon(*icon);
        RunInWindow(world, device);
    });
}

}  // namespace
}  // namespace Brannoc

// Only building the option table can throw before RunProgram takes over, and that would be a fault of this program.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App commandLine("Brannoc: sort the rings until each peg holds one colour.", "brannoc");
    Brannoc::LaunchOptions launch;
    launch.AddTo(commandLine, "~/.local/share/brannoc");
    return Brannoc::RunProgram(commandLine, argc, argv, [&] { Brannoc::Play(launch); });
}

/*
 * Holds the start-up shared by programs that run the game: command line options, the life of a
 * world, and the translation of exceptions into exit codes. `RunProgram` parses first, which fills
 * `LaunchOptions`, and then calls the program, which is expected to reach `RunApp`. Errors travel
 * as exceptions up to `RunProgram`, which prints them.
 */
#include "app/launch/launch.h"

#include <CLI/CLI.hpp>

#include "app_version.h"
#include "engine/core.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "platform/local/local_services.h"
#include "platform/posix/data_folder.h"
#include "platform/posix/program_files.h"

namespace Brannoc {
namespace {

using namespace Engine;

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

Vec2Int ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const Vec2Int size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // "540x960" splits into two sides. A lone "540" would be read as both width and height, so the
    // count is checked as well. A side that isn't a number became 0 and fails the lower limit.
    if (sides.size() != 2 || std::min(size.x, size.y) < kShortestSide || std::max(size.x, size.y) > kLongestSide) {
        // This is a kind of `CLI::ParseError`, so `RunProgram` reports it as bad usage.
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text, kShortestSide,
                                  kLongestSide));
    }
    return size;
}

}  // namespace

AppIdentity Identity() { return {.name = "Brannoc", .version = kAppVersion, .packageId = "org.brannoc.game"}; }

void LaunchOptions::AddTo(CLI::App& commandLine, const std::string& defaultFolder) {
    // The options write straight into this object, so it must stay in place until parsing is done.
    commandLine.add_option("--data-dir", dataFolder, "Where progress is saved; by default " + defaultFolder)
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); },
            "The size of the window, such as 540x960")
        ->type_name("WxH");
    commandLine.add_option("--scene", scene, "A scene to load in place of the game's first")->type_name("FILE");
}

void RunApp(Device& device, Platform::DataFolder& folder, WorldOptions options, const std::string& scene,
            const std::function<void(World&)>& drive) {
    device.app = Identity();
    // The world gets pointers to the device and the folder, so both must outlive it. Values that
    // the caller put in these fields are replaced.
    options.device = &device;
    options.files = &folder;
    options.dataFolder = folder.Path();
    options.assetFolders = Platform::AssetFolders();
    // A fixture brings its prefabs, data and art in the folders beside it, or beside its `scenes` folder.
    if (std::error_code ignored; std::filesystem::is_regular_file(scene, ignored)) {
        const std::filesystem::path folder = std::filesystem::absolute(scene).parent_path();
        std::vector<std::filesystem::path> beside{folder};
        if (folder.filename() == "scenes") beside.push_back(folder.parent_path());
        // Put ahead of the program's own folders, nearest first: for `x/scenes/a` the list starts
        // with `x/scenes`, then `x`.
        options.assetFolders.insert(options.assetFolders.begin(), beside.begin(), beside.end());
    }

    World world(std::move(options));
    // Now rather than in the middle of a hook, so that a folder that cannot be recovered stops the start.
    PerRun<Storage>();
    Platform::InstallLocalServices();
    Scenes::Load(scene, LoadMode::Single);
    drive(world);

    const bool saved = world.Close();
    // Read after closing, so a failure raised by then is seen too. It takes precedence over the
    // message about unsaved progress.
    if (world.Failure()) throw std::runtime_error(*world.Failure());
    if (!saved) throw std::runtime_error("the latest progress could not be saved in " + folder.Path().string());
}

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program) {
    try {
        commandLine.parse(argc, argv);
        program();
        return 0;
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return kFailed;
    }
}

}  // namespace Brannoc

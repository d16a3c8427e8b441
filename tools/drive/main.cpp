// Runs the real app on virtual time, one command a line. See "The driver" in docs/architecture.md.

#include <iostream>

#include <CLI/CLI.hpp>

#include "app/launch/launch.h"
#include "driver.h"
#include "platform/posix/data_folder.h"
#include "platform/posix/temporary_folder.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace Brannoc::Drive {
namespace {

using namespace Engine;
using namespace Platform;

constexpr char kCommands[] = R"(Commands, one a line on standard input; each is answered with one line of JSON:
  wait SECONDS            run frames, at least one
  tap X Y                 in window pixels from the top left
  drag X Y X2 Y2
  type TEXT
  focus 0|1               leave the app, or come back
  online 0|1
  clock SECONDS           move the wall clock on
  shot FILE.png           take a picture
  state                   what is on screen
  quit                    close the app, as the end of input does)";

// Raises CLI11's own validation error, so a malformed time is reported as a bad command-line
// option and not as a failure of the app. It is called from the `--clock` callback, before a world
// exists.
DateTime ParseClock(const std::string& text) {
    if (const auto moment = DateTime::FromIso(text)) return *moment;
    throw CLI::ValidationError("--clock", "\"" + text + "\" is not a time such as 2027-01-04T12:00:00");
}

void Run(const LaunchOptions& launch, const WorldOptions& options) {
    // Filled only when no data folder was named. It is declared ahead of `folder`, so it is
    // destroyed after it, and the temporary directory outlasts the object that works in it.
    std::optional<TemporaryFolder> scratch;
    DataFolder folder(launch.dataFolder.empty() ? scratch.emplace().Path() : std::filesystem::path(launch.dataFolder),
                      Survives::ProcessDeath);
    // Declared before the device that is built on it, and so destroyed after it. The same order
    // keeps the photographer alive for as long as the driver uses it.
    SdlRasterizer rasterizer;
    Photographer photographer;
    HeadlessDevice device(rasterizer);
    if (launch.size) device.facts.screenSize = *launch.size;

    // The lambda holds the whole session: `Serve` returns when the commands end, and `RunApp` gets
    // control back then.
    RunApp(device, folder, options, launch.scene,
           [&](World& world) { Driver(world, device, photographer).Serve(std::cin, std::cout); });
}

}  // namespace
}  // namespace Brannoc::Drive

// Only building the option table can throw before RunProgram takes over, and that would be a fault of this program.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    using namespace Brannoc;

    CLI::App commandLine("Plays Brannoc without a window, on virtual time.", "brannoc-drive");
    LaunchOptions launch;
    Engine::WorldOptions options{.echoLevel = Engine::Log::Level::Warning};
    launch.AddTo(commandLine, "a temporary folder");
    commandLine.add_option("--seed", options.seed, "The seed of the random generator")->type_name("N");
    // The help text is put together here, before any argument is parsed, so the time it shows is
    // the default and not one given with `--clock`.
    commandLine
        .add_option_function<std::string>(
            "--clock", [&](const std::string& text) { options.utcNow = Drive::ParseClock(text); },
            "The wall clock at the start; by default " + options.utcNow.ToIso())
        ->type_name("TIME");
    commandLine.add_flag_callback(
        "--verbose", [&] { options.echoLevel = Engine::Log::Level::Info; }, "Log more than warnings and errors");
    commandLine.footer(Drive::kCommands);
    // The lambda captures by reference and so sees the values that parsing has written into
    // `launch` and `options`. Both must stay in this scope until `RunProgram` returns.
    return RunProgram(commandLine, argc, argv, [&] { Drive::Run(launch, options); });
}

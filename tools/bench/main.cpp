/*
 * Measures the game's speed and memory with an automatic player and prints one line of JSON. Three
 * runs of the app follow one another, each with a fresh data folder and device: a long
 * play-through without graphics, the largest board with graphics that discard everything, and the
 * same board with real offscreen drawing. They fill a shared Results, which is printed only after
 * all three have succeeded.
 */
#include <chrono>
#include <numeric>

#include <CLI/CLI.hpp>

#include "app/launch/launch.h"
#include "autoplayer.h"
#include "core/saves/reactive_player_data.h"
#include "engine/render/backend/graphics.h"
#include "engine/render/drawing.h"
#include "game/rings/game_controller.h"
#include "meters.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/virtual_player.h"
#include "platform/posix/data_folder.h"
#include "platform/posix/temporary_folder.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace Brannoc::Bench {
namespace {

using namespace Platform;

const Vec2Int kWindowSize(540, 960);
/// The index of a level of twelve colours, which has fifteen tubes with the extra one.
constexpr int kLargestLevel = 239;
// The memory reference is taken anew before each board up to this level, so what the first boards
// load and cache does not count as growth.
constexpr int kSoakBaseline = 50;

// Times are CPU time in milliseconds, memory is in megabytes, and frame_vs_floor and virtual_speed
// are plain ratios.
struct Results {
    double frame_vs_floor = 0;
    double logic_ms_p99 = 0;
    int draw_calls = 0;
    double idle_allocations = 0;
    double virtual_speed = 0;
    double soak_growth_mb = 0;
};

/// Takes pictures and does nothing with them, which leaves the cost of everything else.
class DiscardingGraphics final : public Graphics {
public:
    // Hands out a real object, so callers can upload to it as usual.
    std::unique_ptr<GpuTexture> CreateTexture(Vec2Int /*size*/) override { return std::make_unique<Discarded>(); }
    void Submit(const DrawList& /*list*/) override {}
    void Present() override {}
    Bitmap ReadPixels() override { return {}; }

private:
    struct Discarded final : GpuTexture {
        void Upload(Vec2Int /*topLeft*/, const Bitmap& /*bitmap*/) override {}
    };
};

void RunFrame() { VirtualPlayer::RunFrames(1); }

template <class Work>
double CpuSecondsOf(Work work) {
    // CPU time rather than wall time, so waiting and other processes do not count.
    const double start = CpuSeconds();
    work();
    return CpuSeconds() - start;
}

/// Runs the app for a player who has reached `level`.
void RunAt(int level, Graphics* graphics, const std::string& scene, const Action& play) {
    // Declared first and so destroyed last, after everything that may still use the folder.
    const TemporaryFolder scratch;
    DataFolder folder(scratch.Path(), Survives::ProcessDeath);
    // The save file must exist before the app starts. For 239 it reads
    // {"currentLevel":{"value":239}}; level 0 writes none and starts as a new player.
    if (level > 0) folder.Write("ReactivePlayerData.json", fmt::format(R"({{"currentLevel":{{"value":{}}}}})", level));

    SdlRasterizer rasterizer;
    HeadlessDevice device(rasterizer);
    device.facts.screenSize = kWindowSize;
    device.graphics = graphics;
    RunApp(device, folder, {.echoLevel = Log::Level::Exception}, scene, [&](World&) {
        play();
        // Exceptions that the game caught itself would leave the figures looking normal, so they
        // fail the run here.
        if (CaughtExceptionCount() > 0) throw std::runtime_error("the game raised an exception");
    });
}

/// Lays out all fifteen tubes and waits until what follows a start, such as the banner, has come.
void SetUpLargestBoard() {
    Autoplayer player(RunFrame);
    player.ReachBoard();
    player.AddExtraTube();
    // The wait lets late arrivals come up, and the second ReachBoard dismisses them before
    // anything is measured.
    player.Wait(10);
    player.ReachBoard();
    if (Autoplayer::Game().Tubes().size() != 15) throw std::runtime_error("the board does not have 15 tubes");
}

void MeasureDrawing(Graphics& graphics, Results& results) {
    SetUpLargestBoard();
    double frames = 0;
    double floor = 0;
    Autoplayer([&] {
        const std::int64_t presented = Drawing::PresentedCount();
        const double frame = CpuSecondsOf(RunFrame);
        // A frame that presented nothing has no drawing to compare with, so it is left out of both
        // sums.
        if (Drawing::PresentedCount() == presented) return;
        frames += frame;
        // Submits the same list again by itself, which gives the least that this frame could have
        // cost. With 6 ms for frames and 4 ms for the bare drawing the ratio is 1.5.
        floor += CpuSecondsOf([&] {
            graphics.Submit(Drawing::LastList());
            graphics.Present();
        });
        results.draw_calls = std::max(results.draw_calls, Count(Drawing::LastList().batches));
    }).Solve();
    results.frame_vs_floor = frames / floor;
}

void MeasureLogic(Results& results) {
    SetUpLargestBoard();
    constexpr int kIdleFrames = 600;
    // Counted before the player starts to pour, so the average is that of a board at rest.
    const std::int64_t allocations = Allocations();
    VirtualPlayer::RunFrames(kIdleFrames);
    results.idle_allocations = static_cast<double>(Allocations() - allocations) / kIdleFrames;

    std::vector<double> frames;
    // The solver runs between frames and not inside the callback, so its time is not in the
    // samples.
    Autoplayer([&] { frames.push_back(CpuSecondsOf(RunFrame)); }).Solve();
    std::ranges::sort(frames);
    // With 200 frames the index is 200 * 99 / 100 = 198, the second slowest. Solve runs at least
    // one frame, so the list is not empty.
    results.logic_ms_p99 = frames[frames.size() * 99 / 100] * 1000;
}

void MeasurePlayThrough(int levels, Results& results) {
    const auto start = std::chrono::steady_clock::now();
    Autoplayer player(RunFrame);
    double baseline = 0;
    // ReachBoard comes before each reading of the level, so a level is read only when its board is
    // ready.
    for (player.ReachBoard(); Autoplayer::Game().Level() < levels; player.ReachBoard()) {
        if (Autoplayer::Game().Level() <= kSoakBaseline) baseline = ResidentMegabytes();
        player.Solve();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // The solver's time is taken off first: 3000 s of game time in 20 s, of which 5 s went into
    // solving, gives 200.
    results.virtual_speed = Time::RealNow() / (elapsed.count() - player.ThinkingSeconds());
    results.soak_growth_mb = ResidentMegabytes() - baseline;
}

void Run(int levels, const std::string& scene) {
    Results results;
    // First, while no graphics driver has been loaded to blur the memory figure.
    RunAt(0, nullptr, scene, [&] { MeasurePlayThrough(levels, results); });

    DiscardingGraphics discarding;
    RunAt(kLargestLevel, &discarding, scene, [&] { MeasureLogic(results); });

    const std::unique_ptr<Graphics> graphics = MakeOffscreenGraphics(kWindowSize);
    RunAt(kLargestLevel, graphics.get(), scene, [&] { MeasureDrawing(*graphics, results); });

    fmt::print(
        "{{\"frame_vs_floor\":{:.3f},\"logic_ms_p99\":{:.3f},\"draw_calls\":{},\"idle_allocations\":{:g},"
        "\"virtual_speed\":{:.0f},\"soak_growth_mb\":{:.2f}}}\n",
        results.frame_vs_floor, results.logic_ms_p99, results.draw_calls, results.idle_allocations,
        results.virtual_speed, results.soak_growth_mb);
}

}  // namespace
}  // namespace Brannoc::Bench

// Only building the option table can throw before RunProgram takes over, and that would be a fault of this program.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App commandLine("Measures Brannoc's speed and memory, and prints the figures as JSON.", "brannoc-bench");
    int levels = 1000;
    std::string scene = "intro";
    commandLine.add_option("--levels", levels, "How far the play-through goes")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    commandLine.add_option("--scene", scene, "The scene to start with")->capture_default_str();
    // The options are captured by reference, as parsing fills them in after this lambda is made.
    return Brannoc::RunProgram(commandLine, argc, argv, [&] { Brannoc::Bench::Run(levels, scene); });
}

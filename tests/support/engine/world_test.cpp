/*
 * Runs a headless app for tests, in two layers: a machine with its folder, renderer and device,
 * which lasts as long as the test, and a world, which is thrown away and rebuilt on each restart.
 * Tests advance the world in fixed frames and act on it through a virtual player. When a world is
 * stopped, the exceptions it caught are compared with the number the test expected.
 */
#include "support/engine/world_test.h"

#include "engine/ui/inspect.h"
#include "platform/headless/virtual_player.h"
#include "platform/local/local_services.h"
#include "platform/posix/data_folder.h"
#include "platform/posix/program_files.h"
#include "platform/posix/temporary_folder.h"
#include "platform/sdl/photographer.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
namespace Player = Platform::VirtualPlayer;

std::optional<Vec2> PointOfButton(std::string_view name) {
    std::optional<Vec2> point;
    for (const Ui::Pressable& button : Ui::Pressables()) {
        // There is no early exit, so the last button of that name wins, which is the frontmost
        // one.
        if (button.name == name) point = button.point;
    }
    return point;
}

}  // namespace

/// What outlives the worlds of a test.
struct WorldTest::Machine {
    // The order of the members matters: the folder needs the path of the place, and the device
    // refers to the rasterizer.
    Platform::TemporaryFolder place;
    Platform::DataFolder folder{place.Path(), Platform::Survives::ProcessDeath};
    Platform::SdlRasterizer rasterizer;
    Platform::Photographer photographer;
    Platform::HeadlessDevice device{rasterizer};
};

// The machine is declared ahead of the device and the data folder, so it exists when they are
// initialised from it.
WorldTest::WorldTest()
    : machine_(std::make_unique<Machine>()), device(machine_->device), dataFolder(machine_->place.Path()) {
    device.app = {.name = "Test", .version = "1.0.0", .packageId = "org.example.test"};
    Start(WorldOptions().utcNow);
}

WorldTest::~WorldTest() { Stop(); }

void WorldTest::Start(DateTime utcNow) {
    std::vector<fs::path> assetFolders = Platform::AssetFolders();
    assetFolders.insert(assetFolders.begin(), Platform::ProgramFolder() / "fixtures");
    world = std::make_unique<World>(WorldOptions{
        .device = &device,
        .files = &machine_->folder,
        .assetFolders = std::move(assetFolders),
        .dataFolder = dataFolder,
        .utcNow = utcNow,
        .echoLevel = Log::Level::Exception,
    });
    Platform::InstallLocalServices();
}

void WorldTest::Stop() {
    if (!world) return;
    // EXPECT lets the world be released even when the numbers differ. The exchange sets the
    // expectation back to 0 for the next world.
    EXPECT_EQ(CaughtExceptionCount(), std::exchange(expectedExceptions, 0)) << "exceptions caught at error boundaries";
    world.reset();
}

void WorldTest::Restart() {
    // Read before the old world goes, and handed on so that the clock does not fall back to its
    // default start.
    const DateTime utcNow = DateTime::UtcNow();
    Stop();
    Start(utcNow);
}

void WorldTest::CloseAndRestart() {
    EXPECT_TRUE(world->Close());
    Restart();
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->Frame(kFrame);
}

// Whole frames only, rounded: 0.6 seconds are 36 frames.
void WorldTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 10 seconds allow
    // 600 frames and 601 tests.
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void WorldTest::Tap(Vec2 point) { Player::Tap(point); }

void WorldTest::Tap(std::string_view button) {
    const std::optional<Vec2> point = PointOfButton(button);
    // A failed ASSERT returns from this method only, and the test itself goes on.
    ASSERT_TRUE(point) << "no button named " << button << " can be pressed";
    Tap(*point);
}

bool WorldTest::CanTap(std::string_view button) { return PointOfButton(button).has_value(); }
void WorldTest::Drag(Vec2 from, Vec2 to) { Player::Drag(from, to); }
void WorldTest::Type(std::string_view text) { Player::Type(text); }
void WorldTest::Shot(const fs::path& file) { machine_->photographer.SavePicture(file); }

Ref<Node> WorldTest::Load(std::string_view json) { return Scenes::LoadText("test", json)->Root().Child(0); }

}  // namespace Engine

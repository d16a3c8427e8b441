#include "support/engine/world_test.h"

#include <cstdlib>

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "brannoc-test-XXXXXX";
    return &Require(mkdtemp(pattern.data()), "cannot make a temporary folder");
}

}  // namespace

WorldTest::WorldTest() : dataFolder(MakeTemporaryFolder()) { Start(WorldOptions().utcNow); }

WorldTest::~WorldTest() {
    Stop();
    fs::remove_all(dataFolder);
}

void WorldTest::Start(DateTime utcNow) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    world = std::make_unique<World>(WorldOptions{
        .assetFolders = {program / "fixtures", program / "assets", program / "generated"},
        .dataFolder = dataFolder,
        .utcNow = utcNow,
    });
}

void WorldTest::Stop() {
    if (!world) return;
    EXPECT_EQ(CaughtExceptionCount(), std::exchange(expectedExceptions, 0)) << "exceptions caught at error boundaries";
    world.reset();
}

void WorldTest::Restart() {
    const DateTime utcNow = DateTime::UtcNow();
    Stop();
    Start(utcNow);
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->Frame(kFrame);
}

void WorldTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

Ref<Node> WorldTest::Load(std::string_view json) { return Scenes::LoadText("test", json)->Root().Child(0); }

}  // namespace Engine

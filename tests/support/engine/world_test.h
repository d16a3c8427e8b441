#pragma once

#include <filesystem>
#include <memory>

#include <gmock/gmock.h>

#include "engine/core.h"
#include "engine/object/world.h"
#include "engine/scene/scenes.h"
#include "platform/headless/headless_device.h"

namespace Engine {

/// A headless world on a data folder of its own, at 60 frames a second. Assets come from `tests/scenes/` first and then
/// from `assets/`. The test fails if an error boundary caught more or fewer exceptions than `expectedExceptions`.
class WorldTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;

protected:
    WorldTest();
    ~WorldTest() override;

    /// Kills the app and starts it again on the same data folder, with the wall clock where it was and no scene loaded.
    void Restart();

    /// Closes the app as its window's close button does, and starts it again in the same way.
    void CloseAndRestart();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when `seconds` have passed without the condition coming true.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// A frame down and a frame up, at a screen point (pixels from the bottom left).
    void Tap(Vec2 point);
    /// The same on the frontmost button of that name. The test fails when a finger could not press one now.
    void Tap(std::string_view button);
    static bool CanTap(std::string_view button);
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string_view text);

    /// Saves a picture of the screen as a PNG file.
    void Shot(const std::filesystem::path& file);

    /// Loads scene data (a scene, a list of nodes or one node) and returns its first node.
    Ref<Node> Load(std::string_view json);

    /// The first node of that name, hidden or not.
    static Ref<Node> NodeNamed(std::string_view name) { return Scenes::FindNode(name, Inactive::Include); }

    /// The first `T` in any scene, or the one on the named node, hidden or not.
    template <class T>
    static Ref<T> Find(std::string_view node = {}) {
        return node.empty() ? Scenes::FindComponent<T>(Inactive::Include) : NodeNamed(node)->GetComponent<T>();
    }

    /// A `T` with default fields on a new node.
    template <class T>
    static Ref<T> Make(const Ref<Node>& parent = nullptr) {
        return Node::Create("Made", parent)->AddComponent<T>();
    }

private:
    struct Machine;

    void Start(DateTime utcNow);
    void Stop();

    std::unique_ptr<Machine> machine_;

protected:
    /// It stays the same over a restart. Its screen is 540 x 960.
    Platform::HeadlessDevice& device;
    std::filesystem::path dataFolder;
    std::unique_ptr<World> world;
    /// For the current world; `Restart` checks it and sets it back to 0.
    int expectedExceptions = 0;
};

}  // namespace Engine

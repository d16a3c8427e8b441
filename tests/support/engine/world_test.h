#pragma once

#include <filesystem>
#include <memory>

#include <gmock/gmock.h>

#include "engine/core.h"
#include "engine/object/world.h"
#include "engine/scene/scenes.h"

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

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when `seconds` have passed without the condition coming true.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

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

    std::filesystem::path dataFolder;
    std::unique_ptr<World> world;
    /// For the current world; `Restart` checks it and sets it back to 0.
    int expectedExceptions = 0;

private:
    void Start(DateTime utcNow);
    void Stop();
};

}  // namespace Engine

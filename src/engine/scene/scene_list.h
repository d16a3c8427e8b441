#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace Engine {

/// The state behind `Scenes`.
struct SceneList {
    /// The first holds the nodes that are kept across loads.
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> active;
    Scene templates{"templates", false};
    std::map<std::string, Ref<Node>, std::less<>> prefabs;

    SceneList();

    /// Takes a built scene and runs its hooks.
    Scene& Add(std::unique_ptr<Scene> scene);
    /// Frees a scene that has been retired.
    void Erase(Scene& scene);
    /// The end of the world: the newest scene goes first, and the kept nodes last.
    void DestroyAll();
};

}  // namespace Engine

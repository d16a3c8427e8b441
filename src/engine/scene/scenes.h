#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"

namespace Engine {

/// A tree of nodes that is loaded and unloaded as one.
class Scene final : public Object {
public:
    /// The nodes of a scene that is not `live` never become active: it holds templates.
    Scene(std::string name, bool live);
    ~Scene() override;

    const std::string& Name() const { return name_; }
    /// The hidden node whose children are the scene's top-level nodes.
    Node& Root() const { return *root_; }

    ENGINE_TYPE(Scene, Object, ())

private:
    std::string name_;
    std::unique_ptr<Node> root_;
};

enum class LoadMode { Single, Additive };

/// A load that takes frames. Its progress waits at 0.9 for as long as activation is not allowed.
struct SceneLoad {
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    Ref<Scene> scene;
};

/// A scene's name is that of its file in `scenes/`, or the path of a ".json" file. Loading builds and wires every
/// component before any hook runs; a fault in the data raises `DataError` and leaves nothing behind.
namespace Scenes {

/// Loads inside the call. `Single` unloads the other scenes at the end of the frame and makes this one active.
Ref<Scene> Load(std::string_view name, LoadMode mode = LoadMode::Additive);
/// The same from text, which is a scene, a list of nodes or one node.
Ref<Scene> LoadText(std::string_view name, std::string_view json);
/// Begins in the next frame; `Single` unloads the other scenes first. A fault in the data fails the world.
std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Additive);
/// At the end of the frame.
void Unload(const Ref<Scene>& scene);

/// Null when no such scene is loaded.
Ref<Scene> Find(std::string_view name);
/// Where nodes without a parent are made.
Scene& Active();
void SetActive(const Ref<Scene>& scene);
/// In load order, the scene of kept nodes first.
const std::vector<std::unique_ptr<Scene>>& All();

/// Moves a node to the top of a scene that is never unloaded.
void KeepAcrossLoads(Node& node);

/// The template in `prefabs/`, to be given to `Instantiate`. Data refers to it as "prefab:name".
Ref<Node> Prefab(std::string_view name);

/// The first node of that name in any scene, depth first.
Ref<Node> FindNode(std::string_view name, Inactive inactive = Inactive::Skip);

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (const auto& scene : All()) {
        if (Ref<T> found = scene->Root().GetComponentInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const auto& scene : All()) {
        for (Ref<T>& found : scene->Root().GetComponentsInChildren<T>(inactive)) all.push_back(std::move(found));
    }
    return all;
}

}  // namespace Scenes
}  // namespace Engine

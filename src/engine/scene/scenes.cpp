/*
 * Loads scenes and prefabs from JSON, keeps the list of loaded scenes and takes them down again. A
 * load builds and wires its scene outside the list; `Activate` then passes it to `SceneList::Add`,
 * where its hooks run. The list belongs to the current run, and its first scene holds the kept
 * nodes. Prefabs are built once into the separate `templates` scene and found there by name
 * afterwards.
 */
#include "engine/scene/scenes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/object/errors.h"
#include "engine/object/lifecycle.h"
#include "engine/object/per_run.h"
#include "engine/object/world.h"
#include "engine/reflect/register.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene_links.h"
#include "engine/scene/scene_list.h"
#include "engine/time/frame_clock.h"

namespace Engine {
namespace {

constexpr float kProgressWhileHeld = 0.9f;

std::unique_ptr<Scene> BuildScene(std::string_view name, std::string_view file, const Json& json) {
    auto scene = std::make_unique<Scene>(std::string(name), true);
    NodeBuilder builder;
    // An object counts as a wrapper only if "nodes" is its sole member; any other object is read
    // as a single node.
    if (const Json& nodes = json.contains("nodes") && json.size() == 1 ? json["nodes"] : json; nodes.is_array()) {
        for (const Json& entry : nodes) builder.Build(entry, file, scene->Root());
    } else {
        builder.Build(nodes, file, scene->Root());
    }
    builder.Wire(scene->Root());
    return scene;
}

std::unique_ptr<Scene> ReadScene(std::string_view name) {
    if (!name.ends_with(".json")) {
        const std::string file = fmt::format("scenes/{}.json", name);
        return BuildScene(name, file, ParseAsset(file));
    }
    const std::filesystem::path path(name);
    std::error_code ignored;
    const std::string file = std::filesystem::exists(path, ignored) ? std::filesystem::absolute(path) : path;
    return BuildScene(path.stem().string(), file, ParseAsset(file));
}

void UnloadAll() {
    // Unloading takes effect at the end of the frame, so the list does not change under this loop.
    for (const auto& scene : Scenes::All()) Scenes::Unload(scene.get());
}

Scene& Activate(std::unique_ptr<Scene> scene, LoadMode mode) {
    SceneList& list = PerRun<SceneList>();
    if (mode == LoadMode::Single) {
        // `Add` fills an empty `active` but never replaces one, so clearing it here is what makes
        // the new scene active.
        list.active = nullptr;
        FrameClock& clock = PerRun<FrameClock>();
        clock.sceneLoadTime = clock.Now(Clock::Scaled);
    }
    return list.Add(std::move(scene));
}

// The parameters are taken by value because the coroutine goes on using them long after its caller
// has returned.
Routine LoadOverFrames(std::string name, LoadMode mode, std::shared_ptr<SceneLoad> load) {
    co_await NextFrame();
    std::unique_ptr<Scene> scene;
    try {
        scene = ReadScene(name);
    } catch (const DataError& error) {
        World::Current().Fail(error.what());
        co_return;
    }
    load->progress = kProgressWhileHeld;
    co_await NextFrame();
    co_await Until([&load] { return load->allowActivation; });
    if (mode == LoadMode::Single) {
        UnloadAll();
        // The old scenes go at the end of the frame, so waiting for the next one keeps them from
        // overlapping with the new scene.
        co_await NextFrame();
    }
    load->scene = Activate(std::move(scene), mode);
    load->progress = 1;
    load->isDone = true;
}

Node* FindBelow(const Node& node, std::string_view name, Inactive inactive) {
    for (const auto& child : node.ChildNodes()) {
        // Nothing below an inactive node is active, so the whole branch can be passed over.
        if (inactive == Inactive::Skip && !child->ActiveInHierarchy()) continue;
        if (Node* found = child->name == name ? child.get() : FindBelow(*child, name, inactive)) return found;
    }
    return nullptr;
}

}  // namespace

ENGINE_REGISTER(Scene);

Scene::Scene(std::string name, bool live) : name_(std::move(name)), root_(new Node) {
    root_->scene_ = this;
    root_->activeSelf_ = live;
}

Scene::~Scene() = default;

SceneList::SceneList() {
    // `Unload`, `KeepAcrossLoads` and `Erase` count on this scene being first. It bypasses `Add`,
    // which would make it the active one.
    PerRun<Lifecycle>().Refresh(scenes.emplace_back(std::make_unique<Scene>("kept", true))->Root());
}

Scene& SceneList::Add(std::unique_ptr<Scene> scene) {
    Scene& added = *scenes.emplace_back(std::move(scene));
    // This comes before the hooks run, because one that calls `Scenes::Active` would otherwise
    // cause an extra empty scene to be added.
    if (!active) active = added;
    PerRun<Lifecycle>().Refresh(added.Root());
    return added;
}

void SceneList::Erase(Scene& scene) {
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    // Holding the scene until the function returns means that it is destroyed after the list and
    // `active` have let go of it.
    const std::unique_ptr<Scene> erased = std::move(*place);
    scenes.erase(place);
    // The newest remaining scene takes over. If just one is left, it is the kept scene, which is
    // not made active.
    if (active == &scene) active = scenes.size() > 1 ? scenes.back().get() : nullptr;
}

void SceneList::DestroyAll() {
    while (!scenes.empty()) {
        // The last scene is looked up anew in each round, so one that is added during `Retire` is
        // taken down too.
        Scene& last = *scenes.back();
        PerRun<Lifecycle>().Retire(last.Root());
        Erase(last);
    }
}

Ref<Scene> Scenes::Load(std::string_view name, LoadMode mode) {
    // Reading comes first, so that a fault in the data leaves the loaded scenes as they were.
    std::unique_ptr<Scene> scene = ReadScene(name);
    if (mode == LoadMode::Single) UnloadAll();
    return Activate(std::move(scene), mode);
}

Ref<Scene> Scenes::LoadText(std::string_view name, std::string_view json) {
    return Activate(BuildScene(name, name, ParseJson(json)), LoadMode::Additive);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    StartWorldRoutine(LoadOverFrames(std::move(name), mode, load));
    return load;
}

void Scenes::Unload(const Ref<Scene>& scene) {
    const auto& scenes = All();
    const auto place = std::ranges::find(scenes, scene.Get(), &std::unique_ptr<Scene>::get);
    // The kept scene is passed over, and so is a reference that is null or no longer in the list.
    if (place != scenes.begin() && place != scenes.end()) PerRun<Lifecycle>().DestroyLater(scene);
}

Ref<Scene> Scenes::Find(std::string_view name) {
    for (const auto& scene : All()) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& Scenes::Active() {
    SceneList& list = PerRun<SceneList>();
    // `Add` also makes the new scene active, so the next call returns the same one.
    return list.active ? *list.active : list.Add(std::make_unique<Scene>("", true));
}

void Scenes::SetActive(const Ref<Scene>& scene) { PerRun<SceneList>().active = *scene; }

const std::vector<std::unique_ptr<Scene>>& Scenes::All() { return PerRun<SceneList>().scenes; }

void Scenes::KeepAcrossLoads(Node& node) { node.SetParent(All().at(0)->Root()); }

Ref<Node> Scenes::Prefab(std::string_view name) {
    SceneList& list = PerRun<SceneList>();
    // A template that has since been destroyed leaves an empty reference here and is built again.
    if (const auto known = list.prefabs.find(name); known != list.prefabs.end() && known->second) return known->second;

    // The builder keeps pointers into this entry, so it has to outlive `Wire`.
    const Json entry{{"prefab", name}};
    NodeBuilder builder;
    Node& prefab = builder.Build(entry, name, list.templates.Root());
    // Known before it is wired, because its fields may name it again.
    list.prefabs[std::string(name)] = prefab;
    try {
        builder.Wire(prefab);
    } catch (const DataError&) {
        // Forgetting the name makes the next request build the prefab afresh instead of returning
        // one whose fields were read only in part.
        list.prefabs.erase(std::string(name));
        throw;
    }
    return prefab;
}

Ref<Node> Scenes::FindNode(std::string_view name, Inactive inactive) {
    for (const auto& scene : All()) {
        if (Node* found = FindBelow(scene->Root(), name, inactive)) return found;
    }
    return nullptr;
}

}  // namespace Engine

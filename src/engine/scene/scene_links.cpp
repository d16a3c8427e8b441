/*
 * Turns the text of a reference into a node or a component and binds it. `Bind` splits the text
 * into a path and a component key. `Follow` walks the path step by step and hands a "#name" step
 * to `Nearest`, which searches outwards and uses `Follow` in turn to climb.
 */
#include "engine/scene/scene_links.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/object/errors.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"

namespace Engine {
namespace {

constexpr std::string_view kPrefabScheme = "prefab:";

void CollectNamed(Node& node, std::string_view name, const Node* searched, std::vector<Node*>& matches) {
    for (const auto& child : node.ChildNodes()) {
        if (child.get() == searched) continue;
        if (child->name == name) matches.push_back(child.get());
        CollectNamed(*child, name, nullptr, matches);
    }
}

bool BindOn(Node& node, Value reference, std::string_view componentKey) {
    const auto bind = [&](Object& target) { return reference.type->bind(reference.address, &target); };
    if (componentKey.empty()) {
        // Without a key the node itself is tried first, then its components in order until one
        // fits the reference.
        return bind(node) ||
               std::ranges::any_of(node.Components(), [&](const auto& component) { return bind(*component); });
    }
    ComponentKey key(componentKey);
    for (const auto& component : node.Components()) {
        // Derived types count as well. For "Image#2" the ordinal drops to 1 at the first match and
        // to 0 at the second, which is then bound.
        if (component->GetType().DerivesFrom(*key.type) && --key.ordinal == 0) return bind(*component);
    }
    return false;
}

}  // namespace

void SceneLinks::Bind(Value reference, std::string_view path) const {
    const bool isPrefab = path.starts_with(kPrefabScheme);
    const std::string_view rest = path.substr(isPrefab ? kPrefabScheme.size() : 0);
    // In "prefab:Lamp:Image#2" the rest is "Lamp:Image#2" and the colon is at 4, so the node is
    // "Lamp" and the key "Image#2". Without a colon the position is clamped to the end and the key
    // stays empty.
    const std::size_t colon = std::min(rest.find(':'), rest.size());

    Node* node = isPrefab ? Scenes::Prefab(rest.substr(0, colon)).Get() : Follow(rest.substr(0, colon));
    if (!node) throw DataError(fmt::format("\"{}\" leads to no node", path));
    if (!BindOn(*node, reference, rest.substr(std::min(colon + 1, rest.size())))) {
        throw DataError(fmt::format("\"{}\" has nothing that fits a {}", path, reference.type->Name()));
    }
}

Node* SceneLinks::Follow(std::string_view path) const {
    Node* node = path.starts_with('/') ? top_ : origin_;
    for (const std::string& step : Split(path, '/')) {
        if (!node) break;
        if (step == "..") {
            // Climbing from `top_` ends the walk with null. A node below it that reports no parent
            // goes to `top_` instead.
            node = node == top_ ? nullptr : node->ParentNode() ? node->ParentNode() : top_;
        } else if (step.starts_with('#')) {
            node = SceneLinks(*node, *top_).Nearest(step.substr(1));
        } else if (!step.empty() && step != ".") {
            node = node->Find(step).Get();
        }
    }
    return node;
}

Node* SceneLinks::Nearest(std::string_view name) const {
    const Node* searched = nullptr;
    // Each round climbs one node and passes over the branch it came from, which has already been
    // searched. The closest round with a match decides, and two matches within one round are an
    // error, whatever their depths.
    for (Node* node = origin_; node; searched = std::exchange(node, SceneLinks(*node, *top_).Follow(".."))) {
        if (node->name == name) return node;
        std::vector<Node*> matches;
        CollectNamed(*node, name, searched, matches);
        if (matches.size() > 1) {
            throw DataError(fmt::format("\"#{}\" may be {} or {}", name, matches[0]->Path(), matches[1]->Path()));
        }
        if (!matches.empty()) return matches.front();
    }
    return nullptr;
}

Json ParseAsset(std::string_view file) {
    const std::string text = Assets::Read(file);
    try {
        return ParseJson(text);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

/// A component may share its name with a type that is not one, such as an enumeration of the game.
static const TypeInfo* FindComponentType(std::string_view name) {
    if (const TypeInfo* type = FindType(name)) return type;
    const auto fits = [name](const TypeInfo* type) {
        return type->Name() == name && type->DerivesFrom(TypeOf<Component>());
    };
    const std::vector<const TypeInfo*>& types = RegisteredTypes();
    // Several component types of the same name give null, just as none does, so the caller refuses
    // the key instead of picking one.
    return std::ranges::count_if(types, fits) == 1 ? *std::ranges::find_if(types, fits) : nullptr;
}

ComponentKey::ComponentKey(std::string_view key) {
    const std::size_t hash = key.find('#');
    type = FindComponentType(key.substr(0, hash));
    // A key without "#" means the first component. A number that cannot be read becomes 0, which
    // the check below refuses.
    ordinal = hash == std::string_view::npos ? 1 : ParseInt(key.substr(hash + 1)).value_or(0);
    if (!type || !type->DerivesFrom(TypeOf<Component>()) || ordinal < 1) {
        throw DataError(fmt::format("there is no component type \"{}\"", key));
    }
}

}  // namespace Engine

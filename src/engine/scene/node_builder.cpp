/*
 * Builds node trees from JSON and copies existing ones, both in two passes. Build makes the nodes
 * and attaches their components, merging for each node a list of layers: prefab bases, its own
 * entry and the overrides that reach it, where later layers win. The component fields wait in
 * unwired_ until Wire reads them against the finished tree. Copy likewise creates all nodes and
 * components first and then copies the values, so that references inside the tree can be led to
 * the copies.
 */
#include "engine/scene/node_builder.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/object/errors.h"
#include "engine/object/lifecycle.h"
#include "engine/object/per_run.h"
#include "engine/scene/node_shape.h"
#include "engine/scene/scene_links.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

/// Only a prefab that contains itself goes deeper.
constexpr int kMaxDepth = 100;

// Layers point at these documents and their names, which a map leaves in place when more are
// added.
struct PrefabFiles {
    std::map<std::string, Json> byName;
};

/// Runs `step`, adding to a fault where in the data it lies.
template <class Step>
void At(std::string_view file, const Node& node, Step step) {
    try {
        step();
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: node {}: {}", file, node.Path(), error.what()));
    }
}

/// A member that is absent counts as `empty`, which outlives the call and is therefore passed by address.
const Json& MemberOf(const Json& entry, const char* name, const Json* empty) {
    const auto member = entry.find(name);
    if (member == entry.end()) return *empty;
    // The default also tells which type is wanted. A member that is present but null is a fault,
    // not an absent one.
    if (member->type() != empty->type())
        throw DataError(fmt::format("\"{}\" must be of type {}", name, empty->type_name()));
    return *member;
}

const Json::object_t& ObjectIn(const Json& entry, const char* name) {
    static const Json empty = Json::object();
    return MemberOf(entry, name, &empty).get_ref<const Json::object_t&>();
}

const Json::array_t& ArrayIn(const Json& entry, const char* name) {
    static const Json empty = Json::array();
    return MemberOf(entry, name, &empty).get_ref<const Json::array_t&>();
}

const std::string& TextIn(const Json& entry, const char* name) {
    static const Json empty = "";
    return MemberOf(entry, name, &empty).get_ref<const std::string&>();
}

}  // namespace

Node& NodeBuilder::Build(const Json& entry, std::string_view file, Node& parent) {
    // Nothing outside the entry overrides the top node. Wire still has to follow to fill the
    // components.
    std::vector<Override> none;
    return BuildNode({&entry, file}, none, parent);
}

void NodeBuilder::Stack(Layer layer, std::vector<Layer>& layers) {
    // Inserting at this fixed place puts each base before what builds on it, behind the layers
    // already there. With A present, stacking B that is based on C gives A, B and then A, C, B.
    const auto first = static_cast<std::ptrdiff_t>(layers.size());
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        if (!layer.json->is_object()) throw DataError("a node must be an object");
        layers.insert(layers.begin() + first, layer);
        const std::string& prefab = TextIn(*layer.json, "prefab");
        if (prefab.empty()) return;

        auto& files = PerRun<PrefabFiles>().byName;
        const std::string file = fmt::format("prefabs/{}.json", prefab);
        // A prefab is parsed at its first use only.
        const auto parsed = files.contains(file) ? files.find(file) : files.emplace(file, ParseAsset(file)).first;
        layer = {&parsed->second, parsed->first};
    }
    // Reached when the chain of bases has not ended after kMaxDepth steps.
    throw DataError("a prefab is based on itself");
}

Node& NodeBuilder::BuildNode(Layer entry, std::vector<Override>& reachingSiblings, Node& parent) {
    // Adopted before anything is read, so that a fault can tell the node's path.
    Node& node = parent.Adopt(std::unique_ptr<Node>(new Node));
    std::vector<Layer> layers;
    At(entry.file, node, [&] {
        if (depth_ > kMaxDepth) throw DataError("a prefab contains itself");
        // A first name for fault messages. An entry that is no object is left for Stack to report.
        node.name = entry.json->is_object() ? TextIn(*entry.json, "name") : "";
        Stack(entry, layers);
        // The last name wins, so an entry's own goes before its prefab's. It must be settled here,
        // because overrides are matched by name below.
        for (const Layer& layer : layers) {
            if (layer.json->contains("name")) node.name = TextIn(*layer.json, "name");
        }
    });

    // Overrides from further out come later, and so win.
    std::vector<Override> passingThrough;
    // Takes out of the siblings' list what is meant for this node. On the node "panel", the path
    // "panel" adds layers here, while "panel/title" goes on to the children as "title". Of two
    // siblings with the same name, the first takes the override.
    std::erase_if(reachingSiblings, [&](const Override& override) {
        const std::size_t slash = override.path.find('/');
        if (override.path.substr(0, slash) != node.name) return false;
        if (slash == std::string_view::npos) {
            At(override.layer.file, node, [&] { Stack(override.layer, layers); });
        } else {
            passingThrough.push_back({override.path.substr(slash + 1), override.layer});
        }
        return true;
    });

    // Gathered from all layers, so an override can bring children and further overrides of its
    // own.
    std::vector<Override> overrides;
    std::vector<Layer> children;
    for (const Layer& layer : layers) {
        At(layer.file, node, [&] {
            for (const auto& [path, json] : ObjectIn(*layer.json, "overrides"))
                overrides.push_back({path, {&json, layer.file}});
            for (const Json& child : ArrayIn(*layer.json, "children")) children.push_back({&child, layer.file});
        });
    }
    overrides.insert(overrides.end(), passingThrough.begin(), passingThrough.end());

    Shape(node, layers);
    BuildComponents(node, layers);
    ++depth_;
    // The children share one list, and each removes what it uses.
    for (const Layer& child : children) BuildNode(child, overrides, node);
    --depth_;

    // Whatever is left named no child, so a misspelt path is reported instead of ignored.
    for (const Override& unused : overrides) {
        At(unused.layer.file, node,
           [&] { throw DataError(fmt::format("there is no \"{}\" to override", unused.path)); });
    }
    return node;
}

void NodeBuilder::Shape(Node& node, const std::vector<Layer>& layers) {
    // One shape reads all layers in turn and is applied once, with the merged result.
    NodeShape shape;
    for (const Layer& layer : layers) At(layer.file, node, [&] { shape.Read(*layer.json); });
    shape.ApplyTo(node);
    node.activeSelf_ = shape.active;
}

void NodeBuilder::BuildComponents(Node& node, const std::vector<Layer>& layers) {
    std::vector<ComponentLayers> components;
    for (const Layer& layer : layers) {
        At(layer.file, node, [&] {
            for (const auto& [key, fields] : ObjectIn(*layer.json, "components")) {
                // A linear search in a vector keeps the components in the order in which they
                // first appear.
                auto known = std::ranges::find(components, std::string_view(key), &ComponentLayers::key);
                if (known == components.end()) known = components.insert(known, {key, {}});
                known->layers.push_back({&fields, layer.file});
                // A null removes the component with everything gathered for it so far. A later
                // layer may name it again, and it then starts afresh at the end.
                if (fields.is_null()) components.erase(known);
            }
        });
    }
    for (ComponentLayers& entry : components) {
        // Only now are components created, so one that was removed never comes to exist.
        At(entry.layers.front().file, node, [&] { entry.component = &Attach(node, *ComponentKey(entry.key).type); });
        // The node owns the component; the entry keeps a plain pointer, so the node must live
        // until Wire is done.
        unwired_.push_back(std::move(entry));
    }
}

Component& NodeBuilder::Attach(Node& node, const TypeInfo& type) {
    if (!type.create) throw DataError(fmt::format("{} is abstract", type.Name()));
    // The type must derive from Component, since the cast down does not check it.
    Component& component = *node.components_.emplace_back(static_cast<Component*>(type.toReflected(type.create())));
    component.node_ = &node;
    return component;
}

// Call it once the whole tree below top is built, as fields are read with links into that tree.
// Layers are read base first, so a later one has the last word on a field.
void NodeBuilder::Wire(Node& top) const {
    for (const ComponentLayers& entry : unwired_) {
        Node& node = entry.component->GetNode();
        const SceneLinks links(node, top);
        for (const Layer& layer : entry.layers) {
            try {
                ValueReader(links).Read(ValueOf(*entry.component), *layer.json);
            } catch (const DataError& error) {
                throw DataError(fmt::format("{}: node {}: {}: {}", layer.file, node.Path(), entry.key, error.what()));
            }
        }
    }
}

std::unique_ptr<Node> NodeBuilder::CopyTree(const Node& original, Copies& copies) {
    std::unique_ptr<Node> copy(new Node);
    // Remembers which copy stands for which original, nodes and components alike; Copy uses this
    // to redirect references.
    copies[&original] = copy.get();
    NodeShape::Of(original).ApplyTo(*copy);
    copy->name = original.name;
    copy->activeSelf_ = original.activeSelf_;

    for (const auto& component : original.components_) {
        const Component& source = *component;
        // A class without its own ENGINE_TYPE reports its base's type, and the copy would be made
        // as that base.
        if (*source.GetType().id != typeid(source))
            throw CastError(source.Describe() + " lacks an ENGINE_TYPE of its own");
        copies[&source] = &Attach(*copy, source.GetType());
    }
    for (const auto& child : original.children_) copy->Adopt(CopyTree(*child, copies));
    return copy;
}

Node& NodeBuilder::Copy(const Node& original, Node& parent) {
    Copies copies;
    std::unique_ptr<Node> copy = CopyTree(original, copies);
    // A reference to something inside the copied tree leads to its copy. One to anything else, or
    // to null, stays as it is.
    const std::function<Object*(Object*)> intoCopy = [&copies](Object* target) {
        const auto found = copies.find(target);
        return found == copies.end() ? target : found->second;
    };
    // Inactive nodes must be included, or their components would be created but never filled.
    for (const Ref<Component>& source : original.GetComponentsInChildren<Component>(Inactive::Include)) {
        CopyValue(ValueOf(*copies.at(source.Get())), ValueOf(*source), intoCopy);
    }
    // Joins the parent last, so a failure while copying values leaves the parent without a partial
    // copy.
    return parent.Adopt(std::move(copy));
}

Ref<Node> InstantiateNode(const Node& original, const Ref<Node>& parent) {
    // Without a parent, the copy goes below the root of the active scene.
    Node& copy = NodeBuilder::Copy(original, parent ? *parent : Scenes::Active().Root());
    // Runs after the values are copied and the copy hangs in the tree.
    PerRun<Lifecycle>().Refresh(copy);
    return copy;
}

}  // namespace Engine

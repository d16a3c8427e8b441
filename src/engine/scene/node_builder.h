#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/component.h"
#include "engine/reflect/value_reader.h"

namespace Engine {

/// Makes trees of nodes, from data or from other nodes, without running any hook.
///
/// Prefabs are not expanded by merging JSON. A node is described by a stack of layers (its prefab, its own entry, the
/// overrides that reach it), and reading those in turn into the same component is the merge.
class NodeBuilder {
public:
    /// Makes the nodes and components of one entry of `file`. The JSON must last until `Wire`.
    Node& Build(const Json& entry, std::string_view file, Node& parent);
    /// Reads the fields of all that has been built. References cannot lead above `top`.
    void Wire(Node& top) const;

    static Node& Copy(const Node& original, Node& parent);

private:
    struct Layer {
        const Json* json;
        std::string_view file;
    };

    /// A layer on its way down to the node at `path`.
    struct Override {
        std::string_view path;
        Layer layer;
    };

    struct ComponentLayers {
        std::string_view key;
        std::vector<Layer> layers;
        Component* component = nullptr;
    };

    using Copies = std::unordered_map<const Object*, Object*>;

    static void Stack(Layer layer, std::vector<Layer>& layers);
    static void Shape(Node& node, const std::vector<Layer>& layers);
    Node& BuildNode(Layer entry, std::vector<Override>& reachingSiblings, Node& parent);
    void BuildComponents(Node& node, const std::vector<Layer>& layers);
    static std::unique_ptr<Node> CopyTree(const Node& original, Copies& copies);
    static Component& Attach(Node& node, const TypeInfo& type);

    std::vector<ComponentLayers> unwired_;
    int depth_ = 0;
};

}  // namespace Engine

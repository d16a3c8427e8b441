#pragma once

#include <optional>
#include <string>

#include "engine/object/node.h"
#include "engine/reflect/value_reader.h"

namespace Engine {

/// What scene data says about a node itself, apart from its name, components and children.
struct NodeShape {
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    /// The minimum, then the maximum.
    Vec4 anchor{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{0};
    /// Left, top, right, bottom.
    std::optional<Vec4> margins;

    static NodeShape Of(const Node& node);

    /// Takes over the members that a node's entry has.
    void Read(const Json& entry);
    /// Everything but `active`, whose change would run hooks.
    void ApplyTo(Node& node) const;

    ENGINE_RECORD(NodeShape, (tag, layer, active, position, rotation, scale, anchor, pivot, size, margins))
};

}  // namespace Engine

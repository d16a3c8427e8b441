/*
 * Carries a node's own settings between scene data and the live node. `Read` overwrites just the
 * members that an entry names, so reading several entries in turn into one shape layers them, the
 * later ones winning. `ApplyTo` then writes the result to a node, after working margins out into a
 * size and a position.
 */
#include "engine/scene/node_shape.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/object/errors.h"
#include "engine/reflect/register.h"
#include "engine/scene/scene_links.h"

namespace Engine {
namespace {

Vec4 NamedAnchor(const std::string& name) {
    // Each value is minimum x, minimum y, maximum x, maximum y, with y growing upwards:
    // "stretch-top" spans x from 0 to 1 while both its y values are 1.
    static const std::map<std::string_view, Vec4> anchors{
        {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},        {"bottom", {0.5, 0, 0.5, 0}},
        {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},      {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}},    {"bottom-right", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},        {"stretch-x", {0, 0.5, 1, 0.5}},  {"stretch-y", {0.5, 0, 0.5, 1}},
        {"stretch-top", {0, 1, 1, 1}},    {"stretch-bottom", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}},
        {"stretch-right", {1, 0, 1, 1}},
    };
    const auto found = anchors.find(name);
    if (found == anchors.end()) throw DataError(fmt::format("there is no anchor named \"{}\"", name));
    return found->second;
}

bool IsStructure(std::string_view member) {
    return member == "name" || member == "prefab" || member == "components" || member == "children" ||
           member == "overrides";
}

}  // namespace

ENGINE_REGISTER(NodeShape);

NodeShape NodeShape::Of(const Node& node) {
    return {.tag = node.tag,
            .layer = node.layer,
            .active = node.ActiveSelf(),
            .position = Vec3(node.AnchoredPosition(), node.LocalPosition().z),
            .rotation = node.LocalEulerAngles(),
            .scale = node.LocalScale(),
            .anchor = Vec4(node.AnchorMin(), node.AnchorMax()),
            .pivot = node.Pivot(),
            .size = node.SizeDelta()};
}

void NodeShape::Read(const Json& entry) {
    const SceneLinks links;
    for (const auto& [name, member] : entry.get_ref<const Json::object_t&>()) {
        // These members are no fields of the shape, so without this test they would end in the
        // error for unknown members below.
        if (IsStructure(name)) continue;
        try {
            if (name == "rotation" && member.is_number()) {
                rotation = {0, 0, member.get<float>()};
            } else if (name == "scale" && member.is_number()) {
                scale = Vec3(member.get<float>());
            } else if (name == "anchor" && member.is_string()) {
                anchor = NamedAnchor(member);
            } else if (const Value field = ValueOf(*this).Field(name)) {
                ValueReader(links).Read(field, member);
            } else {
                throw DataError("a node has no such member");
            }
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}: {}", name, error.what()));
        }
    }
}

void NodeShape::ApplyTo(Node& node) const {
    Vec2 anchored(position);
    Vec2 sizeDelta = size;
    for (int axis = 0; margins && axis < 2; ++axis) {
        // Where both anchors coincide there is no span to inset, so this axis keeps its given size
        // and position.
        if (anchor[axis] == anchor[axis + 2]) continue;
        const float before = axis == 0 ? margins->x : margins->w;
        const float after = axis == 0 ? margins->z : margins->y;
        sizeDelta[axis] = -(before + after);
        // With anchors at 0 and 1, a left margin of 10, a right one of 30 and a pivot of 0.5, the
        // size becomes -40 and the position 10 - 40 * 0.5 = -10.
        anchored[axis] = before + sizeDelta[axis] * pivot[axis];
    }

    node.tag = tag;
    node.layer = layer;
    node.SetAnchors({anchor.x, anchor.y}, {anchor.z, anchor.w});
    node.SetPivot(pivot);
    node.SetSizeDelta(sizeDelta);
    // This supplies the depth alone. The anchored position has to follow, because the zeros
    // written here would otherwise replace its x and y.
    node.SetLocalPosition({0, 0, position.z});
    node.SetAnchoredPosition(anchored);
    node.SetLocalEulerAngles(rotation);
    node.SetLocalScale(scale);
}

}  // namespace Engine

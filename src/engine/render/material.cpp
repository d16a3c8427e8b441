/*
 * Gives the built-in fields and the free properties one interface by name. Built-in names are
 * tested first in both directions, so a property in the list that bears such a name is not
 * reached. Numbers, whole numbers and colours all pass through the vector form.
 */
#include "engine/render/material.h"

namespace Engine {

ENGINE_REGISTER(Material, Material::Property);

namespace {

bool IsColor(std::string_view name) { return name == "color" || name == "_BaseColor"; }

}  // namespace

Vec4 Material::GetVector(std::string_view name) const {
    if (IsColor(name)) return {color.r, color.g, color.b, color.a};
    if (name == "grey") return {grey, 0, 0, 0};
    if (name == "additive") return {additive, 0, 0, 0};
    if (name == "textureOffset") return {textureOffset, 0, 0};
    if (name == "shine") return {shine, 0, 0, 0};
    if (name == "shineWidth") return {shineWidth, 0, 0, 0};
    const auto found = std::ranges::find(properties, name, &Property::name);
    // An unknown name reads as zeros and is not added.
    return found == properties.end() ? Vec4(0) : found->value;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    if (IsColor(name)) {
        color = {value.r, value.g, value.b, value.a};
    } else if (name == "grey") {
        grey = value.x;
    } else if (name == "additive") {
        // Any number but 0 switches it on, so 0.5 reads back as 1.
        additive = value.x != 0;
    } else if (name == "textureOffset") {
        textureOffset = Vec2(value);
    } else if (name == "shine") {
        shine = value.x;
    } else if (name == "shineWidth") {
        shineWidth = value.x;
    } else if (const auto found = std::ranges::find(properties, name, &Property::name); found != properties.end()) {
        found->value = value;
    } else {
        properties.push_back({std::string(name), value});
    }
}

// A single number such as "grey" arrives in the red channel, with the others 0.
Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

}  // namespace Engine

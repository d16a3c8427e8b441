#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/data_asset.h"

namespace Engine {

/// How something is painted: the built-in effects, and any other named numbers that a game wants to keep with them.
/// A field is a `std::shared_ptr<Material>`, where null paints plainly.
class Material : public DataAsset {
public:
    struct Property {
        std::string name;
        Vec4 value{0};

        ENGINE_RECORD(Property, (name, value))
    };

    /// For meshes, lines, trails and particles that have no sprite of their own.
    Sprite texture;
    /// Multiplies. Also the property "_BaseColor".
    Color color = Color::White;
    /// How much of the picture's colour is drained, from 0 to 1.
    float grey = 0;
    bool additive = false;
    /// Scrolls the picture, which repeats; in fractions of it.
    Vec2 textureOffset{0};
    /// Where a slanted band of light stands as it sweeps across: it is out of sight at 0 and at 1.
    float shine = 0;
    float shineWidth = 0.25f;
    std::vector<Property> properties;

    /// The names of the fields above reach those fields. A property that was never set reads as 0.
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    int GetInt(std::string_view name) const { return ToInt(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }

    ENGINE_TYPE(Material, DataAsset, (texture, color, grey, additive, textureOffset, shine, shineWidth, properties))
};

}  // namespace Engine

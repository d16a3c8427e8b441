#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vectors.h"

namespace Engine {

class Texture;

/// The edges of a sliced sprite that keep their size.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Borders&, const Borders&) = default;
};

/// A cheap handle to a picture or a part of one; null by default, when it has no size. Measures are design pixels.
///
/// Data writes "ui/panel" for `art/ui/panel.svg`, and "sheet@x y width height" for a part, from the bottom left.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    /// Null for a null texture.
    explicit Sprite(std::shared_ptr<const Texture> texture);

    /// Null for an empty name. Raises `DataError` when there is no such picture.
    static Sprite Parse(std::string_view name);
    /// Empty for one that was made from a texture.
    std::string ToText() const;

    /// A part of this sprite, measured from its bottom left; null when it lies outside.
    Sprite Part(Rect area, Vec2 pivot = Vec2(0.5f)) const;

    explicit operator bool() const { return data_ != nullptr; }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    /// Null for the null sprite.
    const Texture* GetTexture() const { return data_ ? data_->texture.get() : nullptr; }
    /// Its place on the texture.
    Rect Area() const { return data_ ? data_->area : Rect(); }
    Vec2 Size() const { return Area().size; }
    /// Fractions, from the bottom left.
    Vec2 Pivot() const { return data_ ? data_->pivot : Vec2(0.5f); }
    Borders Slice() const { return data_ ? data_->slice : Borders(); }
    bool IsSliced() const { return Slice() != Borders(); }

    ENGINE_RECORD(Sprite, ())

private:
    struct Data {
        std::string name;
        std::shared_ptr<const Texture> texture;
        Rect area;
        Vec2 pivot{0.5f};
        Borders slice;
    };

    explicit Sprite(Data data) : data_(std::make_shared<Data>(std::move(data))) {}

    static Data Load(std::string_view name);
    static Data LoadPart(std::string_view sheet, std::string_view area);

    std::shared_ptr<const Data> data_;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/backend/bitmap.h"

namespace Engine {

/// A picture that can give its pixels at any size: a drawing or a bitmap. It never changes.
class Texture {
public:
    /// Null unless the bytes are a PNG or JPEG picture.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    /// `content` is what stands after the root tag of an SVG document, and `viewBox` that tag's view box.
    static std::shared_ptr<Texture> FromSvg(Vec2 size, std::string viewBox, std::string content);

    virtual ~Texture() = default;

    /// In design pixels.
    Vec2 Size() const { return size_; }
    /// Never given to another texture of this world.
    std::uint32_t Id() const { return id_; }

    /// Beyond this many pixels to a design pixel there is no more detail to be had.
    virtual float MaxScale() const = 0;
    virtual Bitmap Rasterize(Vec2Int size) const = 0;

protected:
    explicit Texture(Vec2 size);

private:
    Vec2 size_;
    std::uint32_t id_;
};

}  // namespace Engine

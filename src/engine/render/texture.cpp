/*
 * Makes pictures that are drawn afresh at whatever pixel size is asked for. SvgTexture writes a
 * new SVG document for that size and has the device's rasterizer draw it, while BitmapTexture
 * resamples the pixels it holds. The factories choose between the two, and the base constructor
 * numbers both kinds from one counter.
 */
#include "engine/render/texture.h"

#include "engine/device/device.h"
#include "engine/render/backend/rasterizer.h"

namespace Engine {
namespace {

struct TextureIds {
    std::uint32_t last = 0;
};

class SvgTexture final : public Texture {
public:
    SvgTexture(Vec2 size, std::string viewBox, std::string content)
        : Texture(size), viewBox_(std::move(viewBox)), content_(std::move(content)) {}

    /// Whatever is shown larger is a gradient or a plain shape stretched over the screen.
    float MaxScale() const override { return 4; }

    Bitmap Rasterize(Vec2Int size) const override {
        // The view box keeps the drawing's own coordinates while width and height set the pixels,
        // and "none" stretches it to fill them. No closing root tag is added, so the content must
        // bring it.
        const std::string document = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" preserveAspectRatio="none">{})",
            size.x, size.y, viewBox_, content_);
        std::optional<Bitmap> bitmap = Device::Current().GetRasterizer().RasterizeSvg(document);
        if (bitmap) return std::move(*bitmap);
        Log::Error("An SVG picture cannot be drawn");
        // A failed drawing still yields a bitmap of the requested size.
        return Bitmap(size);
    }

private:
    std::string viewBox_;
    std::string content_;
};

class BitmapTexture final : public Texture {
public:
    // The base is initialised first, so the size is read before the bitmap is moved away.
    explicit BitmapTexture(Bitmap bitmap) : Texture(Vec2(bitmap.size)), bitmap_(std::move(bitmap)) {}

    float MaxScale() const override { return 1; }

    Bitmap Rasterize(Vec2Int size) const override {
        Bitmap result(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // Each result pixel averages the block it covers: from 4 pixels to 2, x = 1 takes
                // columns 2 and 3. When enlarging, the block may be empty, and from + 1 widens it
                // to one pixel.
                const Vec2Int from = Vec2Int(x, y) * bitmap_.size / size;
                result.At(x, y) = Average(from, glm::max(Vec2Int(x + 1, y + 1) * bitmap_.size / size, from + 1));
            }
        }
        return result;
    }

private:
    Pixel Average(Vec2Int from, Vec2Int to) const {
        Vec4 sum(0);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const Pixel pixel = bitmap_.At(x, y);
                sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
            }
        }
        // Adding a half rounds to the nearest value, as the conversion to bytes cuts off the
        // fraction.
        const glm::vec<4, std::uint8_t> mean(sum / static_cast<float>((to.x - from.x) * (to.y - from.y)) + 0.5f);
        return {mean.r, mean.g, mean.b, mean.a};
    }

    Bitmap bitmap_;
};

}  // namespace

// Counts up before use, so the first id is 1.
Texture::Texture(Vec2 size) : size_(size), id_(++PerRun<TextureIds>().last) {}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = Device::Current().GetRasterizer().Decode(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    // A bitmap without pixels gives no texture, so Decode may return null for it too.
    return bitmap.pixels.empty() ? nullptr : std::make_shared<BitmapTexture>(std::move(bitmap));
}

std::shared_ptr<Texture> Texture::FromSvg(Vec2 size, std::string viewBox, std::string content) {
    return std::make_shared<SvgTexture>(size, std::move(viewBox), std::move(content));
}

}  // namespace Engine

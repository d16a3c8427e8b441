#include "engine/render/frame/bitmap_filters.h"

namespace Engine {
namespace {

/// How much of the pixel at `offset` a pen at the origin covers.
float PenCoverage(Vec2Int offset, Vec2 radius) {
    if (offset == Vec2Int(0)) return 1;
    if (!(radius.x > 0 && radius.y > 0)) return 0;
    return Clamp01((1 - glm::length(Vec2(offset) / radius)) * std::min(radius.x, radius.y) + 1);
}

}  // namespace

Bitmap WithRepeatedEdge(const Bitmap& bitmap) {
    Bitmap result(bitmap.size + 2);
    for (int y = 0; y < result.size.y; ++y) {
        const Pixel* row = &bitmap.pixels[static_cast<std::size_t>(Clamp(y - 1, 0, bitmap.size.y - 1)) * bitmap.size.x];
        result.At(0, y) = row[0];
        std::copy_n(row, bitmap.size.x, &result.At(1, y));
        result.At(result.size.x - 1, y) = row[bitmap.size.x - 1];
    }
    return result;
}

void DrainColor(Bitmap& bitmap, float amount) {
    for (Pixel& pixel : bitmap.pixels) {
        const float luma = 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(Lerp<float>(*channel, luma, amount));
        }
    }
}

void MakeWhite(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) pixel.r = pixel.g = pixel.b = pixel.a;
}

Bitmap Thickened(const Bitmap& bitmap, Vec2 radius, Vec2Int margin) {
    Bitmap result(bitmap.size + 2 * margin);
    if (bitmap.pixels.empty()) return result;
    for (int dy = -margin.y; dy <= margin.y; ++dy) {
        for (int dx = -margin.x; dx <= margin.x; ++dx) {
            const int coverage = ToInt(PenCoverage({dx, dy}, radius) * 256);
            for (int y = 0; coverage > 0 && y < bitmap.size.y; ++y) {
                const Pixel* from = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.size.x];
                Pixel* to = &result.At(margin.x + dx, margin.y + dy + y);
                for (int x = 0; x < bitmap.size.x; ++x) {
                    to[x].a = std::max(to[x].a, static_cast<std::uint8_t>(from[x].a * coverage >> 8));
                }
            }
        }
    }
    MakeWhite(result);
    return result;
}

}  // namespace Engine

/*
 * Fills a list of average colours from the sprites of a neighbouring binding, one per sprite and
 * in the same order, so that both lists can share an index.
 */
#include "binding/kinds/copy_color.h"

#include "binding/indexes/sprite_table_bindings.h"
#include "engine/render/backend/bitmap.h"
#include "engine/render/texture.h"

namespace Orvik {

namespace {

/// Of the whole texture. Pixels are premultiplied, so those that are transparent count as black.
Color AverageColor(const Sprite& sprite) {
    if (!sprite) return Color::Black;
    const Texture& texture = *sprite.GetTexture();
    const Bitmap bitmap = texture.Rasterize({CeilToInt(texture.Size().x), CeilToInt(texture.Size().y)});
    glm::dvec3 sum(0);
    for (const Pixel pixel : bitmap.pixels) sum += glm::dvec3(pixel.r, pixel.g, pixel.b);
    // An empty bitmap is divided by 1 instead of 0 and gives black.
    const Vec3 mean(sum / (255.0 * std::max(1, Count(bitmap.pixels))));
    return {mean.r, mean.g, mean.b, 1};
}

}  // namespace

ENGINE_REGISTER(CopyColor);

void CopyColor::LogCustom() {
    const auto binding = GetComponent<IndexBindingSpriteTable>();
    if (!IsPresent(binding, "there is no sprite binding")) return;
    averageColors.clear();
    for (const Sprite& sprite : binding->sprites) averageColors.push_back(AverageColor(sprite));
}

// Takes 0 to 100, so 50 stores an alpha of 0.5. The next LogCustom rebuilds the list with alpha 1.
void CopyColor::SetAlpha(float percent) {
    for (Color& color : averageColors) color.a = percent / 100;
}

}  // namespace Orvik

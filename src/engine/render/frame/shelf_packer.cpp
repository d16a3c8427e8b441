/*
 * Packs rectangles left to right on shelves that are stacked down the page, and never gives room
 * back.
 */
#include "engine/render/frame/shelf_packer.h"

namespace Engine {

std::optional<Vec2Int> ShelfPacker::Place(Vec2Int size) {
    constexpr int kHeightStep = 8;
    // Rounds up to a multiple of 8, so 13 becomes 16.
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;

    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.usedWidth + size.x <= pageSize_.x;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const bool canOpenShelf = size.x <= pageSize_.x && UsedHeight() + height <= pageSize_.y;
    // A height of 8 shares a shelf of 16, but opens a new one rather than waste 24.
    if (canOpenShelf && (!best || best->height > 2 * height))
        best = &shelves_.emplace_back(Shelf{UsedHeight(), height});
    if (!best) return std::nullopt;
    return Vec2Int(std::exchange(best->usedWidth, best->usedWidth + size.x), best->top);
}

}  // namespace Engine

#pragma once

#include <optional>
#include <vector>

#include "engine/math/vectors.h"

namespace Engine {

/// Finds room for rectangles on a page, in rows of similar height.
class ShelfPacker {
public:
    explicit ShelfPacker(Vec2Int pageSize = Vec2Int(0)) : pageSize_(pageSize) {}

    /// The top left of the room; nothing when the page is full.
    std::optional<Vec2Int> Place(Vec2Int size);

    Vec2Int PageSize() const { return pageSize_; }
    int UsedHeight() const { return shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Vec2Int pageSize_;
    std::vector<Shelf> shelves_;
};

}  // namespace Engine

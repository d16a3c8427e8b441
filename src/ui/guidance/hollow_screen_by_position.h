#pragma once

#include "foundation/grid/point.h"
#include "foundation/prelude.h"

namespace Orvik {

/// Darkens a board with four bands, all but a block of cells.
class HollowScreenByPosition : public Component {
public:
    /// The block's bottom left cell, and how many more it has each way.
    Orvik::Point Point;
    int AddCol = 0;
    int AddRow = 0;
    Ref<Node> Top;
    Ref<Node> Bottom;
    Ref<Node> Left;
    Ref<Node> Right;
    /// How far the bands reach into the block.
    float Outer = 0;
    /// The width of a band's picture, in pixels.
    int SpriteSize = 0;

    void Show();
    /// Closes the hole.
    void Black();

    ENGINE_TYPE(HollowScreenByPosition, Component, (Point, AddCol, AddRow, Top, Bottom, Left, Right, Outer, SpriteSize))

private:
    void SetBandWidth(float scale);
};

}  // namespace Orvik

/*
 * Places four dark bands round a block of cells, or closes the gap, by moving and scaling their
 * nodes.
 */
#include "ui/guidance/hollow_screen_by_position.h"

namespace Orvik {

ENGINE_REGISTER(HollowScreenByPosition);
ENGINE_REGISTER_METHODS(HollowScreenByPosition, Show, Black);

void HollowScreenByPosition::Show() {
    constexpr float kCell = Orvik::Point::PointSize;
    constexpr float kPixelsPerUnit = 100;
    const Vec2 extra(AddCol, AddRow);
    const Vec2 middle = Vec2(std::max(extra.x - 0.5f, 0.0f), std::max(extra.y - 0.5f, 0.0f)) * kCell;
    // Edges count from the centre of the first cell: with AddCol 2 and Outer 0, the left one is at
    // -0.5 cells and the right one at 2.5.
    const float nearEdge = Outer - 0.5f * kCell;
    const Vec2 farEdge = (extra + 0.5f) * kCell - Outer;

    GetNode().SetLocalPosition(Point.GetPos());
    Bottom->SetLocalPosition({middle.x, nearEdge, 0});
    Top->SetLocalPosition({middle.x, farEdge.y, 0});
    Left->SetLocalPosition({nearEdge, middle.y, 0});
    Right->SetLocalPosition({farEdge.x, middle.y, 0});
    // A picture of 200 pixels is 2 units wide, so three cells need a scale of 1.5 * kCell. A
    // SpriteSize of 0 gives no width instead of a division by zero.
    SetBandWidth(SpriteSize == 0 ? 0 : kCell * (kPixelsPerUnit / static_cast<float>(SpriteSize)) * (extra.x + 1));
}

void HollowScreenByPosition::Black() {
    GetNode().SetLocalPosition(Vec3(0));
    Left->SetLocalPosition(Vec3(0));
    Right->SetLocalPosition(Vec3(0));
    SetBandWidth(0);
}

void HollowScreenByPosition::SetBandWidth(float scale) {
    Bottom->SetLocalScale({scale, Bottom->LocalScale().y, 0});
    // Top takes over Bottom's height as well as its width.
    Top->SetLocalScale(Bottom->LocalScale());
}

}  // namespace Orvik

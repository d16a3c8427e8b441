#pragma once

#include "foundation/grid/point_parameter.h"
#include "foundation/scene/hierarchy.h"
#include "game/flow/base_game_controller.h"
#include "game/flow/game_views.h"

/// What a game on a grid starts from.

namespace Orvik {

template <class Controller, class Setting>
class BaseInputScript : public BaseCurrentGameView<Controller, Setting> {
    using BaseCurrentGameView = Orvik::BaseCurrentGameView<Controller, Setting>;

public:
    Ref<Camera> cam() const { return this->GameController().cam; }
    bool CheckBoardWin() { return this->GameController().CheckBoardWin(false); }

    ENGINE_TEMPLATE_TYPE(BaseInputScript, BaseCurrentGameView, ())
};

/// A component that puts itself on a cell of a board whose cell (0, 0) lies at `centeredPoint`.
template <class T>
concept PlaceableOnCell = requires(T& item, PointParameter cell, PointSetting layout, Vec3 centeredPoint) {
    item.Place(cell, layout, centeredPoint);
};

/// Lays the `T`s among its children out on a grid, and scales the whole to fit between two markers.
template <PlaceableOnCell T>
class BaseBoardArranger : public Component {
public:
    PointSetting data;
    std::vector<Ref<T>> items;
    /// This node when null.
    Ref<Node> container;
    Ref<Node> minPosScale;
    Ref<Node> maxPosScale;
    int testFunction = 0;

    Vec3 CenteredPoint() const { return centeredPoint_; }
    void Setup(const PointSetting& pointSetting) { data = pointSetting; }

    void LoadChildren() {
        const Ref<Node> parent = container ? container : Ref<Node>(GetNode());
        items = OrvikExtensions::GetComponentsInFirstBornChildren<T>(parent, /*ifActive=*/true).ToList();
    }

    void Arrange1(int unit) { Arrange(Vec2Int(unit)); }

    /// Column by column. Items that are left over stay hidden.
    void Arrange(Vec2Int size) {
        LoadChildren();
        OrvikExtensions::SetActive(items, false);
        centeredPoint_ = PointGetPosition::GetBoardCenteredPosition(data, size);
        GetNode().SetLocalScale(Vec3(ScaleToFit(size)));

        auto item = items.begin();
        for (int col = 0; col < size.x; ++col) {
            for (int row = 0; row < size.y && item != items.end(); ++row, ++item) {
                (*item)->GetNode().SetActive(true);
                (*item)->Place(PointParameter(col, row, -1, 0), data, centeredPoint_);
            }
        }
    }

    ENGINE_TEMPLATE_TYPE(BaseBoardArranger, Component, (data, items, container, minPosScale, maxPosScale, testFunction))

private:
    float ScaleToFit(Vec2Int size) const {
        const Vec3 extent = Point(size.x + 1, size.y + 1).GetPos(data);
        if (!minPosScale || !maxPosScale || extent.x == 0 || extent.y == 0) return 1;
        const Vec3 room = maxPosScale->Position() - minPosScale->Position();
        return std::min(room.x / extent.x, room.y / extent.y);
    }

    Vec3 centeredPoint_{0};
};

}  // namespace Orvik

#pragma once

#include "core/views/base_view.h"

namespace Orvik {

ENGINE_ENUM(LocationEnum, Gold, Gem, Star);

/// Marks its node as the place that things of one kind fly to.
class LocationItem : public Component {
public:
    LocationEnum locationEnum = LocationEnum::Gold;

    ENGINE_TYPE(LocationItem, Component, (locationEnum))
};

/// The anchors of one screen or popup.
class LocationManager : public BaseView {
public:
    std::vector<Ref<LocationItem>> locations;
    Ref<Node> TestRectTransform;

    /// Null when there is no such anchor.
    Ref<Node> GetLocation(LocationEnum key);
    /// These two raise `std::out_of_range` when there is none.
    Vec3 GetCanvasPosition(LocationEnum key);
    Vec3 GetRelativeLocalPosition(LocationEnum key, const Node& parent);
    Vec3 GetCanvasPosition(Vec3 worldPosition) const;
    void Test() const;

protected:
    void Register() override;

private:
    Vec3 WorldPositionOf(LocationEnum key);

    std::map<LocationEnum, Ref<Node>> dictionary_;

    ENGINE_TYPE(LocationManager, BaseView, (locations, TestRectTransform))
};

}  // namespace Orvik

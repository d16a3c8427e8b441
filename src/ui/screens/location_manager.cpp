/*
 * Looks up a screen's or popup's anchors by kind and converts their positions to canvas or local
 * space. The map is filled at registration, which both keyed lookups trigger first, so they work
 * before the node has been activated. It holds nodes rather than positions, so an anchor that
 * moves is followed.
 */
#include "ui/screens/location_manager.h"

#include "foundation/collections/present_entries.h"
#include "foundation/scene/screen_space.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(LocationItem, LocationManager);
ENGINE_REGISTER_ENUMS(LocationEnum);

void LocationManager::Register() {
    const auto add = [this](const LocationItem& item) {
        // `try_emplace` leaves the first anchor in place and reports false for a second with the
        // same key, which is treated as a setup error.
        if (!dictionary_.try_emplace(item.locationEnum, item.GetNode()).second) {
            throw std::invalid_argument(Describe() + " has two anchors with the same key");
        }
    };
    ForEachPresent(locations, add, "null in " + Describe());
}

Ref<Node> LocationManager::GetLocation(LocationEnum key) {
    CheckRegister();
    const auto found = dictionary_.find(key);
    return found != dictionary_.end() ? found->second : nullptr;
}

Vec3 LocationManager::WorldPositionOf(LocationEnum key) {
    CheckRegister();
    return dictionary_.at(key)->Position();
}

Vec3 LocationManager::GetCanvasPosition(LocationEnum key) { return GetCanvasPosition(WorldPositionOf(key)); }

Vec3 LocationManager::GetCanvasPosition(Vec3 worldPosition) const {
    return OrvikExtensions::WorldToUISpace(BaseFrameworkView::ScreenRoot().canvas, worldPosition);
}

Vec3 LocationManager::GetRelativeLocalPosition(LocationEnum key, const Node& parent) {
    // The result is relative to `parent`: with an unrotated, unscaled parent at (100, 0, 0), an
    // anchor at (130, 50, 0) gives (30, 50, 0).
    return parent.InverseTransformPoint(WorldPositionOf(key));
}

void LocationManager::Test() const {
    const Vec3 world = TestRectTransform->Position();
    const Vec3 onCanvas = GetCanvasPosition(world);
    Log::Info(fmt::format("({}, {}, {}) ({}, {})", world.x, world.y, world.z, onCanvas.x, onCanvas.y));
}

}  // namespace Orvik

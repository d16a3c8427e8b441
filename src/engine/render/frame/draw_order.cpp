/*
 * Picks what a camera draws and puts it in order from back to front. Adding or removing a drawable
 * zeroes `hierarchyRevision_`, which makes `SeenBy` look again for the drawables that no host
 * draws. It then filters those for the camera and sorts them into a list that the next call
 * reuses.
 */
#include "engine/render/frame/draw_order.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace Engine {

void DrawOrder::Add(Drawable& drawable) {
    drawables_.push_back(&drawable);
    hierarchyRevision_ = 0;
}

void DrawOrder::Remove(Drawable& drawable) {
    std::erase(drawables_, &drawable);
    hierarchyRevision_ = 0;
}

std::span<Camera* const> DrawOrder::CamerasByDepth() {
    camerasByDepth_.clear();
    for (Camera* camera : cameras_) {
        // Inserting after equal depths keeps such cameras in the order of enabling.
        camerasByDepth_.insert(std::ranges::upper_bound(camerasByDepth_, camera->depth, {}, &Camera::depth), camera);
    }
    return camerasByDepth_;
}

std::span<const DrawOrder::Entry> DrawOrder::SeenBy(const Camera* camera) {
    // Stores the current revision while comparing the former one, so the search runs once for each
    // change.
    if (std::exchange(hierarchyRevision_, HierarchyRevision()) != HierarchyRevision()) FindIndependents();

    const Vec3 forward = camera ? camera->Forward() : Vec3(0);
    entries_.clear();
    for (Drawable* drawable : independents_) {
        const Drawable::Stage stage = drawable->GetStage();
        if (stage.overlay != (camera == nullptr)) continue;
        // A stage that names a camera is seen by that one alone, whatever `Sees` would say.
        if (camera && (stage.camera ? stage.camera != camera : !camera->Sees(drawable->GetNode()))) continue;
        const float distance = glm::dot(forward, Vec3(drawable->GetNode().LocalToWorld()[3]));
        // A NaN would break the ordering that the sort relies on. The running count settles ties,
        // as the sort is not stable.
        entries_.push_back({drawable, drawable->sortingLayer, drawable->sortingOrder,
                            std::isnan(distance) ? 0 : distance, Count(entries_)});
    }
    std::ranges::sort(entries_, {}, [](const Entry& entry) {
        // Negated, so that a distance of 5 comes before one of 2.
        return std::tuple(entry.layer, entry.order, -entry.distance, entry.sequence);
    });
    return entries_;
}

void DrawOrder::FindIndependents() {
    independents_.clear();
    hosts_.clear();
    for (Drawable* drawable : drawables_) {
        if (drawable->DrawsDescendants()) hosts_.push_back(&drawable->GetNode());
    }
    std::ranges::sort(hosts_);
    // One walk up from each drawable, rather than one for each host.
    const auto isHosted = [&](const Node& node) {
        for (const Node* step = &node; step; step = step->ParentNode()) {
            if (std::ranges::binary_search(hosts_, step)) return true;
        }
        return false;
    };
    for (Drawable* drawable : drawables_) {
        // A host stays even beneath another host.
        if (drawable->DrawsDescendants() || !isHosted(drawable->GetNode())) independents_.push_back(drawable);
    }
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

class Camera;
class Node;

/// The world's enabled cameras and drawables, and the order in which they draw.
class DrawOrder {
public:
    struct Entry {
        Drawable* drawable;
        // The drawable's, kept beside it so that sorting reads nothing else.
        SortingLayer layer;
        int order;
        float distance;
        int sequence;
    };

    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras_, &camera); }
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    /// In the order of enabling.
    std::span<Camera* const> Cameras() const { return cameras_; }
    std::span<Camera* const> CamerasByDepth();
    /// What a camera draws, or the overlays for none, from back to front. Good until the next call.
    std::span<const Entry> SeenBy(const Camera* camera);

private:
    void FindIndependents();

    std::vector<Camera*> cameras_;
    std::vector<Drawable*> drawables_;
    /// The drawables that are not left to a canvas, as of `hierarchyRevision_`.
    std::vector<Drawable*> independents_;
    /// The nodes of the drawables that draw their descendants, in the order of their addresses.
    std::vector<const Node*> hosts_;
    std::uint64_t hierarchyRevision_ = 0;

    std::vector<Camera*> camerasByDepth_;
    std::vector<Entry> entries_;
};

}  // namespace Engine

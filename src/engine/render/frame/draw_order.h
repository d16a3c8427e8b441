#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class Drawable;

/// The world's enabled cameras and drawables, and the order in which they draw.
class DrawOrder {
public:
    struct Entry {
        Drawable* drawable;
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
    std::uint64_t hierarchyRevision_ = 0;

    std::vector<Camera*> camerasByDepth_;
    std::vector<Entry> entries_;
};

}  // namespace Engine

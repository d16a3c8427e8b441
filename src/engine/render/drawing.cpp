#include "engine/render/drawing.h"

#include <cstring>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/frame/atlas.h"
#include "engine/render/frame/draw_order.h"
#include "engine/render/frame/pose_memory.h"
#include "engine/render/painter.h"

namespace Engine::Drawing {
namespace {

bool LookTheSame(const DrawList& a, const DrawList& b) {
    // Vertices are compared bit for bit, which is quicker than comparing their floats, and a NaN equals itself.
    return a.size == b.size && a.background == b.background && a.batches == b.batches && a.indices == b.indices &&
           std::ranges::equal(a.vertices, b.vertices, [](const auto& x, const auto& y) {
               return std::memcmp(&x, &y, sizeof x) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
           });
}

/// Makes each frame's draw list, and keeps the one before to compare it with.
class Composer {
public:
    explicit Composer(Graphics& graphics) : atlas_(graphics) {}

    const DrawList& List() const { return list_; }

    /// Says whether the picture differs from the last.
    bool Compose(bool allAtRest) {
        std::swap(list_, previous_);
        list_.size = Vec2Int(Screen::Size());
        list_.vertices.clear();
        list_.indices.clear();
        list_.batches.clear();
        atlas_.BeginFrame(list_.size);
        poses_.BeginFrame(allAtRest);

        const std::span<Camera* const> cameras = PerRun<DrawOrder>().CamerasByDepth();
        list_.background = ToPixel(cameras.empty() ? Color::Black : cameras.front()->backgroundColor.WithAlpha(1));
        for (const Camera* camera : cameras) DrawView(camera);
        DrawView(nullptr);
        return atlas_.Changed() || !LookTheSame(list_, previous_);
    }

private:
    void DrawView(const Camera* camera) {
        painter_.SetView(camera);
        for (const DrawOrder::Entry& entry : PerRun<DrawOrder>().SeenBy(camera)) {
            painter_.clip.reset();
            painter_.opacity = 1;
            painter_.material = nullptr;
            painter_.effect = nullptr;
            Guarded("drawing", [&] { entry.drawable->Draw(painter_); });
            // A canvas may have chosen a view of its own.
            if (entry.drawable->DrawsDescendants()) painter_.SetView(camera);
        }
    }

    DrawList list_;
    DrawList previous_;
    Atlas atlas_;
    PoseMemory poses_;
    Painter painter_{list_, atlas_, poses_};
};

struct State {
    /// Made by the first picture, so that a run that draws nothing pays nothing.
    std::unique_ptr<Composer> composer;
    std::int64_t presented = 0;
    bool invalid = false;
};

Composer& ComposerFor(Graphics& graphics) {
    std::unique_ptr<Composer>& composer = PerRun<State>().composer;
    if (!composer) composer = std::make_unique<Composer>(graphics);
    return *composer;
}

}  // namespace

bool DrawFrame(Graphics& graphics) {
    State& state = PerRun<State>();
    Composer& composer = ComposerFor(graphics);
    const bool changed = composer.Compose(/*allAtRest=*/state.presented == 0);
    if (!std::exchange(state.invalid, false) && !changed) return false;
    graphics.Submit(composer.List());
    graphics.Present();
    ++state.presented;
    return true;
}

Bitmap TakePicture(Graphics& graphics) {
    Composer& composer = ComposerFor(graphics);
    composer.Compose(/*allAtRest=*/true);
    graphics.Submit(composer.List());
    Invalidate();
    return graphics.ReadPixels();
}

void Invalidate() { PerRun<State>().invalid = true; }

const DrawList& LastList() { return Require(PerRun<State>().composer, "nothing has been drawn").List(); }

std::int64_t PresentedCount() { return PerRun<State>().presented; }

}  // namespace Engine::Drawing

/*
 * Sizes and places canvases for the screen or their camera and works out their drawing order. A
 * nested canvas defers to the outermost one for mode, camera and scale, through a cached link that
 * is renewed when the hierarchy changes. `FitAll` visits the enabled canvases of the current run,
 * and `Fit` does its work only when one of its inputs differs from the last time.
 */
#include "engine/ui/canvas.h"

#include "engine/device/screen.h"
#include "engine/object/roster.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_tree.h"

namespace Engine {

ENGINE_REGISTER(Canvas, CanvasScaler, CanvasGroup, Mask);

namespace {

struct CanvasList {
    Roster<Canvas> enabled;
    // Grows with each enabling, which gives every canvas a distinct stamp to break ties in rank.
    std::uint64_t enablings = 0;
};

CanvasList& Canvases() { return PerRun<CanvasList>(); }

}  // namespace

Ref<Canvas> Canvas::RootOf(const Node& node) {
    Ref<Canvas> root;
    for (const Node* step = &node; step; step = step->ParentNode()) {
        // Later finds overwrite earlier ones on the way up, so the outermost is left at the end.
        if (Ref<Canvas> canvas = step->GetComponent<Canvas>()) root = std::move(canvas);
    }
    return root;
}

const Canvas& Canvas::Root() const {
    const std::uint64_t revision = HierarchyRevision();
    if (std::exchange(wiredAt_, revision) != revision) {
        root_ = RootOf(GetNode());
        scaler_ = GetComponent<CanvasScaler>();
    }
    // Without a living root the canvas stands in for itself, so callers get a valid reference in
    // any case.
    return root_ ? *root_ : *this;
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.renderMode == RenderMode::Overlay) return nullptr;
    // If this comes out null as well, `Fit` and `GetRank` treat the canvas like an overlay.
    return root.worldCamera ? root.worldCamera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (&root != this) return root.ScaleFactor();
    return scaler_ && scaler_->Enabled() ? scaler_->ScaleFor(Vec2(Screen::Size())) : 1;
}

void Canvas::FitAll() {
    Canvases().enabled.ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Canvas::Fit() {
    if (&Root() != this || renderMode == RenderMode::World) {
        // Forgets the last fit, so that a canvas which becomes outermost again or leaves `World`
        // mode is fitted anew.
        fittedFor_ = {};
        return;
    }
    // At least one pixel each way, since the height is a divisor below.
    const Vec2 screen = glm::max(Vec2(Screen::Size()), Vec2(1));
    const float scale = ScaleFactor();
    const Camera* camera = ViewCamera().Get();

    Fingerprint inputs;
    // Whatever the fit depends on has to go into this fingerprint, or a change of it would go
    // unnoticed.
    inputs.Add(screen, scale, camera);
    if (camera) {
        inputs.Add(planeDistance, camera->GetNode().PoseRevision(), camera->orthographic, camera->orthographicSize,
                   camera->fieldOfView);
    }
    if (std::exchange(fittedFor_, inputs) == inputs) return;

    const auto toWorld = [&](Vec2 viewport) {
        return camera ? camera->ViewportToWorldPoint(Vec3(viewport, planeDistance)) : Vec3(viewport * screen, 0);
    };
    // The height of the view at the canvas plane, in world units. Without a camera it equals the
    // screen height.
    const float worldHeight = glm::distance(toWorld({0.5f, 0}), toWorld({0.5f, 1}));
    Node& node = GetNode();
    node.SetPivot(Vec2(0.5f));
    node.SetSize(screen / scale);
    // With a screen 1920 high, a scale of 2 and a view 10 high, the canvas is 960 units high and
    // each unit measures 2 * 10 / 1920, which fills the 10 exactly.
    node.SetLocalScale(Vec3(scale * worldHeight / screen.y));
    node.SetRotation(camera ? camera->GetNode().Rotation() : Quat(1, 0, 0, 0));
    node.SetPosition(toWorld(Vec2(0.5f)));
}

Canvas::Rank Canvas::GetRank() const {
    const Camera* camera = ViewCamera().Get();
    const float distance = camera ? camera->WorldToViewportPoint(GetNode().Position()).z : 0;
    // Compared from left to right: overlays beat the rest, then come camera depth, layer and
    // order. The distance is negated so that the nearer canvas is in front, and the last enabled
    // wins a tie.
    return {!camera, camera ? camera->depth : 0, sortingLayer, sortingOrder, -distance, enabledAt_};
}

Drawable::Stage Canvas::GetStage() const {
    const Camera* camera = ViewCamera().Get();
    return {.overlay = camera == nullptr, .camera = camera};
}

void Canvas::Draw(Painter& painter) {
    if (SortsItself()) UiTree::Current().Draw(*this, painter);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Canvases().enabled.Add(*this);
    enabledAt_ = ++Canvases().enablings;
    // `FitAll` passes over disabled canvases, so the screen may have changed since the last fit.
    Fit();
}

void Canvas::OnDisable() {
    Canvases().enabled.Remove(*this);
    Drawable::OnDisable();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = glm::max(screenSize, Vec2(1)) / glm::max(referenceResolution, Vec2(1));
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // Blends the ratios by powers rather than by a plain average: twice the width and half the
    // height at 0.5 give 2 * 0.25^0.5 = 1.
    return ratio.x * std::pow(ratio.y / ratio.x, Clamp01(matchWidthOrHeight));
}

}  // namespace Engine

#pragma once

#include <tuple>

#include "engine/render/drawable.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

class CanvasScaler;

/// `Overlay` lies over everything, and its world units are screen pixels. `Camera` fills the view of a camera and is
/// sorted among what that draws. `World` stays where its node is.
ENGINE_ENUM(RenderMode, Overlay, Camera, World);

/// Shows the graphics on and below its node, in the order of the hierarchy. Disabling it hides them.
/// A canvas inside another one takes its mode and camera from the outermost.
class Canvas : public Drawable {
public:
    RenderMode renderMode = RenderMode::Overlay;
    /// The main camera when null.
    Ref<Camera> worldCamera;
    float planeDistance = 5;
    /// Lets a canvas inside another one have its own place in the order.
    bool overrideSorting = false;

    /// The outermost canvas on or above a node; null when there is none.
    static Ref<Canvas> RootOf(const Node& node);

    /// The camera through which the canvas is seen; null for an overlay.
    Ref<Camera> ViewCamera() const;
    /// Screen pixels for each canvas unit.
    float ScaleFactor() const;

    /// Whether it has a place of its own in the drawing order.
    bool SortsItself() const { return overrideSorting || &Root() == this; }
    /// That place, as `Drawable` describes it: the greater is in front.
    using Rank = std::tuple<bool, float, SortingLayer, int, float, std::uint64_t>;
    Rank GetRank() const;

    /// Fits each outermost canvas to the screen, if either has changed.
    static void FitAll();

    Stage GetStage() const override;
    bool DrawsDescendants() const override { return true; }
    void Draw(Painter& painter) override;

    ENGINE_TYPE(Canvas, Drawable, (renderMode, worldCamera, planeDistance, overrideSorting))

protected:
    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& Root() const;
    void Fit();

    mutable Ref<Canvas> root_;
    mutable Ref<CanvasScaler> scaler_;
    mutable std::uint64_t wiredAt_ = 0;
    Fingerprint fittedFor_;
    std::uint64_t enabledAt_ = 0;
};

/// `Expand` shows at least the reference size on both axes, and `Shrink` at most.
ENGINE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

/// Scales the canvas on its node with the screen, so that it can be designed for one size.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 keeps the reference width and 1 the reference height.
    float matchWidthOrHeight = 0;

    float ScaleFor(Vec2 screenSize) const;

    ENGINE_TYPE(CanvasScaler, Component, (referenceResolution, screenMatchMode, matchWidthOrHeight))
};

/// Fades, locks or lets taps through everything on and below its node.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    ENGINE_TYPE(CanvasGroup, Component, (alpha, interactable, blocksRaycasts))
};

/// Cuts the graphics on and below its node, and the taps on them, to the node's upright rectangle.
class Mask : public Component {
    ENGINE_TYPE(Mask, Component, ())
};

}  // namespace Engine

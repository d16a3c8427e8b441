#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/pointer_events.h"

namespace Engine {

ENGINE_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves `content` behind a viewport by drag and wheel. It cuts nothing off: that takes a `Mask`.
class ScrollView : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// A node below the viewport.
    Ref<Node> content;
    /// This node when null.
    Ref<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    /// About the seconds that it takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Units for a notch of the wheel.
    float scrollSensitivity = 120;
    SceneEvent onValueChanged;

    /// Units a second.
    Vec2 velocity{0};
    /// The normalised position, in the late update of each frame in which the content moved or a size changed.
    Subject<Vec2> ValueChanged;

    /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }
    void StopMovement() { velocity = Vec2(0); }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    ENGINE_TYPE(ScrollView, Component,
                (content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
                 scrollSensitivity, onValueChanged))

protected:
    void OnFirstRun() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Node& Viewport() const { return viewport ? *viewport : GetNode(); }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content in the viewport's space, grown to at least the viewport's size.
    Rect ContentBounds() const;
    /// What would bring the content back into range after it had moved by `shift`.
    Vec2 Correction(Vec2 shift) const;
    void MoveContent(Vec2 position);
    void ScrollTo(int axis, float position);
    void Glide(float seconds);
    void ReportChange();

    Vec2 grabPoint_{0};
    Vec2 grabbedAt_{0};
    Vec2 lastPosition_{0};
    Vec2 lastContentSize_{0};
    Vec2 lastViewSize_{0};
    bool dragging_ = false;
};

}  // namespace Engine

/*
 * Scrolls by moving the content's anchored position. Drag, wheel and glide share one measure,
 * `Correction`, which tells how far a shift would leave a gap at an edge of the view. During a
 * drag the late update only tracks the speed; after it, `Glide` carries that speed on and brings
 * the content back into range. `ReportChange` has to come last in the late update, because it
 * overwrites the position against which the speed is measured.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_utility.h"

namespace Engine {

ENGINE_REGISTER(ScrollView);
ENGINE_REGISTER_METHODS(ScrollView, SetHorizontalNormalizedPosition, SetVerticalNormalizedPosition, StopMovement);

namespace {

/// Slower than this, in units a second, is at rest; nearer than this, in units, is there.
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.05f;
/// How quickly the speed follows the finger, per second.
constexpr float kSpeedTracking = 20;

/// How far the content follows a pull beyond its end: ever less, and never by the whole view.
float Stretch(float pull, float viewSize) {
    constexpr float kGive = 0.55f;
    if (viewSize <= 0) return 0;
    // In a view of 550 units a pull of 1000 gives 550 * (1 - 1 / 2) = 275.
    return std::copysign(viewSize * (1 - 1 / (std::abs(pull) * kGive / viewSize + 1)), pull);
}

/// One step of a critically damped spring that is `gap` away from rest; returns the way travelled.
float Spring(float gap, float& speed, float settleSeconds, float seconds) {
    // The exact solution for the whole step, so a long frame does not make it unstable; the lower
    // bound keeps a settle time of 0 from dividing by zero. From rest with a gap of 100, 0.1 s to
    // settle and a step of 0.05 s, the stiffness is 20, the way travelled about 26 and the new
    // speed about 736.
    const float stiffness = 2 / std::max(settleSeconds, 0.001f);
    const float decay = std::exp(-stiffness * seconds);
    const float drift = (speed - stiffness * gap) * seconds;
    speed = (speed - stiffness * drift) * decay;
    return gap + (drift - gap) * decay;
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return Vec2(0);
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 position;
    for (const int axis : {kHorizontal, kVertical}) {
        const float hidden = bounds.size[axis] - view.size[axis];
        const float before = view.min[axis] - bounds.min[axis];
        // With 1000 units of content in a view of 400, 150 of them before its start, this is 150 /
        // 600 = 0.25. Content that hides nothing leaves no range to divide by and reads as 0 or 1.
        position[axis] = hidden > kRestDistance ? before / hidden : static_cast<float>(before > kRestDistance);
    }
    return position;
}

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    // A drag that arrives in one leap, as on a slow frame, counts from where the finger was before it.
    grabPoint_ = Ui::ScreenToLocal(Viewport(), event.position - event.delta).value_or(Vec2(0));
    grabbedAt_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = Ui::ScreenToLocal(Viewport(), event.position);
    if (!dragging_ || !content || !point) return;

    // Counted from the grab and not from the last event, so that the stretch does not pile up on
    // itself and pulling back retraces the way.
    Vec2 position = grabbedAt_ + *point - grabPoint_;
    const Vec2 correction = Correction(position - content->AnchoredPosition());
    position += correction;
    if (movementType == ScrollMovement::Elastic) {
        const Vec2 viewSize = Viewport().Size();
        // The position is at the edge by now, and the correction points back into range, so
        // subtracting its stretch lets part of the pull through: 1000 beyond the edge of a 550
        // unit view shows as 275.
        position -= Vec2(Stretch(correction.x, viewSize.x), Stretch(correction.y, viewSize.y));
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    // Without vertical scrolling the ordinary wheel moves the content sideways: a scroll of (0, 1)
    // becomes (-1, 0), which at the default sensitivity shifts the content by +120 on x.
    const Vec2 notches = vertical ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0);
    const Vec2 shift = -notches * scrollSensitivity;
    StopMovement();
    // Corrected in full even when the movement is elastic, so the wheel stops at the edge where a
    // drag would stretch.
    MoveContent(content->AnchoredPosition() + shift + Correction(shift));
}

void ScrollView::OnFirstRun() { Ui::ForceLayout(GetNode()); }

void ScrollView::OnLateUpdate() {
    if (!content) return;
    const float seconds = Time::RealDelta();
    if (!dragging_) {
        Glide(seconds);
    } else if (inertia && seconds > 0) {
        // Smoothed, so that one uneven frame does not decide the speed of the glide; at 60 frames
        // a second it goes a third of the way to the newest speed.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / seconds, seconds * kSpeedTracking);
    }
    ReportChange();
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

Rect ScrollView::ContentBounds() const {
    const Node& view = Viewport();
    Vec2 from = content->LocalRect().min;
    Vec2 to = content->LocalRect().Max();
    // Local poses only, so that a popup that grows from nothing does not disturb its list.
    for (const Node* node = content.Get(); node && node != &view; node = node->ParentNode()) {
        from = Vec2(node->LocalPosition()) + from * Vec2(node->LocalScale());
        to = Vec2(node->LocalPosition()) + to * Vec2(node->LocalScale());
    }
    const Vec2 size = glm::abs(to - from);
    // Content smaller than the view would show a gap whatever its place. The missing space is
    // shared out by the pivot: 300 units in a view of 400 with a pivot of 1 get all 100 added
    // before them, and so rest against the far edge.
    const Vec2 lacking = glm::max(view.Size() - size, Vec2(0));
    return {glm::min(from, to) - lacking * content->Pivot(), size + lacking};
}

Vec2 ScrollView::Correction(Vec2 shift) const {
    Vec2 correction(0);
    if (movementType == ScrollMovement::Unrestricted) return correction;
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    for (const int axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis)) continue;
        const float gapBefore = bounds.min[axis] + shift[axis] - view.min[axis];
        const float gapAfter = view.Max()[axis] - bounds.Max()[axis] - shift[axis];
        // At most one of the two gaps is positive, because the bounds are never smaller than the
        // view. Bounds that start 10 before the view and shift by 30 leave a gap of 20, hence a
        // correction of -20.
        if (gapBefore > kRestDistance) correction[axis] = -gapBefore;
        if (gapAfter > kRestDistance) correction[axis] = gapAfter;
    }
    return correction;
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 current = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

void ScrollView::ScrollTo(int axis, float position) {
    if (!content || !std::isfinite(position)) return;
    Ui::ForceLayout(GetNode());
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 target = content->AnchoredPosition();
    // The inverse of `NormalizedPosition`. A position outside 0 to 1 is not clamped here; unless
    // movement is unrestricted, the next glide brings it back.
    target[axis] += view.min[axis] - position * (bounds.size[axis] - view.size[axis]) - bounds.min[axis];
    content->SetAnchoredPosition(target);
    velocity[axis] = 0;
}

void ScrollView::Glide(float seconds) {
    const Vec2 correction = Correction(Vec2(0));
    if (correction == Vec2(0) && velocity == Vec2(0)) return;

    Vec2 shift(0);
    for (const int axis : {kHorizontal, kVertical}) {
        float& speed = velocity[axis];
        if (movementType == ScrollMovement::Elastic && correction[axis] != 0) {
            shift[axis] = Spring(correction[axis], speed, elasticity, seconds);
            // Near enough, the content is put exactly on the edge and the speed dropped, which
            // lets the early return above take over.
            if (std::abs(correction[axis] - shift[axis]) > kRestDistance) continue;
            shift[axis] = correction[axis];
            speed = 0;
        } else {
            // A power of the time, so the loss does not depend on the frame rate: 0.135 leaves
            // about 0.37 of the speed after half a second.
            speed *= std::pow(Clamp01(decelerationRate), seconds);
            if (!inertia || std::abs(speed) < kRestSpeed) speed = 0;
            shift[axis] = speed * seconds;
        }
    }
    if (movementType == ScrollMovement::Clamped) {
        const Vec2 stop = Correction(shift);
        shift += stop;
        // An axis that met its edge loses its speed, or it would go on pushing against it.
        velocity *= Vec2(stop.x == 0, stop.y == 0);
    }
    MoveContent(content->AnchoredPosition() + shift);
}

void ScrollView::ReportChange() {
    const auto now = std::tuple(content->AnchoredPosition(), content->Size(), Viewport().Size());
    auto last = std::tie(lastPosition_, lastContentSize_, lastViewSize_);
    if (now == last) return;
    // Stored before the listeners run, so a move that one of them makes is noticed and reported in
    // the next late update.
    last = now;
    const Vec2 position = NormalizedPosition();
    onValueChanged.Invoke(position);
    ValueChanged.Publish(position);
}

}  // namespace Engine

/*
 * Sizes one node like another and starts the fade, move and scale tweens of images and board
 * pieces. Each call sets any starting state at once and leaves the rest to the tween.
 */
#include "foundation/scene/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"

namespace Orvik::MyUIExtensions {

void CopySizeOf(const Ref<Node>& rect, const Ref<Node>& copyOf) {
    constexpr Vec2 kCentre(0.5f);
    const Vec2 size = copyOf->Size();
    rect->SetPivot(kCentre);
    rect->SetAnchors(kCentre, kCentre);
    rect->SetSizeDelta(size);
    rect->SetPosition(copyOf->Position());
    // The centred pivot now lies on the pivot of `copyOf`, so it is shifted to that node's centre.
    // With a size of 100 by 40 and a pivot of (0, 0) the shift is (50, 20).
    rect->SetLocalPosition(rect->LocalPosition() + Vec3(size * (kCentre - copyOf->Pivot()), 0));
}

void FadeIn(const Ref<Image>& image, float time, float delay, Action onComplete, Ease ease) {
    image->color.a = 0;
    Tweens::Fade(image, 1, time).SetDelay(delay).SetEase(ease).OnComplete(std::move(onComplete));
}

void FadeOut(const Ref<Image>& image, float time, float delay, Action onComplete, Ease ease) {
    Tweens::Fade(image, 0, time).SetDelay(delay).SetEase(ease).OnComplete(std::move(onComplete));
}

void MoveTo(const Ref<Node>& node, Point to, float speed, float delay, Action onComplete, Ease ease,
            const std::optional<Vec2>& scaleTo) {
    const Vec3 target = to.GetPos();
    // The time grows with the distance: three cells at 0.2 take 0.6 seconds.
    const float seconds = glm::distance(Vec2(node->LocalPosition()), Vec2(target)) / Point::PointSize * speed;
    Tweens::LocalMove(node, target, seconds).SetDelay(delay).SetEase(ease).OnComplete(std::move(onComplete));
    if (scaleTo) Tweens::Scale(node, Vec3(*scaleTo, 0), seconds);
}

void MoveTo(const Ref<Node>& node, Point from, Point to, float speed, float delay, Action onComplete, Ease ease,
            const std::optional<Vec2>& scaleTo) {
    // Must come first, because the other overload measures the distance from the current position.
    // The jump does not wait for `delay`.
    node->SetLocalPosition(from.GetPos());
    MoveTo(node, to, speed, delay, std::move(onComplete), ease, scaleTo);
}

}  // namespace Orvik::MyUIExtensions

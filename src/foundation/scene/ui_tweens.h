#pragma once

#include "engine/tween/ease.h"
#include "foundation/grid/point.h"

namespace Engine {
class Image;
}

/// Shortcuts for images and pieces on the board. The tweens start at once and run in game time.
namespace Orvik::MyUIExtensions {

/// Centres the anchors and the pivot of `rect` and makes it cover the same area as `copyOf`.
void CopySizeOf(const Ref<Node>& rect, const Ref<Node>& copyOf);

/// Hides the image first.
void FadeIn(const Ref<Image>& image, float time, float delay = 0, Action onComplete = {}, Ease ease = Ease::Unset);
void FadeOut(const Ref<Image>& image, float time, float delay = 0, Action onComplete = {}, Ease ease = Ease::Unset);

/// Moves to a cell of the default board at `speed` seconds a cell. A change of scale takes as long as the move, but
/// has neither its delay nor its ease.
void MoveTo(const Ref<Node>& node, Point to, float speed, float delay = 0, Action onComplete = {},
            Ease ease = Ease::Unset, const std::optional<Vec2>& scaleTo = {});
void MoveTo(const Ref<Node>& node, Point from, Point to, float speed, float delay = 0, Action onComplete = {},
            Ease ease = Ease::Unset, const std::optional<Vec2>& scaleTo = {});

}  // namespace Orvik::MyUIExtensions

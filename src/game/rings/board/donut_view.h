#pragma once

#include "animation/tweens/rx_tween_enumerator_data.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "game/rings/board/current_game_view.h"

namespace Brannoc {

class TowerView;

/// The ring in one slot of a tube. It never changes tubes: in a pour the ring of the slot being filled jumps to where
/// the poured one was, and flies home from there.
class DonutView : public CurrentGameView {
public:
    /// The peg is drawn between a resting ring's halves, and below both halves of a travelling one.
    static constexpr int RENDERER_SORT_ORDER_ADD = 1;
    static constexpr int FRONT_RENDERER_SORT_ORDER_ADD = 11;
    static constexpr int MOVING_RENDERER_SORT_ORDER_ADD = 21;
    static constexpr int MOVING_FRONT_RENDERER_SORT_ORDER_ADD = 31;

    Reactive<int> colorValue;
    /// Moves up and down the peg, while the ring's own node moves between tubes.
    Ref<Node> verticalTransform;
    Ref<Node> shadow;
    Ref<SpriteRenderer> ringRenderer;
    Ref<SpriteRenderer> frontRenderer;
    std::vector<Sprite> donutSprites;
    std::vector<Sprite> donutFrontSprites;
    /// The height of one slot.
    float sortGapDistance = 0;
    /// The height at which rings travel. It must be well above the top slot.
    float topPosition = 0;
    Vec2 relativeShadowBottom{0};
    Vec2 relativeShadowTop{0};
    /// By colour id, the index of its pictures.
    std::vector<int> rematchColors;
    /// The slot, from the bottom.
    int sortIndex = 0;
    Ref<TowerView> parent;
    /// Rising, flying or dropping.
    bool busy = false;
    bool isUp = false;

    /// Rings that are picked up from now on are drawn above those picked up before.
    static void IncreaseMovingIndex();

    void OnRent() override;
    /// Shows a colour, at rest.
    void Setup(int value);

    // Each motion replaces the running one.

    void TweenUp(int movingIndex);
    void TweenDown(int delayIndex);
    /// Flies in from where `copyFrom` is, as ring number `delayIndex` of a pour.
    void CopyPositionThenMoveBack(const DonutView& copyFrom, int delayIndex);
    void StopTween();

    void SetToRightPosition();
    void ResetPosition() { SetToRightPosition(); }
    void ResetPositionFloating(int sort);
    float GetRightPositionY() const;
    float GetMoveUpPositionY(int movingIndex) const;

    void UpdateRendererSortingOrder();
    void SetMovingOrder();
    void UpdateShadow();
    void EnableShadow(bool enable);

protected:
    void Register() override;
    void OnEnable() override { EnableShadow(true); }
    void OnDisable() override;

private:
    using Leg = RxTweenEnumeratorData;

    float Height() const { return verticalTransform->LocalPosition().y; }
    void SetHeight(float height);
    void SetOrders(int back, int front);
    void ShowColor(int color);
    Leg LegOf(const Ref<Node>& target, Vec2 to, float speed);
    void Follow(std::vector<Leg> legs);
    bool StopsAt(float height);
    void Land();

    float topTweenUpPosition_ = 0;
    Subscription tweenUpDown_;

    ENGINE_TYPE(DonutView, CurrentGameView,
                (colorValue, verticalTransform, shadow, ringRenderer, frontRenderer, donutSprites, donutFrontSprites,
                 sortGapDistance, topPosition, relativeShadowBottom, relativeShadowTop, rematchColors))
};

class DonutPositionSetter : public Component {
public:
    std::vector<Ref<DonutView>> DonutViews;

    ENGINE_TYPE(DonutPositionSetter, Component, (DonutViews))
};

}  // namespace Brannoc

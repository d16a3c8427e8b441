/*
 * Moves the ring of one slot up, across and down, and keeps its drawing order, shadow and pictures
 * in step. Each motion is a list of legs run by one per-frame routine, whose handle is replaced
 * with the motion. `busy` goes up when a routine starts and comes down when a lift ends, when the
 * ring lands or when it is already at its height. A landing in the top slot makes the tube look
 * for a win.
 */
#include "game/rings/board/donut_view.h"

#include "foundation/timing/value_routines.h"
#include "game/rings/board/tower_view.h"
#include "game/rings/game_keys.h"
#include "game/rings/game_settings.h"

namespace Brannoc {

ENGINE_REGISTER(DonutView, DonutPositionSetter);

namespace {

/// A ring this near to a height is there.
constexpr float kCloseEnough = 0.05f;
/// Travelling rings take turns in this many bands of sorting orders.
constexpr int kMovingBands = 10;
constexpr int kOrdersPerBand = 10;

struct MovingBand {
    int index = 0;
};

}  // namespace

void DonutView::IncreaseMovingIndex() {
    // Goes round from 9 to 0, which keeps the sorting orders bounded: the highest band adds 90.
    int& index = PerRun<MovingBand>().index;
    index = (index + 1) % kMovingBands;
}

void DonutView::Register() {
    // The height at which the shadow is fully shifted. With a `topPosition` of 5 and slots of 0.5,
    // it is 5 + 2 * 0.5 = 6.
    topTweenUpPosition_ = GetMoveUpPositionY(2);
    colorValue.Subscribe([this](int color) { ShowColor(color); }).AddTo(*this);
}

void DonutView::OnRent() {
    CurrentGameView::OnRent();
    busy = false;
    // `TowerView::TurnOffShadow` turns it off when the fireworks start, so a ring that is used
    // again needs it back.
    EnableShadow(true);
}

// A ring that is poured away or returned in mid-flight must neither land nor keep its tube waiting.
void DonutView::OnDisable() {
    StopTween();
    busy = false;
    isUp = false;
    // The node may be caught between two tubes. Local zero is its home, the point where a crossing
    // also ends.
    GetNode().SetLocalPosition(Vec3(0));
}

// `sortIndex` must be set before this, since both the sorting orders and the resting height come
// from it.
void DonutView::Setup(int value) {
    colorValue.Set(value);
    UpdateRendererSortingOrder();
    SetToRightPosition();
}

void DonutView::TweenUp(int movingIndex) {
    isUp = true;
    const float height = GetMoveUpPositionY(movingIndex);
    if (StopsAt(height)) return;

    Leg rise = LegOf(verticalTransform, {0, height}, TimeSetting().speedTween);
    rise.Ease = EaseEnum::EaseOutSine;
    rise.OnFinish = [this] {
        SetMovingOrder();
        busy = false;
    };
    Follow({std::move(rise)});
}

void DonutView::TweenDown(int delayIndex) {
    if (StopsAt(GetRightPositionY())) return;

    const Brannoc::TimeSetting& time = TimeSetting();
    // The resting orders return before the drop starts, so that the peg is already drawn between
    // the halves as the ring slides down it.
    UpdateRendererSortingOrder();
    Leg drop = LegOf(verticalTransform, {0, GetRightPositionY()}, time.speedTweenDown);
    drop.UseCurve = true;
    drop.Curve = time.tweenDownCurve;
    drop.DelayBefore = time.delayTweenDown * static_cast<float>(delayIndex);
    drop.OnFinish = [this] { Land(); };
    Follow({std::move(drop)});
}

// Indexes 0 and 1 start at once, index 2 waits one `delayTweenDown` and index 3 waits two.
void DonutView::CopyPositionThenMoveBack(const DonutView& copyFrom, int delayIndex) {
    const Brannoc::TimeSetting& time = TimeSetting();
    // The old routine must end before the jump, or its next step would pull the ring back onto the
    // old path.
    StopTween();
    UpdateRendererSortingOrder();
    GetNode().SetPosition(copyFrom.GetNode().Position());
    SetHeight(copyFrom.Height());

    Leg rise = LegOf(verticalTransform, {0, topPosition}, time.speedTween);
    // The first ring is up already, so the second need not wait for it.
    rise.DelayBefore = time.delayTweenDown * static_cast<float>(std::max(delayIndex - 1, 0));
    rise.OnFinish = [this] { SetMovingOrder(); };
    // Its start is read here, right after the jump. It still holds when the leg begins, because
    // the rise moves only `verticalTransform`.
    Leg cross = LegOf(GetNode(), Vec2(0), time.speedMove);
    cross.OnFinish = [this] { TweenDown(0); };
    Follow({std::move(rise), std::move(cross)});
}

void DonutView::StopTween() { tweenUpDown_.Dispose(); }

/// Ends the running motion. True when no new one is needed to get to `height`.
bool DonutView::StopsAt(float height) {
    StopTween();
    // A ring 0.04 away is snapped into place, while one 0.06 away needs a motion.
    if (std::abs(Height() - height) >= kCloseEnough) return false;
    SetHeight(height);
    busy = false;
    return true;
}

DonutView::Leg DonutView::LegOf(const Ref<Node>& target, Vec2 to, float speed) {
    return {.Target = target,
            .IsLocal = true,
            .From = Vec2(target->LocalPosition()),
            .To = to,
            .UseSpeed = true,
            .Speed = speed,
            .OnUpdate = [this] { UpdateShadow(); }};
}

void DonutView::Follow(std::vector<Leg> legs) {
    busy = true;
    // The per-frame runner takes no step inside the call, so a leg's end always finds this handle in place.
    tweenUpDown_ = StartFrameRoutine(OrvikExtensions::RxTweenPath(std::move(legs))).AddTo(*this);
}

void DonutView::Land() {
    isUp = false;
    // A tube can only be complete once its top slot is filled, so the other rings skip the check.
    // The list of colours changed when the pour began; waiting for the landing keeps the
    // celebration from starting in mid-flight.
    if (sortIndex == Rules::kCapacity - 1) parent->CheckWin();
    busy = false;
    Play(SoundEnum::TubeDown);
}

void DonutView::SetToRightPosition() { SetHeight(GetRightPositionY()); }

void DonutView::ResetPositionFloating(int sort) { SetHeight(GetMoveUpPositionY(sort)); }

float DonutView::GetRightPositionY() const { return sortGapDistance * static_cast<float>(sortIndex); }

float DonutView::GetMoveUpPositionY(int movingIndex) const {
    return topPosition + sortGapDistance * static_cast<float>(movingIndex);
}

void DonutView::SetHeight(float height) {
    verticalTransform->SetLocalPosition({0, height, 0});
    UpdateShadow();
}

void DonutView::UpdateRendererSortingOrder() { SetOrders(RENDERER_SORT_ORDER_ADD, FRONT_RENDERER_SORT_ORDER_ADD); }

void DonutView::SetMovingOrder() {
    // In band 3, a ring of slot 2 gets 30 + 21 + 2 = 53 for its back half and 30 + 31 + 2 = 63 for
    // its front.
    const int band = PerRun<MovingBand>().index * kOrdersPerBand;
    SetOrders(band + MOVING_RENDERER_SORT_ORDER_ADD, band + MOVING_FRONT_RENDERER_SORT_ORDER_ADD);
}

void DonutView::SetOrders(int back, int front) {
    ringRenderer->sortingOrder = sortIndex + back;
    frontRenderer->sortingOrder = sortIndex + front;
}

void DonutView::UpdateShadow() {
    // At height 3 of 6 the shadow is halfway between its two places. The clamp holds it at an end
    // place beyond that range.
    const float lift = Clamp01(SafeDivide(Height(), topTweenUpPosition_));
    shadow->SetLocalPosition(Vec3(glm::mix(relativeShadowBottom, relativeShadowTop, lift), 0));
}

void DonutView::EnableShadow(bool enable) { shadow->SetActive(enable); }

void DonutView::ShowColor(int color) {
    // `at` raises an exception for a colour without an entry, or for an entry without a picture.
    const int picture = rematchColors.at(color);
    ringRenderer->sprite = donutSprites.at(picture);
    frontRenderer->sprite = donutFrontSprites.at(picture);
}

}  // namespace Brannoc

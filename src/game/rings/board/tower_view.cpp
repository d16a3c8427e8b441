/*
 * Keeps the colours of one tube and makes its rings follow them. A lift notes the run of the top
 * colour; a pour then moves as much of that run as the target has room for, changes both lists at
 * once and leaves the rings to fly. The ring that lands in the top slot calls back, and the tube
 * checks first itself and then the whole board. Set-up takes a whole list instead and shows its
 * rings at rest.
 */
#include "game/rings/board/tower_view.h"

#include "animation/core/base_rx_animator.h"
#include "core/audio/short_hand.h"
#include "core/events/subject_controller.h"
#include "core/pools/pool_manager.h"
#include "engine/physics/colliders.h"
#include "game/rings/board/donut_view.h"
#include "game/rings/game_controller.h"

namespace Brannoc {

ENGINE_REGISTER(TowerView);

namespace {

constexpr int kPulseMilliseconds = 100;
constexpr float kFireworkDelay = 0.5f;

void Pulse() { OrvikVibration::Vibration(kPulseMilliseconds); }

}  // namespace

void TowerView::Register() {
    // A landing ring calls its tube through `parent`, so the link must exist before the first
    // motion.
    for (const Ref<DonutView>& ring : donutViews) ring->parent = this;
    const auto onWave = [this](WaveEvent event) {
        if (event == WaveEvent::Firework) TurnOffShadow();
    };
    SubjectController::OnWaveEvent().Subscribe(onWave).AddTo(*this);
}

void TowerView::OnRent() {
    CurrentGameView::OnRent();
    CheckRegister();
    isBusy.Set(false);
    hitCollider2D->SetEnabled(true);
    for (int slot = 0; slot < Count(donutViews); ++slot) {
        // The index comes first, because `ResetPosition` works out the height from it.
        Ring(slot).sortIndex = slot;
        Ring(slot).ResetPosition();
    }
    OrvikExtensions::OnChanged(onFinish, false);
    ForEachPresent(onFinishAnim, &BaseRxAnimator::Deactivate);
    SetActiveHint(false);
    shadow->SetActive(true);
}

DonutView& TowerView::Ring(int slot) const { return *donutViews.at(slot); }

std::vector<int> TowerView::CountTopLayerSameColor() const {
    // Colours 1, 2, 2 give 2, 2. A pour uses only the length.
    return {values.end() - Rules::TopRun(values), values.end()};
}

void TowerView::SetupWater(Rules::Tube data, bool first) {
    values = std::move(data);
    UpdateColor();
    OrvikExtensions::OnChanged(onFinish, IsFullAndSameColor());
    if (IsFullAndSameColor()) return ShowFinished(first);
    ForEachPresent(onFinishAnim, &BaseRxAnimator::Deactivate);
}

void TowerView::UpdateColor() {
    for (int slot = 0; slot < Count(donutViews); ++slot) {
        // With three colours, slots 0 to 2 are shown and the rest are turned off, which also ends
        // their motions through `DonutView::OnDisable`.
        const bool filled = slot < CountValues();
        Ring(slot).GetNode().SetActive(filled);
        if (filled) Ring(slot).Setup(values[slot]);
    }
}

void TowerView::ShowFinished(bool animate) {
    ForEachPresent(onFinishAnim, [animate](BaseRxAnimator& animator) {
        animator.Activate();
        // Without the animation, the animators go straight to the state they would end in.
        animate ? animator.Animator_In() : animator.SetAtAnimationIn(true);
    });
}

bool TowerView::AnyBusy() const {
    return std::ranges::any_of(donutViews, [](const Ref<DonutView>& ring) { return ring->busy; });
}

void TowerView::TweenUp() {
    Pulse();
    // The band moves on before the lift, because the ring reads it when it reaches the top.
    DonutView::IncreaseMovingIndex();
    topValues_ = CountTopLayerSameColor();
    // The tube must not be empty: the slot would be -1, for which `Ring` raises an exception.
    // `ReadyToStartFill` tells beforehand.
    Ring(CountValues() - 1).TweenUp(0);
}

void TowerView::TweenBack() {
    Pulse();
    // Goes through every filled slot; a ring already at rest is only snapped to its height and
    // starts no motion.
    for (int slot = 0; slot < CountValues(); ++slot) Ring(slot).TweenDown(0);
}

Rules::Fit TowerView::CanFit(const TowerView& targetTube) const {
    return Rules::FitOf(values, targetTube.values, GameController().hintEnable.Value());
}

bool TowerView::CanByPassFit(const TowerView& targetTube) const {
    return GameController().hintEnable.Value() && Rules::CanByPass(targetTube.values);
}

bool TowerView::TryToPour(TowerView& target) {
    const Rules::Fit fit = CanFit(target);
    if (fit == Rules::Fit::Refused) return false;

    const int height = CountValues();
    const int run = std::min(Count(topValues_), height);
    // With 4 rings, a run of 3 and 2 free slots in the target, 2 rings move: slots 3 and 2 leave,
    // slot 1 is sent back to rest, and 2 colours stay.
    const int moved = std::min(run, target.CountEmpty());
    for (int i = 0; i < moved; ++i) {
        DonutView& ring = Ring(height - 1 - i);
        // The target must copy the ring before its node is turned off, since
        // `DonutView::OnDisable` puts the node back at its home.
        target.ReceiveDonut(ring, i);
        ring.GetNode().SetActive(false);
    }
    for (int i = 0; i < run - moved; ++i) Ring(height - run + i).TweenDown(i);
    values.resize(height - moved);

    // A pour that fits only as a by-pass costs one hint.
    if (fit == Rules::Fit::ByPass) GameController().RemoveHint(1);
    // Sent after both lists have changed, so that what is recorded holds the finished move.
    SubjectController::OnNext(GameActionEvent::AddSave);
    return true;
}

void TowerView::ReceiveDonut(const DonutView& copyFrom, int count) {
    Pulse();
    const int color = copyFrom.colorValue.Value();
    // The count before the push is the slot to fill: with two colours in the tube, slot 2.
    DonutView& ring = Ring(CountValues());
    ring.GetNode().SetActive(true);
    // Sets the colour alone, because `Setup` would also put the ring at its resting height.
    ring.colorValue.Set(color);
    ring.CopyPositionThenMoveBack(copyFrom, count);
    // The list grows at once, so the next ring of the same pour finds the next slot.
    values.push_back(color);
}

void TowerView::CheckWin() {
    // Comes before the early return, so that a full tube of mixed colours also turns the toggles
    // off.
    OrvikExtensions::OnChanged(onFinish, IsFullAndSameColor());
    if (!IsFullAndSameColor()) return;
    // A won board has its own fireworks and fanfare.
    if (!GameController().CheckBoardWin(false)) {
        TriggerFirework();
        Pulse();
        Play(SoundEnum::TubeFilled);
    }
    ShowFinished(true);
}

void TowerView::SetActiveHint(bool turnOn) { OrvikExtensions::OnChanged(validHintTut, turnOn); }

void TowerView::TriggerFirework() {
    // A won board asks all its tubes, and those that are not full drop out here.
    if (CountValues() != Rules::kCapacity) return;
    // The position is read when the effect starts, half a second later, so it is right even if the
    // tube has moved.
    const auto fire = [this] { PoolManager().RentFxWorld(KeyOf(EffectEnum::Firework), nullptr, GetNode().Position()); };
    After(kFireworkDelay, fire).AddTo(UntilReturned());
}

void TowerView::TurnOffShadow() {
    shadow->SetActive(false);
    for (const Ref<DonutView>& ring : donutViews) ring->EnableShadow(false);
}

void TowerView::SetParent(const Ref<Node>& parent) {
    parent_ = parent;
    UpdatePos();
}

void TowerView::UpdatePos() { GetNode().SetPosition(parent_->Position()); }

}  // namespace Brannoc

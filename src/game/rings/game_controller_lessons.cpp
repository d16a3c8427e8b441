// The first two levels, which teach the game.

#include "animation/tweens/swayo_scripts.h"
#include "engine/tween/tweens.h"
#include "game/rings/game_controller.h"
#include "ui/localization/localize_text_mesh.h"

namespace Brannoc {
namespace {

// The one pour of the first level.
constexpr int kSourceSlot = 0;
constexpr int kTargetSlot = 1;

// The instruction label's messages.
constexpr int kPickUpMessage = 0;
constexpr int kPutDownMessage = 1;
constexpr int kSameColourMessage = 2;

// The hand waits 0.25 s and glides for 0.5 s, so it arrives 0.75 s after the tap.
constexpr float kGlideDelay = 0.25f;
constexpr float kGlideSeconds = 0.5f;

}  // namespace

// In the first lesson only slot 0 takes a tap while nothing is raised, and only slot 1 after that,
// so the raised ring cannot be put back. Every other level lets all tubes through.
bool GameController::LessonAllows(const Ref<TowerView>& tube) const {
    return Level() != kPourLesson || tube == towers.Get(0, current_ ? kTargetSlot : kSourceSlot);
}

void GameController::CheckTut(const Ref<TowerView>& current, const Ref<TowerView>& tube) {
    if (Level() == kPourLesson) TeachPouring(current, tube);
    // A pour skips this, because `TapTube` calls `Deselect` straight afterwards and that turns the
    // hints off.
    if (Level() == kHintLesson && !current) TeachHints(tube);

    // Worked out afresh on each call, so hand and label are both hidden on any level after the
    // lessons.
    const bool pointing = Level() == kPourLesson && tutorialStep_ != PourLessonStep::Done;
    hand->SetActive(pointing);
    tutorialInstructionText->GetNode().SetActive(pointing || Level() == kHintLesson);
}

void GameController::TeachPouring(const Ref<TowerView>& current, const Ref<TowerView>& tube) {
    if (current) {
        tutorialStep_ = PourLessonStep::Done;
    } else if (tube) {
        tutorialStep_ = PourLessonStep::PutDown;
        tutorialInstructionText->ApplyCurrentLanguage(kPutDownMessage);
        GlideHand(*towers.Get(0, kTargetSlot));
    } else if (tutorialStep_ != PourLessonStep::Done) {
        // Also after a restart with the ring raised: the hand must point at the one tube that takes a tap.
        tutorialStep_ = PourLessonStep::PickUp;
        tutorialInstructionText->ApplyCurrentLanguage(kPickUpMessage);
        // A glide still under way would carry the hand off again after it is placed at the source
        // tube.
        Tweens::Kill(hand);
        hand->SetActive(false);
        hand->SetPosition(towers.Get(0, kSourceSlot)->GetNode().Position());
    }
}

void GameController::GlideHand(const TowerView& tube) {
    const Ref<SwayoOnEnable> tapping = hand->Child(0)->GetComponent<SwayoOnEnable>();
    tapping->StopTween();
    Tweens::Move(hand, tube.GetNode().Position(), kGlideSeconds).SetDelay(kGlideDelay).OnComplete([tapping] {
        // The pour may come before the glide ends and hide the hand, in which case the tapping
        // must not start again.
        if (tapping->IsActiveAndEnabled()) tapping->StartTween();
    });
}

void GameController::TeachHints(const Ref<TowerView>& tube) {
    tutorialInstructionText->ApplyCurrentLanguage(kSameColourMessage);
    for (const Ref<TowerView>& other : Tubes()) {
        // With a raised tube, its top colour decides each tube's hint; after a rebuild there is
        // none, and all hints go off.
        tube ? other->SetHintValid(tube->LastValue(-1)) : other->SetActiveHint(false);
    }
}

}  // namespace Brannoc

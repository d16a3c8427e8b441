/*
 * Checks the code that fires animation triggers, using a small state machine whose states carry
 * the names of their triggers, so the current state tells which trigger came last. The timelines
 * cover the animator components, which are started by calls on the node. CharacterTest drives
 * CharacterAnimatorController directly and looks both at triggers still set and at the states
 * reached later.
 */
#include "animation/characters/character_animator_controller.h"
#include "engine/animation/state_machine.h"
#include "support/framework/timeline_test.h"

namespace Orvik::Timelines {
namespace {

/// A machine in which the triggers a, b and c lead to states of the same names, and `more` components.
std::string WithMachine(std::string_view more) {
    // Doubled braces are fmt's escape for single ones. The inserted text follows a comma, so it
    // must hold at least one component.
    return fmt::format(R"("components": {{"StateMachine": {{"states": [["rest"], ["a"], ["b"], ["c"]],
        "transitions": [["a", "a"], ["b", "b"], ["c", "c"]]}}, {}}})",
                       more);
}

Action IsIn(std::string state) {
    return [=] { EXPECT_EQ(Scenes::FindComponent<StateMachine>()->CurrentState(), state); };
}

}  // namespace

// In the sequence case b, c and a are expected in turn, which shows the wrap to the first idle;
// the pause at 3.5 s keeps a in place until 5 s. With a delay of 0.5 s, the two triggers are
// checked on either side of it, a at 0.4 s and b at 0.6 s.
TIMELINES(
    Triggers,
    {"TheInAndOutTriggersComeInTurnOnAVisibleNode",
     WithMachine(R"("RxAnimatorTrigger": {"animator": ".", "keyIn": "a", "keyOut": "b", "delayOut": 0.5})"),
     {{0, IsActive(true)}, {0, Call("Animator_InThenOut")}, {0.9f, IsIn("a")}, {1.1f, IsIn("b")}}},
    {"ASequenceOfIdlesStartsWithTheSecond",
     WithMachine(
         R"("RxRandomAnimationIdle": {"animator": ".", "randomType": "Sequence", "settings": {"deactiveAfterOut": false},
        "triggers": [["a", 0, 1, 1], ["b", 0, 1, 1], ["c", 0, 1, 1]]})"),
     {{0, Call("Animator_In")}, {1.5f, IsIn("b")}, {2.5f, IsIn("c")}, {3.5f, Pause()}, {5, IsIn("a")}}},
    {"FlagsDecideWhichIdleMayFollow",
     WithMachine(
         R"("RxRandomAnimationIdle": {"animator": ".", "randomType": "RandomByFlag", "settings": {"deactiveAfterOut": false},
        "triggers": [["a", 4, 1, 1], ["b", 0, 1, 1], ["c", 10, 1, 1]]})"),
     {{0, Call("Animator_In")}, {1.5f, IsIn("c")}, {2.5f, IsIn("b")}, {3.5f, IsIn("b")}}},
    {"TwoTriggersComeADelayApart",
     WithMachine(R"("DelayAnimationScript": {"animators": ["."], "startTrigger": "a", "afterDelayTrigger": "b"})"),
     {{0, Call("SetDelay", "0.5")}, {0.4f, IsIn("a")}, {0.6f, IsIn("b")}}},
    {"SkeletalAnimatorsChangeNothing",
     R"("components": {"RxSpinePlay": {}, "RxIndexByRetrieverSpinePlay": {"spineSequences": [[0, "walk"]]}})",
     {{0, Call("Animator_In", "", "It:RxSpinePlay")}, {0, Call("Animator_InThenOut")}, {1, IsActive(true)}}});

class CharacterTest : public WorldTest {
protected:
    void SetUp() override {
        Load(R"({"name": "It", )" + WithMachine(R"("CanvasGroup": {})") + "}");
        machine = Find<StateMachine>();
        // Id 5 has two variants, so index 1 means b; id 6 has c alone, and other ids are unknown.
        character.triggers = {{5, {"a", "b"}}, {6, {"c"}}};
        character.Init(machine);
    }

    Ref<StateMachine> machine;
    CharacterAnimatorController character;
};

TEST_F(CharacterTest, TheLastVariantIsOnlySetAgainByForce) {
    character.TriggerAnimator(5, 1, false);
    EXPECT_TRUE(machine->IsTriggerSet("b"));
    // Clears the trigger in the machine but not the controller's memory of the last variant, which
    // is why the unforced call below sets nothing.
    character.ResetTrigger(5);
    character.TriggerAnimator(5, 1, false);
    EXPECT_FALSE(machine->IsTriggerSet("b"));
    character.TriggerAnimator(5, 1, true);
    EXPECT_TRUE(machine->IsTriggerSet("b"));

    character.TriggerAnimator(7, true);
    EXPECT_EQ(Log::CountOf("not found trigger 7"), 1);
}

TEST_F(CharacterTest, AChainReplacesASequenceThatNeverWaits) {
    character.sequences = {{0, {{6, {}, {{0, 1}}, {ArrayInt({1})}}, {5, {}, {{1, 0}}, {ArrayInt({1})}}}}};
    character.StartSequences(0);
    RunSeconds(0.9f);
    EXPECT_EQ(machine->CurrentState(), "c");
    RunSeconds(0.3f);
    EXPECT_EQ(machine->CurrentState(), "b");

    // The chain fires 5 and, 0.5 s later, 6. After a full second the state must be c, so the
    // replaced sequence has not brought its own triggers back in.
    character.TriggerAnimatorRandom({5, {{6, 0.5f}}}, true);
    RunSeconds(1);
    EXPECT_EQ(machine->CurrentState(), "c");
}

}  // namespace Orvik::Timelines

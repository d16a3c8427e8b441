/*
 * Loads a small state machine and checks which triggers it uses, keeps or drops as time passes.
 */
#include "engine/animation/state_machine.h"

#include "support/engine/world_test.h"

namespace Engine {
namespace {

using StateMachineTest = WorldTest;

// The jump may start from any state, the run only from Idle. With both set, the jump goes first
// and the run waits until Jump falls back to Idle after 0.5 seconds.
TEST_F(StateMachineTest, ATriggerWaitsForAStateThatCanUseIt) {
    Load(R"({ "name": "Hero", "children": [{ "name": "Dust", "active": false }], "components": { "StateMachine": {
        "states": [{ "name": "Idle" }, { "name": "Jump", "next": "Idle", "seconds": 0.5 },
                   { "name": "Run", "onEnter": [{ "target": "Dust", "method": "SetActive", "argument": true }] }],
        "transitions": [{ "trigger": "jump", "to": "Jump" }, { "trigger": "run", "from": "Idle", "to": "Run" }] } } })");
    const auto machine = Find<StateMachine>();
    machine->SetTrigger("run");
    machine->SetTrigger("jump");
    RunSeconds(0.4f);
    EXPECT_EQ(machine->CurrentState(), "Jump");
    RunSeconds(0.2f);
    // Had the run been used before the jump, the machine would now rest in Idle.
    EXPECT_EQ(machine->CurrentState(), "Run");
    EXPECT_TRUE(NodeNamed("Dust")->ActiveSelf());

    machine->SetTrigger("jump");
    // Run could be left by a jump, so staying there shows that the pending trigger was dropped.
    machine->ResetAllTriggers();
    machine->SetTrigger("fly");
    RunFrames();
    EXPECT_EQ(machine->CurrentState(), "Run");
    EXPECT_EQ(Log::CountOf("no trigger \"fly\""), 1);
}

}  // namespace
}  // namespace Engine

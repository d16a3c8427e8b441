/*
 * Saves and logs the sample levels, writes the arguments of the test methods to the log, and
 * passes trigger names on to the animator.
 */
#include "devtools/samples/editing_samples.h"

#include "engine/animation/state_machine.h"
#include "foundation/text/bool_text.h"

namespace Orvik::Test {

ENGINE_REGISTER(SampleLevel, TestPropertyDrawer, SaveLoadLevelDatabaseSample, MapTest, CharacterAnimatorController2);
ENGINE_REGISTER_METHODS(TestPropertyDrawer, LoadLevel, SaveLevel, PlayLevel, OnChanged, TestInt, TestFloat, TestBool);

void LevelList::Save(int i) {
    // Growing first makes `at(i)` valid for the next free index: with three levels, 3 appends a
    // fourth, while 4 throws and leaves the list as it was.
    if (i == Count()) levels.emplace_back();
    levels.at(i) = tempLevel;
}

void LevelList::Play(int i) const { Log::Info(levels.at(i).point.toString()); }

void TestPropertyDrawer::OnChanged(int a) const { Log::Info(fmt::format("OnChanged{}", a)); }
void TestPropertyDrawer::TestInt(int value) const { Log::Info(fmt::to_string(value)); }
void TestPropertyDrawer::TestFloat(float value) const { Log::Info(fmt::to_string(value)); }
void TestPropertyDrawer::TestBool(bool value) const { Log::Info(BoolText(value)); }

void CharacterAnimatorController2::Trigger(const std::string& name) const { animator_->SetTrigger(name); }

}  // namespace Orvik::Test

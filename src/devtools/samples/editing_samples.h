/*
 * Puts one level-editing routine behind two kinds of owner, a component and a plain record.
 * `LevelList` holds the list and a working copy: loading copies an entry into `tempLevel`, and
 * saving writes that copy back. The owners expose its protected methods under names of their own.
 * Beside them are a record of point lists and a controller that turns stored trigger names into
 * calls on a state machine, which `Init` has to supply first.
 */
#pragma once

#include "foundation/grid/point_lists.h"

/// Examples of data that is edited through an inspector's buttons.

namespace Engine {
class StateMachine;
}

namespace Orvik::Test {

struct SampleLevel {
    Point point;

    ENGINE_RECORD(SampleLevel, (point))
};

/// Levels that are edited one at a time, in `tempLevel`. An index that is not there raises `std::out_of_range`.
struct LevelList {
    std::vector<SampleLevel> levels;
    SampleLevel tempLevel;

    int Count() const { return Engine::Count(levels); }

protected:
    // Overwrites `tempLevel`, so edits that were not saved are lost. A bad index throws before the
    // copy and leaves it alone.
    void Load(int i) { tempLevel = levels.at(i); }
    /// The index after the last adds a level.
    void Save(int i);
    // Reads the stored level, not `tempLevel`, so unsaved edits do not show.
    void Play(int i) const;
};

class TestPropertyDrawer : public Component, public LevelList {
public:
    using Level = SampleLevel;

    void LoadLevel(int i) { Load(i); }
    void SaveLevel(int i) { Save(i); }
    void PlayLevel(int i) const { Play(i); }

    void OnChanged(int a) const;
    void TestInt(int value) const;
    void TestFloat(float value) const;
    void TestBool(bool value) const;

    ENGINE_TYPE(TestPropertyDrawer, Component, (levels, tempLevel))
};

struct SaveLoadLevelDatabaseSample : LevelList {
    void LoadLevel2(int i) { Load(i); }
    void SaveLevel2(int i) { Save(i); }
    void PlayLevel2(int i) const { Play(i); }

    ENGINE_RECORD(SaveLoadLevelDatabaseSample, (levels, tempLevel))
};

struct MapTest {
    ListPoint map;
    std::vector<ListPoint> maps;

    ENGINE_RECORD(MapTest, (map, maps))
};

/// Sets a character's triggers by their names.
class CharacterAnimatorController2 {
public:
    std::vector<std::string> triggerRun, triggerAttack, triggerDie, triggerOnHit;
    std::string triggerTurnLeft, triggerTurnRight, triggerIdle;

    // `animator_` is not among the fields of the record below, so a controller needs this call
    // before its first trigger.
    void Init(const Ref<StateMachine>& animator) { animator_ = animator; }

    void TriggerAnimatorRun(int i) const { Trigger(triggerRun.at(i)); }
    void TriggerAnimatorAttack(int i) const { Trigger(triggerAttack.at(i)); }
    void TriggerAnimatorDie(int i) const { Trigger(triggerDie.at(i)); }
    void TriggerAnimatorOnHit(int i) const { Trigger(triggerOnHit.at(i)); }
    void TriggerAnimatorTurnLeft() const { Trigger(triggerTurnLeft); }
    void TriggerAnimatorTurnRight() const { Trigger(triggerTurnRight); }
    void TriggerAnimatorIdle() const { Trigger(triggerIdle); }

    void DebugShow(std::string_view text) const { Log::Info(text); }
    void DebugShowF(float value) const { Log::Info(fmt::to_string(value)); }

private:
    void Trigger(const std::string& name) const;

    Ref<StateMachine> animator_;

    ENGINE_RECORD(CharacterAnimatorController2,
                  (triggerRun, triggerAttack, triggerDie, triggerOnHit, triggerTurnLeft, triggerTurnRight, triggerIdle))
};

}  // namespace Orvik::Test

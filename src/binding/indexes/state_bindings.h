/*
 * Declares bindings that test the pushed integer and switch a node and toggles by the result. Flag
 * tests compare bits against a wanted set and an excepted set, which the templates read from
 * serialized enum fields, so a concrete binding needs little more than its enum type. Value tests
 * ask for equality with one number. A separate three-way switch is driven by direct calls with an
 * enum value.
 */
#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "binding/indexes/reward_state.h"
#include "economy/equipment/unlock_equip_state.h"
#include "economy/events/progress_state.h"
#include "economy/quests/quest_items.h"
#include "economy/rewards/reward_type_flag.h"
#include "economy/videos/ads_item.h"
#include "ui/lists/level_select_state.h"

namespace Orvik {

/// Switches its node and its toggles by a test of the value.
class IndexBindingStateTest : public IndexBindingScript {
public:
    Toggles toggles;
    /// Its own node follows the result.
    bool setActive = true;
    // Flips the result for the node, the toggles and the sound alike, since ShowMatch returns the
    // flipped value.
    bool reverse = false;

protected:
    /// Returns the result, which is `match` after `reverse`.
    bool ShowMatch(bool match);

    // Adds the state's name to the base name, so that bindings of one type with different states
    // can be told apart.
    template <class State>
    std::string NameWith(State state) const {
        return IndexBindingScript::GetName() + "_" + EnumName(state);
    }

    ENGINE_TYPE(IndexBindingStateTest, IndexBindingScript, (toggles, setActive, reverse))
};

/// Tests the value as a set of bits.
class IndexBindingFlagState : public IndexBindingStateTest {
public:
    bool activeWhenZero = false;
    /// All the wanted bits must be there, not just one.
    bool containsAllState = false;
    /// All the excepted bits must be there, instead of none.
    bool containsAllStateExcept = false;
    // Played at each push whose final result is on, not just when it changes from off to on.
    IntFloat soundWhenOn;

    virtual int FlagState() const = 0;
    // With no excepted bits the exclusion test passes for every value, in both of its modes.
    virtual int FlagStateExcept() const { return 0; }

    void OnValueChanged(int computedValue) override;

private:
    // Gives the match before reversal. Zero may be let through first, then the excepted bits can
    // reject the value, and the wanted bits decide last.
    bool Matches(int value) const;

    ENGINE_TYPE(IndexBindingFlagState, IndexBindingStateTest,
                (activeWhenZero, containsAllState, containsAllStateExcept, soundWhenOn))
};

/// Lets scene data name the wanted bits.
template <class State>
class IndexBindingFlagsOf : public IndexBindingFlagState {
public:
    // Left at zero it wants no bits. The any test then fails for every value, while the all test
    // passes for each one that the exclusion lets through.
    State activeState{};

    int FlagState() const override { return static_cast<int>(activeState); }

    ENGINE_TEMPLATE_TYPE(IndexBindingFlagsOf, IndexBindingFlagState, (activeState))
};

// Adds a second set of bits that can veto a match. With wanted 1 and excepted 4, the value 1
// matches but 5 does not, as long as both contains options are off.
template <class State>
class IndexBindingFlagsExceptOf : public IndexBindingFlagsOf<State> {
public:
    State exceptState{};

    int FlagStateExcept() const override { return static_cast<int>(exceptState); }

    ENGINE_TEMPLATE_TYPE(IndexBindingFlagsExceptOf, IndexBindingFlagsOf<State>, (exceptState))
};

class IndexBindingAdsState : public IndexBindingFlagsOf<AdsItemState> {
public:
    std::string GetName() const override { return NameWith(activeState); }

    ENGINE_TYPE(IndexBindingAdsState, IndexBindingFlagsOf, ())
};

// Uses a plain int, so scene data gives the bits as a number, not as enum names.
class IndexBindingGameState : public IndexBindingFlagsOf<int> {
    ENGINE_TYPE(IndexBindingGameState, IndexBindingFlagsOf, ())
};

class IndexBindingProgressState : public IndexBindingFlagsOf<ProgressState> {
    ENGINE_TYPE(IndexBindingProgressState, IndexBindingFlagsOf, ())
};

class IndexBindingQuestState : public IndexBindingFlagsOf<QuestState> {
    ENGINE_TYPE(IndexBindingQuestState, IndexBindingFlagsOf, ())
};

class IndexBindingRewardState : public IndexBindingFlagsOf<RewardState> {
    ENGINE_TYPE(IndexBindingRewardState, IndexBindingFlagsOf, ())
};

class IndexBindingEquipState : public IndexBindingFlagsExceptOf<UnlockEquipState> {
    ENGINE_TYPE(IndexBindingEquipState, IndexBindingFlagsExceptOf, ())
};

class IndexBindingLevelState : public IndexBindingFlagsExceptOf<LevelSelectState> {
    ENGINE_TYPE(IndexBindingLevelState, IndexBindingFlagsExceptOf, ())
};

class IndexBindingRewardTypeFlag : public IndexBindingFlagsExceptOf<RewardTypeFlag> {
    ENGINE_TYPE(IndexBindingRewardTypeFlag, IndexBindingFlagsExceptOf, ())
};

/// Tests for one value.
class IndexBindingEnumState : public IndexBindingStateTest {
public:
    // Compared for equality with the whole value, so combined flags do not match one of their
    // parts.
    virtual int EnumState() const = 0;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingEnumState, IndexBindingStateTest, ())
};

class IndexBindingQuantity : public IndexBindingEnumState {
public:
    Quantity activeState{};

    int EnumState() const override { return static_cast<int>(activeState); }
    std::string GetName() const override { return NameWith(activeState); }

    ENGINE_TYPE(IndexBindingQuantity, IndexBindingEnumState, (activeState))
};

// The order matters: OnChanged takes the first and last entries as the bounds of what it accepts.
ENGINE_ENUM(BindingCurrentEnum, NotAvailable, Available, Current);

/// A switch with three positions, outside the integer pipeline.
class IndexBindingCurrent : public BaseBindingAction {
public:
    // Turns the available toggles on together with the current ones in the Current state;
    // otherwise just one of the three groups is on.
    bool currentAsAvailable = false;
    Toggles toggleNotAvailable;
    Toggles toggleAvailable;
    Toggles toggleCurrent;

    // Throws std::out_of_range for a value outside the enum, before any toggle changes.
    void OnChanged(BindingCurrentEnum state);
    // Does nothing, so showing the component leaves the toggles as the last OnChanged set them.
    void OnShow(bool /*overwritten*/) override {}

    ENGINE_TYPE(IndexBindingCurrent, BaseBindingAction,
                (currentAsAvailable, toggleNotAvailable, toggleAvailable, toggleCurrent))
};

}  // namespace Orvik

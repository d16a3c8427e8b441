#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// What a level's save holds besides its boards: one number for each member of the game's `GameSaveKey`.
struct BaseGameSave {
    std::vector<int> remap;
    std::vector<int> properties;
    int continued = 0;
    bool won = false;
    /// The length of the history, the current board included.
    int maxState = 5;

    BaseGameSave() = default;
    BaseGameSave(const TypeInfo& enumType, int maxState);
    BaseGameSave(std::vector<int> remap, std::vector<int> properties)
        : remap(std::move(remap)), properties(std::move(properties)) {}

    static std::vector<int> KeysOf(const TypeInfo& enumType);

    /// A key without a slot is logged; it reads as 0 and stores nothing.
    int operator[](int key) const;
    void Set(int key, int value);
    bool GetBool(int key) const { return (*this)[key] == 1; }
    void SetBool(int key, bool value) { Set(key, value ? 1 : 0); }

    ENGINE_RECORD(BaseGameSave, (remap, properties, continued, won, maxState))

private:
    std::optional<int> SlotOf(int key) const;
};

/// The save of the running level, with the history that undo walks back through. `T` is the game's board state.
template <class T>
class GameSave : public BaseGameSave {
public:
    using BaseGameSave::BaseGameSave;

    /// Oldest first; the last is the current board.
    const std::vector<T>& States() const { return states_; }
    int Count() const { return Engine::Count(states_); }
    /// Null while there is none. Good until the history next changes.
    const T* FirstState() const { return states_.empty() ? nullptr : &states_.front(); }
    const T* GetLastState() const { return states_.empty() ? nullptr : &states_.back(); }

    /// Drops the oldest state when the history is full.
    void AddState(T add) {
        states_.push_back(std::move(add));
        if (Count() > maxState) states_.erase(states_.begin());
    }

    /// Drops the newest state, unless it is the only one, and gives the one that is then the newest.
    const T* TakeOutLastState() {
        if (Count() > 1) states_.pop_back();
        return GetLastState();
    }

    /// Leaves the oldest state alone in the history.
    void ClearMoves() {
        if (Count() > 1) states_.erase(states_.begin() + 1, states_.end());
    }
    void ClearMoves(T startState) { states_ = {std::move(startState)}; }

    [[nodiscard]] GameSave Clone() const { return *this; }

private:
    std::vector<T> states_;

    ENGINE_TEMPLATE_TYPE(GameSave, BaseGameSave, (states_))
};

}  // namespace Orvik

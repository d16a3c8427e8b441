/*
 * Checks a stored game in two stages: first the level by itself, then the save against that level.
 * Both turn slot lists into boards that keep the extra tube last, so the two can be compared tube
 * by tube. The second stage relies on the first having passed, since it reads the last tube of the
 * level's board without asking whether there is one.
 */
#include "game/rings/levels/save_validator.h"

#include "game/rings/game_keys.h"
#include "game/rings/rules/board_rules.h"

namespace Brannoc::SaveValidator {
namespace {

/// With the extra tube.
Rules::Board BoardOf(const std::vector<ArrayInt>& inputs) {
    Rules::Board board;
    for (const ArrayInt& tube : inputs) board.push_back(Rules::FromSlots(tube.values));
    return board;
}

bool IsPossible(const Rules::Tube& tube) {
    return Count(tube) <= Rules::kCapacity && std::ranges::all_of(tube, Rules::IsKnownColour);
}

bool HasSaneValues(const GameSave<BoardState>& save) {
    const int added = save[KeyOf(GameSaveKey::MoreTubeAdded)];
    // A level that counts as won already could never be won again.
    return (added == 0 || added == 1) && save[KeyOf(GameSaveKey::UseBoosterCount)] >= 0 &&
           save[KeyOf(GameSaveKey::Won)] == 0;
}

}  // namespace

bool IsSound(const Level& level, int maxTubes) {
    const Rules::Board board = BoardOf(level.inputs);
    if (Count(board) < 2 || Count(board) > maxTubes || !std::ranges::all_of(board, IsPossible)) return false;
    // Colours with 4 and 8 rings pass, but 6 rings of one colour fail, as 6 % 4 leaves 2.
    const std::map<int, int> rings = Rules::RingsByColour(board);
    return !rings.empty() &&
           std::ranges::all_of(rings, [](const auto& colour) { return colour.second % Rules::kCapacity == 0; });
}

bool IsSound(const GameSave<BoardState>& save, const Level& level) {
    if (!HasSaneValues(save)) return false;
    const Rules::Board start = BoardOf(level.inputs);
    // Until the extra tube is added no move can reach it, so each state must hold it just as the
    // level does.
    const bool extraIsHidden = !save.GetBool(KeyOf(GameSaveKey::MoreTubeAdded));
    return std::ranges::all_of(save.States(), [&](const BoardState& state) {
        const Rules::Board board = BoardOf(state.inputs);
        return board.size() == start.size() && std::ranges::all_of(board, IsPossible) &&
               Rules::RingsByColour(board) == Rules::RingsByColour(start) &&
               (!extraIsHidden || board.back() == start.back());
    });
}

}  // namespace Brannoc::SaveValidator

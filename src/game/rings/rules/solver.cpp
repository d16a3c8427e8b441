/*
 * Searches for a winning sequence by pouring on one working board, going deeper after each pour
 * and undoing it on the way back. Run tries the moves in the order that PromisingFirst gives and
 * records the current path. On success the path is left in place for Solve to return; a board that
 * is already won gives an empty list, not nullopt.
 */
#include "game/rings/rules/solver.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

namespace Brannoc::Rules {
namespace {

/// A depth-first search that tries the most promising move first and never enters a position twice.
class Search {
public:
    explicit Search(const Board& board) : board_(board) {
        // Positions are keyed by one byte a ring, whatever ids the caller uses.
        std::map<int, int> numbers;
        // Numbers start at 1, since a ring numbered 0 would leave no trace in the key. A first
        // tube {7, 7, 3} becomes {1, 1, 2} and packs to 0x010102.
        for (Tube& tube : board_) {
            for (int& colour : tube) colour = numbers.try_emplace(colour, numbers.size() + 1).first->second;
        }
    }

    bool Run() {
        if (IsWon(board_)) return true;
        // Positions stay marked after a failure, so one reached by another path is not searched
        // again.
        if (!seen_.insert(Position()).second) return false;
        for (const Move move : PromisingFirst()) {
            Tube& source = board_[move.from];
            Tube& target = board_[move.to];
            const int poured = Pour(source, target);
            moves_.push_back(move);
            if (Run()) return true;
            moves_.pop_back();
            // The target still holds the poured rings, so its back gives their colour. Shrinking
            // it first could leave it empty.
            source.resize(source.size() + poured, target.back());
            target.resize(target.size() - poured);
        }
        return false;
    }

    const std::vector<Move>& Moves() const { return moves_; }

private:
    /// Equal for boards that differ only in the order of their tubes.
    std::vector<uint32_t> Position() const {
        std::vector<uint32_t> position;
        position.reserve(board_.size());
        for (const Tube& tube : board_) {
            uint32_t packed = 0;
            for (const int colour : tube) packed = packed << 8 | static_cast<uint32_t>(colour);
            position.push_back(packed);
        }
        std::ranges::sort(position);
        return position;
    }

    enum class Promise { Gathers, FreesTube, Stacks, SpendsTube, SplitsRun };

    Promise PromiseOf(Move move) const {
        const Rings source = board_[move.from];
        const Rings target = board_[move.to];
        // Tested first, so that a pour which leaves part of the run behind sorts last: a run of 3
        // onto 2 free slots moves only 2.
        if (PourCount(source, target) < TopRun(source)) return Promise::SplitsRun;
        if (target.empty()) return Promise::SpendsTube;
        if (IsOneColour(target)) return Promise::Gathers;
        return IsOneColour(source) ? Promise::FreesTube : Promise::Stacks;
    }

    std::vector<Move> PromisingFirst() const {
        std::vector<Move> moves = UsefulMoves(board_);
        std::ranges::sort(moves, {}, [this](Move move) { return std::tuple(PromiseOf(move), move.from, move.to); });
        return moves;
    }

    Board board_;
    std::vector<Move> moves_;
    std::set<std::vector<uint32_t>> seen_;
};

}  // namespace

std::optional<std::vector<Move>> Solve(const Board& board) {
    Search search(board);
    if (!search.Run()) return std::nullopt;
    return search.Moves();
}

}  // namespace Brannoc::Rules

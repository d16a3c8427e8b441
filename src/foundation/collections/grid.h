#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// A 2-D array indexed by column, then row. Iterating it goes column by column.
/// A cell outside it raises `std::out_of_range`.
template <class T>
class Grid {
public:
    using value_type = T;

    Grid() = default;
    Grid(int cols, int rows, const T& value = T()) : cols_(cols), rows_(rows) {
        if (cols < 0 || rows < 0) throw std::out_of_range(fmt::format("a grid cannot be {} x {}", cols, rows));
        cells_.assign(static_cast<std::size_t>(cols) * rows, value);
    }

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    bool Contains(int col, int row) const { return col >= 0 && col < cols_ && row >= 0 && row < rows_; }

    decltype(auto) At(int col, int row) { return cells_[IndexOf(col, row)]; }
    decltype(auto) At(int col, int row) const { return cells_[IndexOf(col, row)]; }

    /// By anything that has a `col` and a `row`.
    decltype(auto) operator[](const auto& cell) { return At(cell.col, cell.row); }
    decltype(auto) operator[](const auto& cell) const { return At(cell.col, cell.row); }

    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::size_t IndexOf(int col, int row) const {
        if (Contains(col, row)) return static_cast<std::size_t>(col) * rows_ + row;
        throw std::out_of_range(fmt::format("{}/{} is outside a grid of {} x {}", col, row, cols_, rows_));
    }

    int cols_ = 0;
    int rows_ = 0;
    std::vector<T> cells_;
};

}  // namespace Orvik

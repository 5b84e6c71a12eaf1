#pragma once

#include <cstdint>
#include <string>

namespace pawpair {

// A board position. Two cells are equal when their row and column are.
struct Cell {
    constexpr Cell(int32_t rowIndex, int32_t colIndex) : row{rowIndex}, col{colIndex} {}

    // "(row,col)" with no spaces, as the hint label and logs show it.
    std::string ToString() const;

    bool operator==(const Cell&) const = default;

    int32_t row;
    int32_t col;
};

}  // namespace pawpair

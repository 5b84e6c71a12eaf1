#pragma once

#include <ostream>
#include <string_view>

#include "game/board/board_layout.h"
#include "game/board/cell.h"
#include "game/board/matrix.h"

namespace pawpair {

// gtest prints these in failure messages; a board prints top row first, as it is displayed.
inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << cell.ToString();
}

inline void PrintTo(const Matrix& matrix, std::ostream* out) {
    *out << matrix.Rows() << " x " << matrix.Cols();
    for (int32_t r = matrix.Rows() - 1; r >= 0; --r) {
        *out << "\n ";
        for (int32_t c = 0; c < matrix.Cols(); ++c) {
            *out << ' ' << matrix(r, c);
        }
    }
}

inline bool BorderIsEmpty(const Matrix& matrix) {
    for (int32_t r = 0; r < matrix.Rows(); ++r) {
        for (int32_t c = 0; c < matrix.Cols(); ++c) {
            const bool onBorder =
                r == 0 || c == 0 || r == matrix.Rows() - 1 || c == matrix.Cols() - 1;
            if (onBorder && matrix(r, c) != 0) {
                return false;
            }
        }
    }
    return true;
}

// The board a test's layout text spells out; a malformed one fails the test.
inline Matrix FromLayout(std::string_view text) {
    return ParseLayout(text).matrix.value();
}

}  // namespace pawpair

/*
 * Sizes the cell store and words the exceptions that the header's checked accessors raise.
 */
#include "game/board/matrix.h"

#include <stdexcept>
#include <string>

namespace pawpair {

Matrix::Matrix(int32_t rows, int32_t cols) : rows_{rows}, cols_{cols} {
    if (rows < 0 || cols < 0) {
        throw std::invalid_argument("Matrix : a board cannot be " + std::to_string(rows) + " x " +
                                    std::to_string(cols));
    }
    // Both factors are widened before the multiplication, because two large 32-bit sizes could
    // overflow an int product.
    cells_.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0);
}

void Matrix::Refuse(int32_t row, int32_t col, std::string_view why) const {
    throw std::out_of_range("Matrix : cell (" + std::to_string(row) + "," + std::to_string(col) +
                            ") " + std::string{why} + " " + std::to_string(rows_) + " x " +
                            std::to_string(cols_) + " board");
}

}  // namespace pawpair

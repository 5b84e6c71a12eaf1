#include "game/board/matrix.h"

#include <stdexcept>
#include <string>

namespace pawpair {

Matrix::Matrix(int32_t rows, int32_t cols) : rows_{rows}, cols_{cols} {
    if (rows < 0 || cols < 0) {
        throw std::invalid_argument("Matrix : a board cannot be " + std::to_string(rows) + " x " +
                                    std::to_string(cols));
    }
    cells_.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0);
}

}  // namespace pawpair

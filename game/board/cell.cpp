#include "game/board/cell.h"

namespace pawpair {

std::string Cell::ToString() const {
    return "(" + std::to_string(row) + "," + std::to_string(col) + ")";
}

}  // namespace pawpair

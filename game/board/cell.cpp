#include "game/board/cell.h"

namespace pawpair {

std::string Cell::ToString() const {
    // Appended piece by piece: the chain of operator+ trips a false -Wrestrict in g++ 12 -O2.
    std::string text{"("};
    text += std::to_string(row);
    text += ',';
    text += std::to_string(col);
    text += ')';
    return text;
}

}  // namespace pawpair

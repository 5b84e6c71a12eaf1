#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/board/matrix.h"

namespace pawpair {

// A board written as text, as the tutorial's layout is. Rows are separated by "-" and values by
// ","; white space around either is ignored, and so are empty pieces. The first text row is the
// top of the board (the highest row index). The text spells out the empty border ring itself.
struct LayoutParse {
    std::optional<Matrix> matrix;
    std::string error;  // why there is no matrix; empty when there is one
};

// The board that `text` spells out, or, with no matrix, why it is none: "the layout has no
// rows", "the layout has no values" (rows of separators alone), a value that is not a decimal 32-bit integer, or "All arrays must be the same length"
// for a row of another length than the first. Nothing is read but the text.
LayoutParse ParseLayout(std::string_view text);

}  // namespace pawpair

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/board/matrix.h"

namespace pawpair {

// The tutorial board's layout, kept as text. Rows are separated by "-" and values by ","; white
// space around either is ignored, and so are empty pieces. The first text row is the top of the
// board (the highest row index). The text spells out the empty border ring itself.
class BoardData {
  public:
    // The shared layout asset "BoardData", read on first use and kept for the run. Throws
    // std::runtime_error when the asset cannot be read.
    static const BoardData& Instance();

    // Throws std::runtime_error when the file cannot be read.
    static BoardData FromFile(const std::filesystem::path& path);

    // Throws std::invalid_argument on an empty layout, on a value that is not a decimal 32-bit
    // integer, and with "All arrays must be the same length" on a row of another length than
    // the first.
    static ::pawpair::Matrix Parse(std::string_view text);

    // A new board parsed from s on every call, so that the caller may change it freely.
    ::pawpair::Matrix Matrix() const;

    std::string s;
};

}  // namespace pawpair

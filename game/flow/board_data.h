#pragma once

#include <optional>
#include <string>

#include "game/board/matrix.h"

namespace pawpair {

// The tutorial board's layout asset: its text `s` in the board's layout form
// (game/board/board_layout.h). The board rules are handed the text; reading it is done here.
class BoardData {
  public:
    // Content ships the layout under this name: never renamed.
    static constexpr const char* kResourceName = "BoardData";

    // The shared asset, read through the resource loader on first use and kept for the run; null,
    // with one error line, when it is missing or cannot be read (and read again on the next call).
    static const BoardData* Instance();

    // A new board parsed from s on every call, so that the caller may change it freely; none,
    // with one error line saying what is wrong, when s spells no board.
    std::optional<::pawpair::Matrix> Matrix() const;

    std::string s;
};

}  // namespace pawpair

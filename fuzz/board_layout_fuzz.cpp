// The tutorial's board layout text: refused with the reason, or read as a board that, written out
// again in the same form, reads as itself.
#include <string>

#include "fuzz/fuzz_contract.h"
#include "game/board/board_layout.h"

using namespace pawpair;

namespace {

// The layout form of a board: the top row first, rows joined by "-" and values by ",".
std::string Written(const Matrix& board) {
    std::string text;
    for (int32_t r = board.Rows() - 1; r >= 0; --r) {
        for (int32_t c = 0; c < board.Cols(); ++c) {
            text += std::to_string(board(r, c));
            text += c + 1 < board.Cols() ? "," : "";
        }
        text += r > 0 ? "-" : "";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LayoutParse parsed = ParseLayout(fuzz::AsText(data, size));
    fuzz::Require(parsed.matrix.has_value() == parsed.error.empty(),
                  "a layout gives a board or the reason it is none, never both");
    if (parsed.matrix) {
        fuzz::Require(parsed.matrix->Rows() > 0 && parsed.matrix->Cols() > 0,
                      "a board read has cells");
        const LayoutParse again = ParseLayout(Written(*parsed.matrix));
        fuzz::Require(again.matrix && *again.matrix == *parsed.matrix,
                      "a board read is written back as a layout that reads as itself");
    }
    return 0;
}

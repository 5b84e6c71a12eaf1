/*
 * Turns a board written as text into a matrix, or into the reason why there is none. The text is
 * cut into rows and each row into values by one splitter, and all values are converted before the
 * matrix is built, so a bad number is reported ahead of a row of the wrong length. The first
 * problem found ends the parse. The pieces are views into the caller's text, not copies.
 */
#include "game/board/board_layout.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace pawpair {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
}

// The trimmed, non-empty pieces of text between separators.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (std::string_view piece = Trim(text.substr(begin, end - begin)); !piece.empty()) {
            pieces.push_back(piece);
        }
        // After the last piece end is text.size(), so begin moves one past it and the loop stops.
        begin = end + 1;
    }
    return pieces;
}

// The number must use up the whole piece: "2.5" stops at the dot and is refused. A minus sign
// never arrives here, because the row split has already consumed it.
std::optional<int32_t> ParseValue(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

LayoutParse Refused(std::string why) {
    return LayoutParse{std::nullopt, std::move(why)};
}

}  // namespace

LayoutParse ParseLayout(std::string_view text) {
    std::vector<std::vector<int32_t>> rows;
    for (std::string_view rowText : Pieces(text, '-')) {
        // The row is added before its values are known, so a piece such as "," counts as a row of
        // length zero.
        std::vector<int32_t>& row = rows.emplace_back();
        for (std::string_view valueText : Pieces(rowText, ',')) {
            const std::optional<int32_t> value = ParseValue(valueText);
            if (!value) {
                return Refused('"' + std::string{valueText} + "\" is not a decimal 32-bit integer");
            }
            row.push_back(*value);
        }
    }
    if (rows.empty()) {
        return Refused("the layout has no rows");
    }

    const auto rowCount = static_cast<int32_t>(rows.size());
    const auto colCount = static_cast<int32_t>(rows.front().size());
    if (colCount == 0) {
        return Refused("the layout has no values");
    }
    Matrix matrix{rowCount, colCount};
    for (int32_t r = 0; r < rowCount; ++r) {
        const std::vector<int32_t>& row = rows[static_cast<size_t>(r)];
        if (static_cast<int32_t>(row.size()) != colCount) {
            return Refused("All arrays must be the same length");
        }
        for (int32_t c = 0; c < colCount; ++c) {
            // With three rows, text row 0 lands in matrix row 2 and text row 2 in matrix row 0.
            matrix(rowCount - 1 - r, c) = row[static_cast<size_t>(c)];
        }
    }
    return LayoutParse{std::move(matrix), {}};
}

}  // namespace pawpair

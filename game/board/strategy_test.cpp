/*
 * Checks how the strategies shift the tiles of a board once DoPair has removed two cells, first on
 * hand-written lines and then on random boards. The table cases go through LineBoard, which lays
 * text along the axis a strategy works on, lets DoPair change the matrix in place and reads the
 * lines back for comparison. Two further tests cover the factory and cells that must be refused.
 * The random test has no expected boards: it compares the matrix before and after each call and
 * checks general rules instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/board/matrix_test_support.h"
#include "game/board/strategies.h"
#include "game/board/strategy_factory.h"

namespace pawpair {
namespace {

// Normal, Left, Right, LeftAndRight and XCenter fall to false, so their lines are rows. A new
// strategy that moves tiles along columns has to be added here, or the table cases and the random
// test would read its boards across the wrong axis.
bool IsVertical(GameStrategy strategy) {
    return strategy == GameStrategy::Bottom || strategy == GameStrategy::Top ||
           strategy == GameStrategy::TopAndBottom || strategy == GameStrategy::YCenter;
}

// Lines are written along the strategy's axis: a column from row 1 upward for a vertical strategy,
// otherwise a row from column 1 rightward. Lower-case letters are tiles, X and Y the removed pair,
// 0 an empty cell. Line i sits at column (or row) i + 1.
class LineBoard {
  public:
    // The first line sizes the board, so there must be at least one line and the others must be no
    // longer than it. Two is added each way for the empty border: the single line "aXbYcd" gives
    // along_ 8 and across_ 3, which makes an 8 by 3 matrix for Bottom and a 3 by 8 one for Left.
    LineBoard(GameStrategy strategy, const std::vector<std::string>& lines)
        : vertical_{IsVertical(strategy)},
          along_{static_cast<int32_t>(lines.front().size()) + 2},
          across_{static_cast<int32_t>(lines.size()) + 2},
          matrix_{vertical_ ? along_ : across_, vertical_ ? across_ : along_} {
        for (size_t i = 0; i < lines.size(); ++i) {
            for (size_t p = 0; p < lines[i].size(); ++p) {
                const Cell cell = At(static_cast<int32_t>(i), static_cast<int32_t>(p));
                const char symbol = lines[i][p];
                // A tile is stored as its character code, so X and Y are ordinary non-zero tiles
                // until DoPair removes them, and Lines can cast a value straight back to its
                // letter.
                matrix_(cell.row, cell.col) = symbol == '0' ? 0 : symbol;
                if (symbol == 'X') {
                    x_ = cell;
                } else if (symbol == 'Y') {
                    y_ = cell;
                }
            }
        }
    }

    // Reads the interior back in the layout the constructor wrote. The border is left out, so the
    // tests check it separately with BorderIsEmpty.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < across_ - 2; ++i) {
            std::string& line = lines.emplace_back();
            for (int32_t p = 0; p < along_ - 2; ++p) {
                const Cell cell = At(i, p);
                const int32_t value = matrix_(cell.row, cell.col);
                line += value == 0 ? '0' : static_cast<char>(value);
            }
        }
        return lines;
    }

    Matrix& matrix() { return matrix_; }
    const Matrix& matrix() const { return matrix_; }
    // The optional is dereferenced unchecked, so the lines must contain an X; the same goes for
    // y() and Y.
    Cell x() const { return *x_; }
    Cell y() const { return *y_; }

  private:
    Cell At(int32_t line, int32_t position) const {
        return vertical_ ? Cell{position + 1, line + 1} : Cell{line + 1, position + 1};
    }

    // Members are initialised in the order they are declared, and matrix_ takes its size from the
    // three before it, so they must stay above it.
    bool vertical_;
    int32_t along_;
    int32_t across_;
    Matrix matrix_;
    std::optional<Cell> x_;
    std::optional<Cell> y_;
};

struct SlideCase {
    // Becomes the last part of the generated test's name, so it must be unique in the table and
    // made of letters and digits.
    const char* name;
    GameStrategy strategy;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

// The split strategies treat the two halves of a line separately. "aXbcdeYf" divides into "aXbc"
// and "deYf": LeftAndRight packs them outward to "abc0" and "0def", XCenter inward to "0abc" and
// "def0". In a line of odd length the middle cell belongs to the second half: "abcXefY" divides
// into "abc" and "XefY", which gives "abc00ef".
const SlideCase kSlideCases[] = {
    {"NormalOnlyClears", GameStrategy::Normal, {"aXbYcd"}, {"a0b0cd"}},
    {"BottomDropsTiles", GameStrategy::Bottom, {"aXbYcd"}, {"abcd00"}},
    {"TopRaisesTiles", GameStrategy::Top, {"aXbYcd"}, {"00abcd"}},
    {"LeftPacksLeft", GameStrategy::Left, {"aXbYcd"}, {"abcd00"}},
    {"RightPacksRight", GameStrategy::Right, {"aXbYcd"}, {"00abcd"}},
    {"AdjacentHolesBottom", GameStrategy::Bottom, {"aXYb"}, {"ab00"}},
    {"AdjacentHolesRight", GameStrategy::Right, {"aXYb"}, {"00ab"}},
    {"BottomLastRowAndOtherColumn",
     GameStrategy::Bottom,
     {"abcdeX", "Yabcde"},
     {"abcde0", "abcde0"}},
    {"TopFirstRowAndOtherColumn", GameStrategy::Top, {"Xabcde", "abcdeY"}, {"0abcde", "0abcde"}},
    {"LeftAndRightSplit", GameStrategy::LeftAndRight, {"aXbcdeYf"}, {"abc00def"}},
    {"LeftAndRightBothLeft", GameStrategy::LeftAndRight, {"XaYbcdef"}, {"ab00cdef"}},
    {"LeftAndRightBothRight", GameStrategy::LeftAndRight, {"abcdXeYf"}, {"abcd00ef"}},
    {"LeftAndRightOddMiddleIsRight", GameStrategy::LeftAndRight, {"abcXefY"}, {"abc00ef"}},
    {"TopAndBottomSplit", GameStrategy::TopAndBottom, {"aXbcdeYf"}, {"abc00def"}},
    {"TopAndBottomBothLower", GameStrategy::TopAndBottom, {"XaYbcdef"}, {"ab00cdef"}},
    {"TopAndBottomBothUpper", GameStrategy::TopAndBottom, {"abcdXeYf"}, {"abcd00ef"}},
    {"XCenterSplit", GameStrategy::XCenter, {"aXbcdeYf"}, {"0abcdef0"}},
    {"XCenterBothLeft", GameStrategy::XCenter, {"XaYbcdef"}, {"00abcdef"}},
    {"XCenterBothRight", GameStrategy::XCenter, {"abcdXeYf"}, {"abcdef00"}},
    {"XCenterOddLength", GameStrategy::XCenter, {"abXdefY"}, {"0abdef0"}},
    {"YCenterSplit", GameStrategy::YCenter, {"aXbcdeYf"}, {"0abcdef0"}},
    {"YCenterBothLower", GameStrategy::YCenter, {"XaYbcdef"}, {"00abcdef"}},
    {"YCenterBothUpper", GameStrategy::YCenter, {"abcdXeYf"}, {"abcdef00"}},
};

// GoogleTest finds this overload by argument-dependent lookup and shows a case by its name instead
// of dumping the bytes of the struct.
void PrintTo(const SlideCase& c, std::ostream* out) {
    *out << c.name;
}

class Strategy : public testing::TestWithParam<SlideCase> {};

// Either cell may come first: when both holes share a line, the strategy picks the order.
TEST_P(Strategy, SlidesTheLinesOfTheRemovedPair) {
    const SlideCase& c = GetParam();
    const std::unique_ptr<IGameStrategy> strategy = StrategyFactory::CreateInstance(c.strategy);
    // ASSERT rather than EXPECT, because the calls below dereference the pointer.
    ASSERT_NE(strategy, nullptr);
    for (const bool xFirst : {true, false}) {
        // Each order needs a fresh board, since DoPair changes the matrix it is given.
        LineBoard board{c.strategy, c.before};
        if (xFirst) {
            strategy->DoPair(board.matrix(), board.x(), board.y());
        } else {
            strategy->DoPair(board.matrix(), board.y(), board.x());
        }
        EXPECT_EQ(board.Lines(), c.after) << (xFirst ? "X first" : "Y first");
        EXPECT_TRUE(BorderIsEmpty(board.matrix()));
    }
}

// With the empty prefix and the name generator a test reads
// SlidesTheLinesOfTheRemovedPair/BottomDropsTiles instead of ending in an index.
INSTANTIATE_TEST_SUITE_P(, Strategy, testing::ValuesIn(kSlideCases),
                         [](const testing::TestParamInfo<SlideCase>& test) {
                             return std::string{test.param.name};
                         });

// The values are cast from plain numbers, so this pins the number of each strategy as well as the
// class made for it.
TEST(StrategyFactory, MakesTheClassOfEachValueAndNothingOutside) {
    const std::map<int32_t, const std::type_info*> classes = {
        {1, &typeid(NormalStrategy)},       {2, &typeid(BottomStrategy)},
        {3, &typeid(TopStrategy)},          {4, &typeid(LeftStrategy)},
        {5, &typeid(RightStrategy)},        {6, &typeid(LeftAndRightStrategy)},
        {7, &typeid(TopAndBottomStrategy)}, {8, &typeid(XCenterStrategy)},
        {9, &typeid(YCenterStrategy)}};
    for (const auto& [value, type] : classes) {
        const auto strategy = StrategyFactory::CreateInstance(static_cast<GameStrategy>(value));
        ASSERT_NE(strategy, nullptr) << value;
        // typeid reports the dynamic type only when given an object of a polymorphic class, not a
        // pointer to it. The named reference keeps the operand free of a call on the smart
        // pointer.
        const IGameStrategy& made = *strategy;
        EXPECT_EQ(typeid(made), *type) << value;
    }
    // Both neighbours of the range 1 to 9 and a negative number: a value that names no strategy
    // must give null, not some default class.
    for (const int32_t value : {0, 10, -1}) {
        EXPECT_EQ(StrategyFactory::CreateInstance(static_cast<GameStrategy>(value)), nullptr)
            << value;
    }
}

TEST(StrategyInput, RefusesACellOutsideTheInteriorAndLeavesTheBoardAsItWas) {
    // Four rows of five cells, so the interior is rows 1 to 2 and columns 1 to 3. Of the cells
    // tried below, Cell{0, 1} and Cell{2, 4} lie on the border and the other three are off the
    // matrix.
    const Matrix before = FromLayout("0,0,0,0,0 - 0,1,2,3,0 - 0,4,5,6,0 - 0,0,0,0,0");
    for (int32_t value = 1; value <= 9; ++value) {
        const auto strategy = StrategyFactory::CreateInstance(static_cast<GameStrategy>(value));
        for (const Cell& outside : {Cell{0, 1}, Cell{2, 4}, Cell{4, 1}, Cell{-1, 2}, Cell{1, 9}}) {
            Matrix matrix = before;
            // The bad cell is tried in second place and in first. A strategy that cleared the good
            // cell before checking the other one would throw as expected but fail the comparison
            // with the untouched board.
            EXPECT_THROW(strategy->DoPair(matrix, Cell{1, 1}, outside), std::out_of_range)
                << value << " " << outside.ToString();
            EXPECT_THROW(strategy->DoPair(matrix, outside, Cell{1, 1}), std::out_of_range)
                << value << " " << outside.ToString();
            EXPECT_EQ(matrix, before) << value << " " << outside.ToString();
        }
    }
}

// --- Properties on random boards ---------------------------------------------------------------

struct Position {
    // The direction in which tiles slide, while across tells which line a tile is in: row and
    // column for a vertical strategy, column and row otherwise.
    int32_t along;
    int32_t across;
};

// Where each tile is, by its value; the boards below give every tile a value of its own.
std::map<int32_t, Position> PositionsOfTiles(const Matrix& matrix, bool vertical) {
    std::map<int32_t, Position> positions;
    for (int32_t r = 0; r < matrix.Rows(); ++r) {
        for (int32_t c = 0; c < matrix.Cols(); ++c) {
            if (const int32_t value = matrix(r, c); value != 0) {
                positions.emplace(value, vertical ? Position{r, c} : Position{c, r});
            }
        }
    }
    return positions;
}

// Tiles 1, 2, ... in random interior cells, the rest empty.
Matrix UniqueTileBoard(std::mt19937& random, int32_t rows, int32_t cols, double emptyShare) {
    // Border cells are not offered as places, because the test expects the border to be empty
    // after the move.
    std::vector<Cell> interior;
    for (int32_t r = 1; r < rows - 1; ++r) {
        for (int32_t c = 1; c < cols - 1; ++c) {
            interior.emplace_back(r, c);
        }
    }
    std::shuffle(interior.begin(), interior.end(), random);
    // At least two tiles are needed, since a pair will be removed, so the interior must have two
    // cells or more. A 5 by 5 board has 9 interior cells; an empty share of 0.7 gives about 2.7,
    // cut to 2 tiles.
    const auto tiles = std::max<size_t>(
        2, static_cast<size_t>(static_cast<double>(interior.size()) * (1.0 - emptyShare)));
    Matrix matrix{rows, cols};
    for (size_t i = 0; i < tiles; ++i) {
        // Numbering starts at 1 because 0 means an empty cell.
        matrix(interior[i].row, interior[i].col) = static_cast<int32_t>(i) + 1;
    }
    return matrix;
}

// Nine strategies, seven sizes, three empty shares and ten rounds make 1890 boards. Each round
// removes a random pair, then checks the border, the cells DoPair reports, and the line, distance
// and order of the tiles that remain.
TEST(StrategyProperty, KeepsEveryOtherTileOnceInItsLineAndOrderAndTheBorderEmpty) {
    // The fixed seed repeats the same boards on each run with the same standard library; how
    // std::shuffle draws from the generator is left to the implementation.
    std::mt19937 random{4242};
    for (int32_t value = 1; value <= 9; ++value) {
        const auto kind = static_cast<GameStrategy>(value);
        const auto strategy = StrategyFactory::CreateInstance(kind);
        const bool vertical = IsVertical(kind);
        for (const auto& [rows, cols] :
             {std::pair{7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 8}, {15, 10}, {5, 5}}) {
            for (const double emptyShare : {0.0, 0.3, 0.7}) {
                for (int round = 0; round < 10; ++round) {
                    Matrix matrix = UniqueTileBoard(random, rows, cols, emptyShare);
                    const std::map<int32_t, Position> before = PositionsOfTiles(matrix, vertical);
                    std::vector<int32_t> values;
                    for (const auto& entry : before) {
                        values.push_back(entry.first);
                    }
                    // The map yields its keys in ascending order, so without this shuffle the pair
                    // would always be tiles 1 and 2.
                    std::shuffle(values.begin(), values.end(), random);
                    const int32_t removed1 = values[0];
                    const int32_t removed2 = values[1];
                    // Looks tiles up in the positions taken before the move, so it still gives the
                    // old cells of the removed pair after DoPair has run; the checks below depend
                    // on that.
                    auto cellOf = [&](int32_t tile) {
                        const Position p = before.at(tile);
                        return vertical ? Cell{p.along, p.across} : Cell{p.across, p.along};
                    };
                    const Matrix original = matrix;
                    const std::vector<Cell> reported =
                        strategy->DoPair(matrix, cellOf(removed1), cellOf(removed2));

                    const std::string where = "strategy " + std::to_string(value) + " removing " +
                                              cellOf(removed1).ToString() + " and " +
                                              cellOf(removed2).ToString() + " on\n" +
                                              testing::PrintToString(original);
                    ASSERT_TRUE(BorderIsEmpty(matrix)) << where;
                    // What a view refreshes: each changed cell once, the removed two always.
                    std::vector<Cell> changed;
                    for (int32_t r = 0; r < rows; ++r) {
                        for (int32_t c = 0; c < cols; ++c) {
                            const Cell cell{r, c};
                            // No two tiles share a value, so a tile that slides into another's
                            // former cell always shows as a difference.
                            if (matrix(r, c) != original(r, c) || cell == cellOf(removed1) ||
                                cell == cellOf(removed2)) {
                                changed.push_back(cell);
                            }
                        }
                    }
                    // The scan above filled changed row by row, so the report is sorted the same
                    // way and its own order does not matter. A cell left out, added or listed
                    // twice still makes the two differ.
                    std::vector<Cell> sorted = reported;
                    std::sort(sorted.begin(), sorted.end(), [](const Cell& a, const Cell& b) {
                        return std::pair{a.row, a.col} < std::pair{b.row, b.col};
                    });
                    ASSERT_EQ(sorted, changed) << where;
                    std::map<int32_t, Position> expectedTiles = before;
                    expectedTiles.erase(removed1);
                    expectedTiles.erase(removed2);
                    const std::map<int32_t, Position> after = PositionsOfTiles(matrix, vertical);
                    // Equal sizes, together with finding each expected tile below, leave no room
                    // for a stray value or a removed tile that stayed.
                    ASSERT_EQ(after.size(), expectedTiles.size()) << where;
                    for (const auto& [tile, from] : expectedTiles) {
                        ASSERT_EQ(after.count(tile), 1u) << "tile " << tile << " lost, " << where;
                        const Position to = after.at(tile);
                        ASSERT_EQ(to.across, from.across) << "tile " << tile << ", " << where;
                        const int32_t moved = std::abs(to.along - from.along);
                        // Each removed cell can shift a tile of its line by one step at most, so
                        // two is the limit: when Bottom turns "aXbYcd" into "abcd00", c goes from
                        // position 4 to 2. A strategy that also closed older gaps could move a
                        // tile further and fail on the sparser boards.
                        ASSERT_LE(moved, kind == GameStrategy::Normal ? 0 : 2)
                            << "tile " << tile << ", " << where;
                    }
                    // Tiles of one line never pass each other.
                    for (const auto& [a, fromA] : expectedTiles) {
                        for (const auto& [b, fromB] : expectedTiles) {
                            // Each two tiles come up in both orders; the condition keeps the one
                            // in which a stood before b.
                            if (fromA.across == fromB.across && fromA.along < fromB.along) {
                                ASSERT_LT(after.at(a).along, after.at(b).along) << where;
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace pawpair

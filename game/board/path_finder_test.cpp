/*
 * Checks the path search and the pair search, first on hand-written boards with known answers,
 * then on random boards against an independent search. That reference, ConnectsWithinTwoTurns,
 * spreads out with CastRays and says only whether two tiles connect, while PathFault judges the
 * route itself. The random generators have fixed seeds and run on from board to board, so a board
 * depends on the draws made before it.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/board/base_util.h"
#include "game/board/core_game.h"
#include "game/board/matrix_test_support.h"

namespace pawpair {
namespace {

using Path = std::vector<Cell>;

// Layouts are written top row first, so the last text line is row 0.
struct PathCase {
    const char* name;
    const char* layout;
    Cell cell1;
    Cell cell2;
    // Empty when the cells do not connect, two cells for a straight run, otherwise cell1, two
    // corners and cell2. A route with one turn still has four entries, with one corner repeating
    // an end, so {1, 1}, {1, 1}, {3, 1}, {3, 3} turns only at {3, 1}.
    Path expected;
};

// Kind A = 1, kind B = 2 on 5 x 5 boards (interior rows and columns 1 to 3).
// clang-format off
const PathCase kPathCases[] = {
    {"AdjacentInARow",
     "0,0,0,0,0 - 0,0,0,0,0 - 0,1,1,0,0 - 0,0,0,0,0 - 0,0,0,0,0",
     {2, 1}, {2, 2}, {{2, 1}, {2, 2}}},
    {"SameCellTwice",
     "0,0,0,0,0 - 0,0,0,0,0 - 0,1,1,0,0 - 0,0,0,0,0 - 0,0,0,0,0",
     {2, 1}, {2, 1}, {}},
    {"EmptyCell",
     "0,0,0,0,0 - 0,0,0,0,0 - 0,1,0,0,0 - 0,0,0,0,0 - 0,0,0,0,0",
     {2, 1}, {2, 2}, {}},
    {"DifferentKinds",
     "0,0,0,0,0 - 0,0,0,0,0 - 0,1,2,0,0 - 0,0,0,0,0 - 0,0,0,0,0",
     {2, 1}, {2, 2}, {}},
    {"OneTurnLeavingVertically",  // the first corner repeats cell1
     "0,0,0,0,0 - 0,0,0,1,0 - 0,0,0,0,0 - 0,1,0,0,0 - 0,0,0,0,0",
     {1, 1}, {3, 3}, {{1, 1}, {1, 1}, {3, 1}, {3, 3}}},
    {"OneTurnSwapped",
     "0,0,0,0,0 - 0,0,0,1,0 - 0,0,0,0,0 - 0,1,0,0,0 - 0,0,0,0,0",
     {3, 3}, {1, 1}, {{3, 3}, {3, 1}, {1, 1}, {1, 1}}},
    {"OneTurnLeavingHorizontally",  // the second corner repeats cell2
     "0,0,0,0,0 - 0,2,0,1,0 - 0,0,2,0,0 - 0,1,0,0,0 - 0,0,0,0,0",
     {1, 1}, {3, 3}, {{1, 1}, {1, 3}, {3, 3}, {3, 3}}},
    {"ConnectorRowBetween",
     "0,0,0,0,0 - 0,2,0,1,0 - 0,0,0,0,0 - 0,1,2,0,0 - 0,0,0,0,0",
     {1, 1}, {3, 3}, {{1, 1}, {2, 1}, {2, 3}, {3, 3}}},
    {"UShapeToTheRight",
     "0,0,0,0,0 - 0,0,1,0,0 - 0,0,2,0,0 - 0,0,1,0,0 - 0,0,0,0,0",
     {1, 2}, {3, 2}, {{1, 2}, {1, 3}, {3, 3}, {3, 2}}},
    {"UShapeToTheLeft",
     "0,0,0,0,0 - 0,0,1,2,0 - 0,0,2,0,0 - 0,0,1,0,0 - 0,0,0,0,0",
     {1, 2}, {3, 2}, {{1, 2}, {1, 1}, {3, 1}, {3, 2}}},
    {"UShapeUpwardWins",
     "0,0,0,0,0 - 0,0,0,0,0 - 0,0,0,0,0 - 0,1,2,1,0 - 0,0,0,0,0",
     {1, 1}, {1, 3}, {{1, 1}, {2, 1}, {2, 3}, {1, 3}}},
    {"UShapeUpwardSwapped",
     "0,0,0,0,0 - 0,0,0,0,0 - 0,0,0,0,0 - 0,1,2,1,0 - 0,0,0,0,0",
     {1, 3}, {1, 1}, {{1, 3}, {2, 3}, {2, 1}, {1, 1}}},
    {"UShapeThroughTheBorderRow",
     "0,0,0,0,0 - 0,0,0,0,0 - 0,2,2,2,0 - 0,1,2,1,0 - 0,0,0,0,0",
     {1, 1}, {1, 3}, {{1, 1}, {0, 1}, {0, 3}, {1, 3}}},
    {"WalledIn",
     "0,0,0,0,0 - 0,0,2,0,0 - 0,2,1,2,0 - 0,1,2,0,0 - 0,0,0,0,0",
     {2, 2}, {1, 1}, {}},
    // A layout can put tiles in the ring; the search must still stay on the board.
    {"TilesInTheBorderRing",
     "0,0,0,0 - 0,1,0,0 - 9,2,2,9 - 0,1,0,0 - 0,0,0,0",
     {1, 1}, {3, 1}, {}},
};
// clang-format on

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.name;
}

class PathFinder : public testing::TestWithParam<PathCase> {};

// The whole path is compared, so the cases also fix which shape wins when several fit. In
// UShapeUpwardWins rows 2 and 0 are both free, yet only the route through row 2 passes.
TEST_P(PathFinder, ReturnsThePathOfTheFirstShapeThatFits) {
    const PathCase& c = GetParam();
    const Matrix matrix = FromLayout(c.layout);
    EXPECT_EQ(CoreGame::GetWayBetweenTwoCell(matrix, c.cell1, c.cell2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(, PathFinder, testing::ValuesIn(kPathCases),
                         [](const testing::TestParamInfo<PathCase>& test) {
                             return std::string{test.param.name};
                         });

TEST(PathFinderInput, RefusesACellOffTheBoardWithoutReadingIt) {
    const Matrix matrix = FromLayout("0,0,0,0,0 - 0,1,0,1,0 - 0,0,0,0,0");
    const Cell onBoard{1, 1};
    // On this 3 x 5 board a range check on the flat index alone would miss two of these: {1, 5}
    // gives 1 * 5 + 5 = 10, the slot of {2, 0}, and {1, -1} gives 4, the slot of {0, 4}. Row and
    // column must be checked separately.
    for (const Cell& off : {Cell{3, 1}, Cell{1, 5}, Cell{-1, 1}, Cell{1, -1}, Cell{1 << 30, 0}}) {
        EXPECT_THROW(CoreGame::GetWayBetweenTwoCell(matrix, onBoard, off), std::out_of_range)
            << off.ToString();
        EXPECT_THROW(CoreGame::GetWayBetweenTwoCell(matrix, off, onBoard), std::out_of_range)
            << off.ToString();
    }
}

// No board should hold a negative value (a stored game could); it blocks a straight run as it
// blocks a corner, so the path goes round it.
TEST(PathFinderInput, AValueThatIsNoTileStillBlocksTheWay) {
    Matrix matrix{5, 5};
    matrix(2, 1) = 1;
    matrix(2, 2) = -1;
    matrix(2, 3) = 1;
    // The run along row 2 is blocked at {2, 2}. Rows 1 and 3 are both free, and the expected way
    // is the one through row 3.
    EXPECT_EQ(CoreGame::GetWayBetweenTwoCell(matrix, {2, 1}, {2, 3}),
              (Path{{2, 1}, {3, 1}, {3, 3}, {2, 3}}));
}

TEST(AvailablePair, FindsTheFirstPairInScanOrder) {
    struct Case {
        const char* name;
        const char* layout;
        // One entry from the first cell's id to its partner's, or empty when no pair connects. On
        // these 5 x 5 boards an id works out as (row - 1) * 5 + col, so {3, 11} is the pair {1, 3}
        // and {3, 1}.
        std::map<int32_t, int32_t> expected;
    };
    const Case cases[] = {
        {"no tiles", "0,0,0,0,0 - 0,0,0,0,0 - 0,0,0,0,0 - 0,0,0,0,0 - 0,0,0,0,0", {}},
        {"all kinds differ", "0,0,0,0,0 - 0,1,2,3,0 - 0,4,5,6,0 - 0,7,8,9,0 - 0,0,0,0,0", {}},
        {"only pair, the later cell first",
         "0,0,0,0,0 - 0,1,0,0,0 - 0,0,0,0,0 - 0,0,0,1,0 - 0,0,0,0,0",
         {{3, 11}}},
        {"the first cell's far partner beats an adjacent pair after it",
         "0,0,0,0,0 - 0,0,0,1,0 - 0,0,0,0,0 - 0,1,2,2,0 - 0,0,0,0,0",
         {{1, 13}}},
        {"blocked pairs are passed over",
         "0,0,0,0,0 - 0,6,1,6,0 - 0,1,3,1,0 - 0,4,1,5,0 - 0,0,0,0,0",
         {{11, 13}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoreGame::GetAvailablePair(FromLayout(c.layout)), c.expected) << c.name;
    }
}

// --- Properties on random boards ---------------------------------------------------------------

// All cells reachable from `from` along one straight run of empty cells; `to` counts as reached
// when a run ends on it.
void CastRays(const Matrix& matrix, const Cell& from, const Cell& to, std::vector<Cell>& reached,
              bool& hit) {
    constexpr int32_t kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : kSteps) {
        // The ray starts one step out, since the starting cell may hold a tile, and may run
        // through the border ring until it leaves the board.
        for (Cell cell{from.row + step[0], from.col + step[1]}; matrix.Contains(cell.row, cell.col);
             cell = Cell{cell.row + step[0], cell.col + step[1]}) {
            // Tested before the tile check, because the target holds a tile itself and would
            // otherwise end the ray as an obstacle.
            if (cell == to) {
                hit = true;
                break;
            }
            if (matrix(cell.row, cell.col) != 0) {
                break;
            }
            reached.push_back(cell);
        }
    }
}

// Breadth-first over the number of segments: `to` connects when a run from cell1 (one
// segment), from a cell one run away (two) or from a cell two runs away (three) ends on it.
bool ConnectsWithinTwoTurns(const Matrix& matrix, const Cell& from, const Cell& to) {
    if (from == to || matrix(from.row, from.col) == 0 ||
        matrix(from.row, from.col) != matrix(to.row, to.col)) {
        return false;
    }
    std::vector<Cell> frontier{from};
    // For equal tiles at {1, 2} and {3, 2} with another kind between them, the first round reaches
    // {1, 3}, the second {3, 3}, and the third ends on the partner. A connection that needs a
    // fourth segment is refused.
    for (int segment = 0; segment < 3; ++segment) {
        std::vector<Cell> next;
        bool hit = false;
        for (const Cell& cell : frontier) {
            CastRays(matrix, cell, to, next, hit);
        }
        if (hit) {
            return true;
        }
        frontier = std::move(next);
    }
    return false;
}

// Empty when the path is a valid connection from cell1 to cell2, else what is wrong with it.
std::string PathFault(const Matrix& matrix, const Cell& cell1, const Cell& cell2,
                      const Path& path) {
    if (path.size() != 2 && path.size() != 4) {
        return "has " + std::to_string(path.size()) + " entries";
    }
    if (path.front() != cell1 || path.back() != cell2) {
        return "does not run from cell1 to cell2";
    }
    // Looks at the corners only, so a path of two entries skips this loop. Each corner must be
    // known to be on the board before the unchecked reads here and below.
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        const Cell& corner = path[i];
        if (!matrix.Contains(corner.row, corner.col)) {
            return "corner " + corner.ToString() + " is off the board";
        }
        if (corner != cell1 && corner != cell2 && matrix(corner.row, corner.col) != 0) {
            return "corner " + corner.ToString() + " holds a tile";
        }
    }
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Cell& a = path[i];
        const Cell& b = path[i + 1];
        // This check also bounds the walk below: stepping diagonally from a would miss b unless
        // the row and column distances match, and the loop would run off the board.
        if (a.row != b.row && a.col != b.col) {
            return "segment " + a.ToString() + "-" + b.ToString() + " is not axis-aligned";
        }
        // The difference of the two comparisons is the sign: -1, 0 or 1. From {1, 1} to {3, 1} the
        // step is {1, 0} and only {2, 1} is read. When a and b are the same cell both steps are 0
        // and the loop ends at once.
        const int32_t stepRow = (b.row > a.row) - (b.row < a.row);
        const int32_t stepCol = (b.col > a.col) - (b.col < a.col);
        for (Cell cell{a.row + stepRow, a.col + stepCol}; cell != b;
             cell = Cell{cell.row + stepRow, cell.col + stepCol}) {
            if (matrix(cell.row, cell.col) != 0) {
                return "segment " + a.ToString() + "-" + b.ToString() + " crosses a tile at " +
                       cell.ToString();
            }
        }
    }
    return {};
}

// A random board of few kinds, so that most tiles have many partners, with holes at the given
// density. The border ring stays empty.
Matrix RandomBoard(std::mt19937& random, int32_t rows, int32_t cols, int32_t kinds,
                   double emptyShare) {
    Matrix matrix{rows, cols};
    std::bernoulli_distribution empty{emptyShare};
    std::uniform_int_distribution<int32_t> kind{1, kinds};
    for (int32_t r = 1; r < rows - 1; ++r) {
        for (int32_t c = 1; c < cols - 1; ++c) {
            matrix(r, c) = empty(random) ? 0 : kind(random);
        }
    }
    return matrix;
}

// Lists row by row from row 0, columns from left to right. The test of GetAvailablePair relies on
// this order to know which pair comes first.
std::vector<Cell> Tiles(const Matrix& matrix) {
    std::vector<Cell> tiles;
    for (int32_t r = 0; r < matrix.Rows(); ++r) {
        for (int32_t c = 0; c < matrix.Cols(); ++c) {
            if (matrix(r, c) != 0) {
                tiles.emplace_back(r, c);
            }
        }
    }
    return tiles;
}

// Sizes include the border ring, so 5 x 5 leaves 3 x 3 cells for tiles and 15 x 10 leaves 13 x 8.
struct BoardShape {
    int32_t rows;
    int32_t cols;
};
constexpr BoardShape kShapes[] = {{5, 5}, {7, 6}, {8, 7}, {11, 8}, {15, 10}};
constexpr double kEmptyShares[] = {0.1, 0.4, 0.7};

TEST(PathProperty, EveryPathIsValidAndAgreesWithABreadthFirstSearch) {
    std::mt19937 random{20240501};
    int connected = 0;
    int blocked = 0;
    for (const BoardShape& shape : kShapes) {
        for (const double emptyShare : kEmptyShares) {
            for (int board = 0; board < 8; ++board) {
                const Matrix matrix = RandomBoard(random, shape.rows, shape.cols, 3, emptyShare);
                const std::vector<Cell> tiles = Tiles(matrix);
                // Runs over ordered pairs, so that both directions are searched, as well as a cell
                // with itself and tiles of different kinds, where the path must be empty.
                for (const Cell& cell1 : tiles) {
                    for (const Cell& cell2 : tiles) {
                        const Path path = CoreGame::GetWayBetweenTwoCell(matrix, cell1, cell2);
                        const bool expected = ConnectsWithinTwoTurns(matrix, cell1, cell2);
                        // Several routes may be valid, so only the yes or no is compared with the
                        // search. ASSERT ends the test at the first failing pair, which keeps the
                        // output to one board.
                        ASSERT_EQ(!path.empty(), expected)
                            << cell1.ToString() << " to " << cell2.ToString() << " on\n"
                            << testing::PrintToString(matrix);
                        if (!path.empty()) {
                            ASSERT_EQ(PathFault(matrix, cell1, cell2, path), "")
                                << cell1.ToString() << " to " << cell2.ToString() << " on\n"
                                << testing::PrintToString(matrix);
                        }
                        (expected ? connected : blocked) += 1;
                    }
                }
            }
        }
    }
    // The boards must exercise both answers, or the agreement says little.
    EXPECT_GT(connected, 1000);
    EXPECT_GT(blocked, 1000);
}

TEST(PathProperty, AvailablePairIsTheFirstConnectableCellWithItsFirstPartner) {
    std::mt19937 random{77};
    for (const BoardShape& shape : kShapes) {
        for (const double emptyShare : {0.3, 0.6, 0.9}) {
            for (int board = 0; board < 20; ++board) {
                // Many kinds on a sparse board make dead boards common.
                const Matrix matrix = RandomBoard(random, shape.rows, shape.cols, 12, emptyShare);
                std::map<int32_t, int32_t> expected;
                // Connecting works both ways, so the first tile with a partner is also the earlier
                // one of the pair. The map stays empty when no tiles connect, and GetAvailablePair
                // must then return an empty one too.
                for (const Cell& first : Tiles(matrix)) {
                    for (const Cell& partner : Tiles(matrix)) {
                        if (ConnectsWithinTwoTurns(matrix, first, partner)) {
                            expected = {{BaseUtil::GetCellId(first, shape.rows, shape.cols),
                                         BaseUtil::GetCellId(partner, shape.rows, shape.cols)}};
                            break;
                        }
                    }
                    // The inner break leaves only the partner loop; without this one a later
                    // connectable tile would overwrite the first pair.
                    if (!expected.empty()) {
                        break;
                    }
                }
                ASSERT_EQ(CoreGame::GetAvailablePair(matrix), expected)
                    << testing::PrintToString(matrix);
            }
        }
    }
}

}  // namespace
}  // namespace pawpair

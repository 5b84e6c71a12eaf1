/*
 * Checks dealt boards by their properties over many seeds, then the edge of the pair supply,
 * replay from a copied stream, and refusals. The parameterized test counts tiles on boards of
 * several shapes and kind counts. The remaining tests pin cases where the limits meet exactly,
 * where one more pair would be too many, or where there is nothing to deal. Seeds are fixed, so a
 * failure repeats on every run.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/rng.h"
#include "game/board/matrix_test_support.h"
#include "game/board/consts.h"
#include "game/board/core_game.h"
#include "game/board/matrix_test_support.h"

namespace pawpair {
namespace {

// The tile limit is written out by hand and not computed from the kind count, so the test does not
// repeat the formula it checks.
struct DealCase {
    int32_t row;
    int32_t col;
    int32_t kindCount;
    int32_t maxTilesPerKind;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it
// must stay in the namespace of DealCase.
void PrintTo(const DealCase& c, std::ostream* out) {
    *out << c.row << " x " << c.col << ", kind count " << c.kindCount;
}

class CreateMatrixDeal : public testing::TestWithParam<DealCase> {};

TEST_P(CreateMatrixDeal, FillsTheInteriorWithCappedPairs) {
    const DealCase& deal = GetParam();
    const int32_t interior = (deal.row - 2) * (deal.col - 2);
    // One seed could miss a rare breach of the cap, so each shape is dealt twenty times.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Rng random{seed};
        const Matrix matrix = CoreGame::CreateMatrix(deal.row, deal.col, deal.kindCount, random);
        ASSERT_EQ(matrix.Rows(), deal.row);
        ASSERT_EQ(matrix.Cols(), deal.col);
        EXPECT_TRUE(BorderIsEmpty(matrix)) << testing::PrintToString(matrix);

        std::map<int32_t, int32_t> tilesOfKind;
        int32_t empty = 0;
        for (int32_t r = 1; r < deal.row - 1; ++r) {
            for (int32_t c = 1; c < deal.col - 1; ++c) {
                const int32_t kind = matrix(r, c);
                if (kind == 0) {
                    ++empty;
                    continue;
                }
                ASSERT_GE(kind, 1);
                ASSERT_LT(kind, deal.kindCount) << "the kind equal to the kind count never occurs";
                ++tilesOfKind[kind];
            }
        }
        // An odd interior leaves exactly one cell without a tile, an even one none.
        EXPECT_EQ(empty, interior % 2) << "seed " << seed;
        for (const auto& [kind, tiles] : tilesOfKind) {
            EXPECT_EQ(tiles % 2, 0) << "kind " << kind << ", seed " << seed;
            EXPECT_LE(tiles, deal.maxTilesPerKind) << "kind " << kind << ", seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , CreateMatrixDeal,
    testing::Values(DealCase{8, 7, 32, 8},     // Normal level 1: 30 cells
                    DealCase{7, 7, 32, 8},     // odd interior: 25 cells, one stays empty
                    DealCase{15, 10, 32, 8},   // Hard: 52 pairs of at most 124
                    DealCase{15, 10, 33, 8},   // cap 8 as for 32
                    DealCase{15, 10, 20, 6}),  // cap 5 rounds up to three pairs a kind
    [](const testing::TestParamInfo<DealCase>& test) {
        // The name needs the kind count as well as the size, because three cases share 15 x 10 and
        // test names must be unique. Only letters, digits and underscores are used, as GoogleTest
        // requires.
        const DealCase& deal = test.param;
        return std::to_string(deal.row) + "x" + std::to_string(deal.col) + "_kinds" +
               std::to_string(deal.kindCount);
    });

// The 2 x 7 interior needs 7 pairs, and kind count 8 supplies 7 kinds of one pair each. The deal
// can finish only by using every kind once, which makes late draws hit used-up kinds often.
TEST(CreateMatrix, AtCapacityEveryKindFillsUp) {
    engine::Rng random{3};
    const Matrix matrix = CoreGame::CreateMatrix(4, 9, 8, random);
    std::map<int32_t, int32_t> tilesOfKind;
    for (int32_t r = 1; r <= 2; ++r) {
        for (int32_t c = 1; c <= 7; ++c) {
            ++tilesOfKind[matrix(r, c)];
        }
    }
    EXPECT_EQ(tilesOfKind,
              (std::map<int32_t, int32_t>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}));
}

TEST(CreateMatrix, AStreamReplaysTheDealAndTheShortFormUsesKindNum) {
    engine::Rng random{11};
    // The copy has to be taken before the first deal, which advances the stream.
    engine::Rng copy = random;
    const Matrix first = CoreGame::CreateMatrix(15, 10, Consts::kindNum, random);
    EXPECT_EQ(CoreGame::CreateMatrix(15, 10, copy), first);
    EXPECT_EQ(copy, random) << "both deals drew the same numbers";
    engine::Rng other{12};
    EXPECT_NE(CoreGame::CreateMatrix(15, 10, other), first);
}

TEST(CreateMatrix, RefusesWhatItCannotDeal) {
    struct Case {
        int32_t row;
        int32_t col;
        int32_t kindCount;
        const char* why;
    };
    // One stream can serve all cases, since each deal is refused before anything is drawn.
    engine::Rng random{1};
    for (const Case& c :
         {Case{6, 6, 8, "16 cells need 8 pairs, 7 kinds of one pair give 7"},
          Case{15, 10, 19, "52 pairs against 18 kinds of two pairs"},
          Case{8, 7, 3, "a kind count below 4 caps every kind at zero"},
          Case{8, 7, -5, "negative kind count"}, Case{1, 7, 32, "no room for the border ring"},
          Case{0, 0, 32, "empty board"}}) {
        try {
            CoreGame::CreateMatrix(c.row, c.col, c.kindCount, random);
            // Reached only when no exception was thrown; the case's text then says which limit was
            // missed.
            ADD_FAILURE() << "dealt a board: " << c.why;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string{error.what()}.find("CoreGame::CreateMatrix"), std::string::npos)
                << c.why;
        }
    }
}

// Interiors of 0 or 1 cells need no pair, so even a negative kind count passes the capacity check
// as 0 against 0. The loop never runs and no kind is drawn from the impossible range.
TEST(CreateMatrix, BoardsWithNoPairToPlaceNeedNoKinds) {
    engine::Rng random{1};
    for (const auto& [row, col] : {std::pair{2, 2}, {3, 3}, {2, 9}}) {
        const Matrix matrix = CoreGame::CreateMatrix(row, col, -5, random);
        EXPECT_EQ(matrix, Matrix(row, col));
    }
}

// For 36 the cap is 9, which rounds up to 5 pairs for each of 35 kinds, 175 in all. For 3 the cap
// is 0, so there are kinds but no pairs.
TEST(CreateMatrix, PairCapacity) {
    for (const auto& [kindCount, pairs] :
         {std::pair{32, 124}, {33, 128}, {36, 175}, {20, 57}, {8, 7}, {4, 3}, {3, 0}, {0, 0}}) {
        EXPECT_EQ(CoreGame::PairCapacity(kindCount), pairs) << "kind count " << kindCount;
    }
}

}  // namespace
}  // namespace pawpair

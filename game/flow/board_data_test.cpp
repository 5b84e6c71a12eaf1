/*
 * Checks the shipped tutorial layout as the game receives it, through BoardData::Instance and then
 * Matrix, and what those two do on bad content. One test plays the whole board out with the game's
 * own pair search and Normal strategy, one shows that callers do not share a board, and one works
 * in a content folder of its own to provoke the error lines.
 */
#include "game/flow/board_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "game/board/base_util.h"
#include "game/board/consts.h"
#include "game/board/core_game.h"
#include "game/board/matrix_test_support.h"
#include "game/board/strategies.h"
#include "game/framework/resources/content_folder_test_support.h"

namespace pawpair {
namespace {

using engine::LogLevel;
using engine::LogLine;
using ::testing::ElementsAre;

// The guided tutorial game runs on this board with the Normal strategy; cell ids there are
// computed with 6 columns, and its kinds must exist in the first theme.
TEST(BoardData, TutorialLayoutFitsTheTutorialAndClearsWithoutAReshuffle) {
    const BoardData* data = BoardData::Instance();
    ASSERT_NE(data, nullptr);
    std::optional<Matrix> layout = data->Matrix();
    ASSERT_TRUE(layout.has_value());
    Matrix& board = *layout;
    ASSERT_EQ(board.Rows(), 7);
    ASSERT_EQ(board.Cols(), 6);
    EXPECT_TRUE(BorderIsEmpty(board)) << ::testing::PrintToString(board);

    // Rows 0 and 6 and columns 0 and 5 are the border, so the loops cover the 5 by 4 inside; 0 is
    // a cell without a tile.
    std::map<int32_t, int32_t> tilesOfKind;
    for (int32_t r = 1; r <= 5; ++r) {
        for (int32_t c = 1; c <= 4; ++c) {
            if (board(r, c) != 0) {
                ++tilesOfKind[board(r, c)];
            }
        }
    }
    int32_t pairs = 0;
    for (const auto& [kind, tiles] : tilesOfKind) {
        // An odd count would leave one tile without a partner, and the board could never be
        // cleared.
        EXPECT_EQ(tiles % 2, 0) << "kind " << kind;
        EXPECT_LT(kind, Consts::kindNum) << "kind " << kind;
        pairs += tiles / 2;
    }
    EXPECT_GE(pairs, 3);

    const NormalStrategy normal;
    for (int32_t removed = 0; removed < pairs; ++removed) {
        const std::map<int32_t, int32_t> pair = CoreGame::GetAvailablePair(board);
        // An empty map means that no remaining pair can be joined. This has to be an ASSERT,
        // because begin() is dereferenced just below.
        ASSERT_EQ(pair.size(), 1u) << "stuck after " << removed << " pairs\n"
                                   << ::testing::PrintToString(board);
        const auto [first, partner] = *pair.begin();
        normal.DoPair(board, BaseUtil::GetCellById(first, 7, 6),
                      BaseUtil::GetCellById(partner, 7, 6));
    }
    EXPECT_EQ(board, Matrix(7, 6));
}

TEST(BoardData, EveryReadOfTheMatrixIsAFreshBoard) {
    const BoardData* data = BoardData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, BoardData::Instance());
    std::optional<Matrix> first = data->Matrix();
    ASSERT_TRUE(first.has_value());
    (*first)(1, 1) = 0;
    // Only meaningful while the layout has a tile at (1, 1): were that cell already 0, the two
    // boards would be equal.
    EXPECT_NE(data->Matrix(), first);
}

TEST(BoardData, AMissingOrMalformedLayoutIsOneClearErrorAndNoBoard) {
    framework::testing::ContentFolder content{"board-data"};
    {
        engine::ScopedLogCapture log;
        EXPECT_EQ(BoardData::Instance(), nullptr);
        EXPECT_THAT(log.Lines(), ElementsAre(LogLine{LogLevel::Error,
                                                     "BoardData::Instance : resource BoardData "
                                                     "not found"}));
    }
    // The rows hold 3, 2 and 3 values. Instance still succeeds, since it only fetches the text;
    // the uneven row shows up when Matrix parses it.
    content.Write("BoardData.txt", "0,0,0 - 1,2 - 0,0,0");
    engine::ScopedLogCapture log;
    const BoardData* data = BoardData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Matrix(), std::nullopt);
    EXPECT_THAT(log.Lines(),
                ElementsAre(LogLine{LogLevel::Error,
                                    "BoardData::Matrix : All arrays must be the same length"}));
}

}  // namespace
}  // namespace pawpair

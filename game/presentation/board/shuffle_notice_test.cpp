// The notice over a dead board while it waits for its reshuffle.
#include <gtest/gtest.h>

#include "engine/audio/recording_mixer.h"
#include "game/common/game_state.h"
#include "game/presentation/board/board_test_support.h"
#include "game/presentation/board/shuffle_notice.h"

namespace pawpair {
namespace {

using testing::BoardOf;

// The 3s are the only pair; once they go, each kind's two tiles sit diagonally in a 2 x 2 block,
// where no path of three segments joins them.
Matrix LastPairLeavesDeadBoard() {
    return BoardOf({{0, 0, 0, 0, 0, 0},  //
                    {0, 1, 2, 3, 3, 0},
                    {0, 2, 1, 0, 0, 0},
                    {0, 0, 0, 0, 0, 0}});
}

class ShuffleNoticeTest : public ::testing::Test, protected testing::BoardWorld {
  protected:
    void SetUp() override {
        Launch(DifficultLevel::Normal);
        auto& holder = driver.world().CreateObject("ShuffleNotice");
        auto& node = holder.CreateChild("Notice");
        node.SetActive(false);
        holder.AddComponent<ShuffleNotice>().notice = node;
        notice = &node;
        ShowBoard(LastPairLeavesDeadBoard());
        mixer().ClearEvents();
        Tap(2, 3);
        Tap(2, 4);
        // The removal takes 0.3 s and three frames; its last frame checks the board.
        driver.RunSeconds(0.4);
    }

    int WheelSounds() { return OneShotsOf(SoundManager::Instance()->prizeWheel); }

    engine::GameObject* notice = nullptr;
};

TEST_F(ShuffleNoticeTest, ShowsWithItsSoundWhileTheDeadBoardWaitsAndGoesWhenTheTilesSwap) {
    ASSERT_EQ(manager->state(), GameState::ResetMap);
    const Matrix dead = *manager->level().matrix();
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(WheelSounds(), 1);

    driver.RunSeconds(GameManager::kResetMapNoticeSeconds - 0.5);
    EXPECT_EQ(*manager->level().matrix(), dead);
    EXPECT_TRUE(notice->activeSelf());

    driver.RunSeconds(0.6);
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_NE(*manager->level().matrix(), dead);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(WheelSounds(), 1);
}

TEST_F(ShuffleNoticeTest, GoesWithTheLossWhenTheTimeRunsOutBeforeTheReshuffle) {
    ASSERT_TRUE(notice->activeSelf());
    const Matrix dead = *manager->level().matrix();
    testing::LevelOf(*manager).SetClock(0.5f, manager->level().matchTime());
    driver.RunSeconds(0.6);
    EXPECT_EQ(manager->state(), GameState::EndGame);
    EXPECT_FALSE(notice->activeSelf());
    driver.RunSeconds(GameManager::kResetMapNoticeSeconds);
    EXPECT_EQ(*manager->level().matrix(), dead);
}

}  // namespace
}  // namespace pawpair

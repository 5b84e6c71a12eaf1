/*
 * Takes one tile of a board with a single pair of kind 4 through Set, SetPress, Reset, OnPairEvent
 * and being hidden. Time moves only when a test runs the driver, so each check falls at a known
 * point of a tween. A frame is run after a destroying call before the result is counted.
 */
#include "game/presentation/board/square_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/presentation/board/board_test_support.h"
#include "game/presentation/board/boom_step.h"

namespace pawpair {
namespace {

using testing::BoardOf;

class SquareViewTest : public ::testing::Test, protected testing::BoardWorld {
  protected:
    SquareViewTest() {
        testing::LevelOf(*manager).PlaceBoard(BoardOf({{0, 0, 0, 0},  //
                                                       {0, 4, 4, 0},
                                                       {0, 0, 0, 0}}));
        // The tile exists only once the view has laid out the matrix, so this comes before TileAt.
        view->Initialize(manager->level().matrix(), *manager, 1);
        tile = view->TileAt(1, 1)->GetComponent<SquareView>();
        pivot = &tile->parent->parent()->transform();
    }

    // The pivot's roll about the view axis, in degrees within (-180, 180].
    float Roll() const {
        // Euler angles may be reported as 0 to 360: a roll of -20 read as 340 becomes 340 - 360 =
        // -20.
        const float z = pivot->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    SquareView* tile = nullptr;
    engine::Transform* pivot = nullptr;
};

TEST_F(SquareViewTest, SetShowsTheKindsModelLiftedAboveTheBaseWithThePivotAtRest) {
    ASSERT_TRUE(tile->modelInstance);
    EXPECT_EQ(tile->modelInstance->name(),
              ThemeResource::Instance()->CurrentTheme(1)->GetSprite(4)->model);
    EXPECT_EQ(tile->modelInstance->parent(), tile->parent.Get());
    EXPECT_NEAR(tile->modelInstance->transform().localPosition().y, SquareView::kModelLift, 1e-5f);
    EXPECT_EQ(tile->row, 1);
    EXPECT_EQ(tile->col, 1);

    engine::GameObject* first = tile->modelInstance.Get();
    // Set takes the column before the row, so this moves the tile to column 2 of row 1.
    tile->Set(TileData{"Models/Animals/9", {0, 1, 0}}, 2, 1, 30);
    driver.RunFrames(1);
    ASSERT_TRUE(tile->modelInstance);
    EXPECT_NE(tile->modelInstance.Get(), first);
    EXPECT_EQ(tile->parent->childCount(), 1u);  // the old model is gone
    // The lift of 0.7 plus the offset's y of 1.
    EXPECT_NEAR(tile->modelInstance->transform().localPosition().y, 1.7f, 1e-5f);
    EXPECT_NEAR(tile->modelInstance->transform().localEulerAngles().y, 30, 1e-3f);
    EXPECT_EQ(tile->col, 2);

    tile->Set(TileData{"Models/Missing", {}}, 1, 1, 0);  // logged, the tile shows no model
    // Holds without running a frame, because Set clears the reference itself.
    EXPECT_FALSE(tile->modelInstance);
}

TEST_F(SquareViewTest, APressShakesRocksAndLightsTheTileUntilReset) {
    tile->SetPress();
    EXPECT_TRUE(tile->effect->activeSelf());
    // No time has passed yet: SetPress places the pivot at the near end directly.
    EXPECT_NEAR(Roll(), -20, 1e-3f);

    // Outlasts the 0.2 s shake, so its completion has restored the rest scale.
    driver.RunSeconds(0.25);
    const engine::Vector3 rest{SquareView::kRestScale, SquareView::kRestScale,
                               SquareView::kRestScale};
    EXPECT_NEAR(tile->transform().localScale().x, rest.x, 1e-5f);
    driver.RunSeconds(0.75);  // one second in: the far end of the swing
    // The wide tolerance allows for frames that do not land exactly on the full second.
    EXPECT_NEAR(Roll(), 20, 0.5f);
    driver.RunSeconds(1);  // and back
    EXPECT_NEAR(Roll(), -20, 0.5f);

    tile->Reset();
    EXPECT_FALSE(tile->effect->activeSelf());
    EXPECT_NEAR(Roll(), 0, 1e-3f);
    // Rocking that had survived the reset would have turned the pivot visibly by now.
    driver.RunSeconds(0.5);
    EXPECT_NEAR(Roll(), 0, 1e-3f);  // the rocking is over
    // Compared exactly, since Reset assigns these same constants.
    EXPECT_EQ(tile->transform().localScale(), rest);
}

TEST_F(SquareViewTest, APairedTileLosesItsModelButKeepsItsBase) {
    tile->OnPairEvent();
    driver.RunFrames(1);
    EXPECT_FALSE(tile->modelInstance);
    EXPECT_EQ(tile->parent->childCount(), 0u);
    // The tile object must stay active: hiding it is a separate, later step of the removal.
    EXPECT_TRUE(tile->gameObject().activeSelf());
}

TEST_F(SquareViewTest, ABombOnATileGoesWhenTheTileIsHiddenAndCountsOneBelowItsValue) {
    engine::GameObject& bomb = tile->gameObject().CreateChild("Boom");
    auto& counter = bomb.AddComponent<BoomStep>();
    counter.countText = bomb.AddComponent<engine::TextMesh>();
    counter.Set(5);
    EXPECT_EQ(counter.countText->text(), "4");
    tile->boom = bomb;
    // Deactivating the tile runs its OnDisable, which destroys the bomb; the frame lets that take
    // effect.
    tile->gameObject().SetActive(false);
    driver.RunFrames(1);
    EXPECT_FALSE(tile->boom);
}

}  // namespace
}  // namespace pawpair

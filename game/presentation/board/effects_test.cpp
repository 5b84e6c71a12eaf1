/*
 * Plays small boards through real taps and counted frames, then looks at where the particle
 * systems stand and whether they are alive. The pair test follows one removal through its two
 * moments, stars first and bursts later, and then checks that a disabled effect stays silent. The
 * touch test needs no removal: it presses on a tile and then off the board while a dialog is open.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "game/presentation/board/board_test_support.h"
#include "game/presentation/board/pair_effect.h"
#include "game/presentation/board/touch_effect.h"

namespace pawpair {
namespace {

using testing::BoardOf;
using testing::kNear;

class BoardEffects : public ::testing::Test, protected testing::BoardWorld {
  protected:
    engine::ParticleSystem& System(const char* name) {
        return driver.world().CreateObject(name).AddComponent<engine::ParticleSystem>();
    }
};

TEST_F(BoardEffects, EachTileOfARemovedPairGetsItsStarsAsItSinksAndItsBurstAsItGoes) {
    Launch(DifficultLevel::Normal);
    // The literal is laid out as on screen, with its top line the highest row: (2, 1) and (2, 3)
    // hold the 4s, (1, 2) and (1, 3) the 6s.
    ShowBoard(BoardOf({{0, 0, 0, 0, 0},  //
                       {0, 4, 5, 4, 0},
                       {0, 5, 6, 6, 0},
                       {0, 0, 0, 0, 0}}));
    auto& pair = driver.world().CreateObject("PairEffect").AddComponent<PairEffect>();
    pair.effects = {System("Effect0"), System("Effect1")};
    pair.starEffects = {System("Star0"), System("Star1")};
    // Both positions are read before the taps, since the removal moves the tiles.
    const engine::Vector3 first = view->TileAt(2, 1)->transform().position();
    const engine::Vector3 second = view->TileAt(2, 3)->transform().position();

    Tap(2, 1);
    Tap(2, 3);            // the press frame is the first of the two
    driver.RunFrames(2);  // 0.05 s after the press
    for (int i = 0; i < 2; ++i) {
        const engine::Vector3 at = pair.starEffects[i]->transform().position();
        EXPECT_NEAR(at.x, (i == 0 ? first : second).x, kNear) << i;
        EXPECT_NEAR(at.y, (i == 0 ? first : second).y, kNear) << i;
        EXPECT_NEAR(at.z, -4, kNear) << i;
        EXPECT_TRUE(pair.starEffects[i]->isAlive()) << i;
        EXPECT_FALSE(pair.effects[i]->isAlive()) << i;
    }
    // Three frames have passed since the press; nine more make 12, or 0.2 s at 60 a second, which
    // is MapUI::kSinkSeconds.
    driver.RunFrames(9);  // 0.2 s
    for (int i = 0; i < 2; ++i) {
        const engine::Vector3 at = pair.effects[i]->transform().position();
        EXPECT_NEAR(at.x, (i == 0 ? first : second).x, kNear) << i;
        EXPECT_NEAR(at.z, -1, kNear) << i;
        EXPECT_TRUE(pair.effects[i]->isAlive()) << i;
    }

    // A disabled effect hears no more pairs.
    pair.SetEnabled(false);
    // Emptied, so that a live star system later on could only come from the second pair.
    for (auto& system : pair.starEffects) {
        system->Clear();
    }
    driver.RunSeconds(1);
    Tap(1, 2);
    Tap(1, 3);
    driver.RunSeconds(1);
    // Proves that the second pair did go; otherwise the silence checked next would mean nothing.
    ASSERT_EQ((*manager->level().matrix())(1, 2), 0);
    EXPECT_FALSE(pair.starEffects[0]->isAlive());
}

TEST_F(BoardEffects, APressOnAnyColliderBurstsThereWhateverTheGameIsDoing) {
    Launch(DifficultLevel::Normal);
    auto& touch = camera->gameObject().AddComponent<TouchEffect>();
    touch.effect = System("Touch");
    driver.RunSeconds(1);
    // The test never sets the camera, so the component has found it by itself.
    ASSERT_EQ(touch.camera.Get(), camera);
    stack->Show<LoseUI>();  // the board takes no taps now; the burst does not care

    const engine::Vector3 tile = view->TileAt(1, 1)->transform().position();
    Tap(1, 1);
    EXPECT_TRUE(touch.effect->isAlive());
    // Half a unit is ample room for the hit point while still telling tiles apart, which stand 4.8
    // units from each other.
    EXPECT_NEAR(touch.effect->transform().position().x, tile.x, 0.5f);
    EXPECT_NEAR(touch.effect->transform().position().y, tile.y, 0.5f);

    touch.effect->Clear();
    TapAt({1, 1});  // a screen corner, off the board
    EXPECT_FALSE(touch.effect->isAlive());
}

}  // namespace
}  // namespace pawpair

#include "game/flow/level_streams.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random_streams.h"
#include "game/flow/flow_test_support.h"
#include "game/flow/settings.h"

namespace pawpair {
namespace {

// What a world deals for Normal level 3: the first board, the board after the shuffle booster's
// reshuffle, and the board of a replay of the level. With `drawFirst` the world has drawn from
// its effects' streams and run frames before each deal.
std::vector<Matrix> DealsOfLevelThree(uint64_t seed, bool drawFirst) {
    testing::FlowWorld world;
    world.driver.world().Service<engine::RandomStreams>().Seed(seed);
    Settings::SetSaveMode(0);
    Settings::SetLevelSave(3);
    const auto drawSomething = [&] {
        if (drawFirst) {
            for (int i = 0; i < 7; ++i) {
                world.driver.world().Service<engine::RandomStreams>().cosmetic().NextU64();
            }
            world.Step(13);
        }
    };
    drawSomething();
    world.Launch(DifficultLevel::Normal);
    std::vector<Matrix> deals{*world.manager->level().matrix()};
    drawSomething();
    world.manager->ResetMap();
    deals.push_back(*world.manager->level().matrix());
    drawSomething();
    world.manager->forlife({});
    deals.push_back(*world.manager->level().matrix());
    return deals;
}

TEST(LevelStreams, OneSeedDealsTheSameInEveryWorldWhateverWasDrawnOrPlayedBefore) {
    const std::vector<Matrix> first = DealsOfLevelThree(7, false);
    EXPECT_EQ(DealsOfLevelThree(7, true), first);
    EXPECT_NE(first[1], first[0]) << "the reshuffle moved tiles";
    EXPECT_NE(first[2], first[0]) << "a replayed level gets a board of its own";
    EXPECT_NE(DealsOfLevelThree(8, false)[0], first[0]);
}

TEST(LevelStreams, EachDealOfALevelHasAStreamOfItsOwnAndEachLevelItsOwnCount) {
    testing::FlowWorld world;
    LevelStreams& streams = world.driver.world().Service<LevelStreams>();
    const engine::Rng first = streams.NextDeal(DifficultLevel::Normal, 4);
    const engine::Rng hard = streams.NextDeal(DifficultLevel::Hard, 4);
    const engine::Rng other = streams.NextDeal(DifficultLevel::Normal, 5);
    const engine::Rng second = streams.NextDeal(DifficultLevel::Normal, 4);
    EXPECT_NE(first, hard);
    EXPECT_NE(first, other);
    EXPECT_NE(first, second);
    // A level's first deal is its first deal whatever other levels dealt before it.
    EXPECT_EQ(hard, world.driver.world().Service<engine::RandomStreams>().Stream(
                        {LevelStreams::kLevelKey, 1, 4, 0}));
    EXPECT_EQ(second, world.driver.world().Service<engine::RandomStreams>().Stream(
                          {LevelStreams::kLevelKey, 0, 4, 1}));

    // Seeded again, the world deals afresh: a player of a new run meets the run's first board,
    // whatever runs the world played before.
    world.driver.world().Service<engine::RandomStreams>().Seed(9);
    EXPECT_EQ(streams.NextDeal(DifficultLevel::Normal, 4),
              world.driver.world().Service<engine::RandomStreams>().Stream(
                  {LevelStreams::kLevelKey, 0, 4, 0}));
}

}  // namespace
}  // namespace pawpair

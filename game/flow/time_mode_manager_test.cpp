/*
 * Checks the timed game by launching it in a FlowWorld, stepping its clock and reading back the
 * level's limit, remaining time, score and board. TimeModeTest is itself such a world, and the
 * tests of resumed games build further worlds beside it. Settings are written before Launch, so
 * that the game starts from them: a new game's level goes in through SetLevelSave, a resumed one's
 * through SetLevel.
 */
#include "game/flow/time_mode_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "game/board/core_game.h"
#include "game/flow/flow_test_support.h"
#include "game/flow/settings.h"
#include "game/framework/resources/content_folder_test_support.h"
#include "game/framework/ui/mono_frame.h"
#include "game/themes/theme_resource.h"

namespace pawpair {
namespace {

using testing::BoardOf;
using testing::PlayPairNow;

struct PauseFrame : framework::MonoFrame {};

// FlowWorld is a base, so test bodies reach manager, view, stack, Launch and Step directly.
// GoogleTest builds a new fixture for each test, which gives each one its own world and reruns the
// constructor.
class TimeModeTest : public ::testing::Test, protected testing::FlowWorld {
  protected:
    TimeModeTest() {
        Settings::SetSaveMode(0);
        engine::Resources::RegisterTemplate("PauseFrame/PauseFrame", [] {
            auto frame = engine::GameObject::Create("PauseFrame");
            frame->AddComponent<PauseFrame>();
            return frame;
        });
    }

    // The time limit of each level from `first` through `last`, continuing level after level.
    std::vector<float> Limits(DifficultLevel difficulty, int32_t first, int32_t last) {
        Settings::SetLevelSave(first);
        Launch(difficulty);
        // The launched level's limit goes in first, so index i holds level first + i. Going
        // through NextLevel matters: from level 10 on a limit is derived from the one before it,
        // and separate launches would give other values.
        std::vector<float> limits{manager->level().matchTime()};
        while (manager->level().level() < last) {
            manager->NextLevel();
            limits.push_back(manager->level().matchTime());
        }
        return limits;
    }

    // The highest kind on the board, border ring included, or 0 when no cell holds a tile. Needs a
    // dealt board, since matrix() is dereferenced.
    int32_t MaxKind() const {
        int32_t highest = 0;
        for (int32_t r = 0; r < manager->level().matrix()->Rows(); ++r) {
            for (int32_t c = 0; c < manager->level().matrix()->Cols(); ++c) {
                highest = std::max(highest, (*manager->level().matrix())(r, c));
            }
        }
        return highest;
    }
};

TEST_F(TimeModeTest, NormalLimitsFallFromLevelTenDownToNinety) {
    const std::vector<float> limits = Limits(DifficultLevel::Normal, 1, 31);
    const std::vector<float> firstEleven(limits.begin(), limits.begin() + 11);
    EXPECT_THAT(firstEleven,
                ::testing::ElementsAre(240, 225, 210, 210, 195, 195, 195, 195, 195, 190, 185));
    // Level 29 is 20 steps past level 9: 195 - 20 * 5 = 95. Level 30 lands exactly on 90, and
    // level 31 shows that the floor holds.
    EXPECT_EQ(limits[28], 95);  // level 29
    EXPECT_EQ(limits[29], 90);
    EXPECT_EQ(limits[30], 90);
    EXPECT_EQ(manager->level().remainTime(), 90);
}

TEST_F(TimeModeTest, HardLimitsHoldAtThreeHundredSixtyThenFallToOneHundredEighty) {
    const std::vector<float> limits = Limits(DifficultLevel::Hard, 1, 30);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(limits[i], 360) << "level " << i + 1;
    }
    // The first step comes at level 10, 360 - 10 = 350; level 27 is the eighteenth step, 360 - 180
    // = 180.
    EXPECT_EQ(limits[9], 350);
    EXPECT_EQ(limits[10], 340);
    EXPECT_EQ(limits[26], 180);  // level 27
    EXPECT_EQ(limits[29], 180);
}

TEST_F(TimeModeTest, LimitsOfAGameThatStartsOrResumesLate) {
    struct Case {
        DifficultLevel difficulty;
        int32_t level;
        bool resumed;
        float limit;
    };
    // A new game from level 10 on takes one step from its starting limit however late it starts:
    // Hard 12 gives 360 - 10 = 350, where a game played up from level 1 would have 330. A resumed
    // game takes no step: Normal 12 gets the full 135.
    const Case cases[] = {
        {DifficultLevel::Normal, 10, false, 130},      {DifficultLevel::Hard, 12, false, 350},
        {DifficultLevel::Normal, 12, true, 135},       {DifficultLevel::Normal, 3, true, 210},
        {DifficultLevel::Normal, 7, true, 195},        {DifficultLevel::Hard, 12, true, 360},
        {DifficultLevel::Tutorial, 1, false, 9999999},
    };
    for (const Case& c : cases) {
        testing::FlowWorld world;
        Settings::SetSaveMode(0);
        Settings::SetLevelSave(c.level);
        Settings::SetLevel(c.level);
        world.Launch(c.difficulty, c.resumed);
        EXPECT_EQ(world.manager->level().level(), c.level);
        EXPECT_EQ(world.manager->level().matchTime(), c.limit)
            << ToString(c.difficulty) << " " << c.level << (c.resumed ? " resumed" : "");
        EXPECT_EQ(world.manager->level().remainTime(), c.limit);
    }
    const std::pair<int32_t, int32_t> normal[] = {{0, 135}, {1, 240}, {2, 225},  {3, 210}, {4, 210},
                                                  {5, 195}, {9, 195}, {10, 135}, {-4, 135}};
    for (const auto& [level, limit] : normal) {
        EXPECT_EQ(TimeModeManager::GetTimeNormal(level), limit) << level;
    }
}

TEST_F(TimeModeTest, EveryGameStartsWithThreeExtraTimeBoosters) {
    // The stored 1 must not reach a new game; the resumed game below has to restore it.
    Settings::SetTimeNum(1);
    Launch(DifficultLevel::Normal);
    EXPECT_EQ(manager->TimeNum(), 3);

    testing::FlowWorld resumed;
    Settings::SetSaveMode(0);
    Settings::SetLevel(4);
    Settings::SetTimeNum(1);
    resumed.Launch(DifficultLevel::Normal, true);
    EXPECT_EQ(resumed.manager->TimeNum(), 1);
}

TEST_F(TimeModeTest, TheCountdownStandsStillWhileAFrameIsOpenOrThePauseFlagIsSet) {
    Launch(DifficultLevel::Normal);
    Step(60);
    EXPECT_NEAR(manager->level().remainTime(), 239, 1e-3);
    EXPECT_NEAR(view->lastFill, 239.0f / 240.0f, 1e-5);

    framework::MonoFrame* frame = stack->Show<PauseFrame>();
    ASSERT_NE(frame, nullptr);
    // The bar has to stop as well as the clock: Update returns before it ticks or touches the
    // view.
    const int barUpdates = view->barUpdates;
    Step(90);
    EXPECT_NEAR(manager->level().remainTime(), 239, 1e-3);
    EXPECT_EQ(view->barUpdates, barUpdates);
    EXPECT_FALSE(PlayPairNow(*manager)) << "a tap with a frame open";

    frame->Dismiss();
    // One step counts between the two pauses; together with the 59 at the end it makes up the
    // second full second, down to 238.
    Step(1);
    manager->SetPause(true);
    Step(30);
    EXPECT_NEAR(manager->level().remainTime(), 239 - 1.0f / 60, 1e-3);
    manager->SetPause(false);
    Step(59);
    EXPECT_NEAR(manager->level().remainTime(), 238, 1e-3);
}

TEST_F(TimeModeTest, TheTimeRunningOutLosesTheLevelOnce) {
    Launch(DifficultLevel::Normal);
    // At 60 steps a second, 0.04 s lasts 2.4 steps, so the time runs out on the third. The 90
    // steps after that would expose a second loss.
    testing::LevelOf(*manager).SetClock(0.04f, manager->level().matchTime());
    Step(3);
    EXPECT_EQ(manager->state(), GameState::EndGame);
    EXPECT_FALSE(PlayPairNow(*manager)) << "a tap with no time left";
    Step(90);
    EXPECT_EQ(view->losses, 1);
}

TEST_F(TimeModeTest, APairScoresOneHundredAndTheWinLooksAtTheBorderRingToo) {
    Launch(DifficultLevel::Normal);
    EXPECT_TRUE(PlayPairNow(*manager));
    EXPECT_EQ(manager->level().score(), 100);
    EXPECT_EQ(manager->level().remainTime(), 240) << "a pair adds no time";

    // Another board takes the level's strategy and scores nothing.
    Matrix other = *manager->level().matrix();
    const auto pair = testing::AvailablePair(*manager);
    ASSERT_TRUE(pair);
    manager->DoPair(other, pair->first, pair->second);
    EXPECT_EQ(other(pair->first.row, pair->first.col), 0);
    EXPECT_EQ(other(pair->second.row, pair->second.col), 0);
    EXPECT_NE((*manager->level().matrix())(pair->first.row, pair->first.col), 0);
    EXPECT_EQ(manager->level().score(), 100);

    // A score at the top of its range stays there.
    testing::LevelOf(*manager).SetScore(std::numeric_limits<int32_t>::max() - 50);
    EXPECT_TRUE(PlayPairNow(*manager));
    // The pair is worth 100 with only 50 of range left, so the sum has to clamp instead of
    // wrapping.
    EXPECT_EQ(manager->level().score(), std::numeric_limits<int32_t>::max());

    // The one tile sits in the corner, part of the border ring; a check of the inner cells alone,
    // (1,1) and (1,2), would call this a win.
    testing::LevelOf(*manager).PlaceBoard(BoardOf({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 5}}));
    EXPECT_FALSE(manager->IsWin());
    testing::LevelOf(*manager).PlaceBoard(Matrix{3, 4});
    EXPECT_TRUE(manager->IsWin());
}

TEST_F(TimeModeTest, EachLevelDealsKindsOfItsOwnTheme) {
    framework::testing::ContentFolder content{"flow-themes"};
    nlohmann::json themes = nlohmann::json::array();
    for (int entries : {32, ThemeResource::kMinimumSprites}) {
        nlohmann::json sprites = nlohmann::json::array();
        for (int k = 0; k < entries; ++k) {
            sprites.push_back({{"model", "Models/Animals/" + std::to_string(k)}});
        }
        themes.push_back({{"id", std::to_string(entries)}, {"sprites", sprites}});
    }
    content.Write("ThemeResource.json", nlohmann::json{{"themes", themes}}.dump());

    // A Hard board needs kinds beyond 19 from a theme of 32, and cannot use them from one of 20.
    Settings::SetLevelSave(9);
    Launch(DifficultLevel::Hard);
    EXPECT_GE(MaxKind(), ThemeResource::kMinimumSprites);
    manager->NextLevel();
    EXPECT_EQ(manager->level().level(), 10);
    EXPECT_LT(MaxKind(), ThemeResource::kMinimumSprites);

    testing::FlowWorld resumed;
    Settings::SetSaveMode(0);
    Settings::SetLevel(15);
    resumed.Launch(DifficultLevel::Hard, true);
    ASSERT_TRUE(resumed.manager->level().matrix());
    int32_t highest = 0;
    for (int32_t r = 0; r < resumed.manager->level().matrix()->Rows(); ++r) {
        for (int32_t c = 0; c < resumed.manager->level().matrix()->Cols(); ++c) {
            highest = std::max(highest, (*resumed.manager->level().matrix())(r, c));
        }
    }
    // Guards the next check, which a board with no tiles would pass.
    EXPECT_GT(highest, 0);
    EXPECT_LT(highest, ThemeResource::kMinimumSprites);
}

TEST_F(TimeModeTest, TheSmallestThemeTheCatalogueTakesDealsAHardBoard) {
    // The fixed seed makes the deal repeatable. The two calls test either side of the limit: the
    // minimum is dealt, one kind fewer is refused.
    engine::Rng random{1};
    EXPECT_NO_THROW((void)CoreGame::CreateMatrix(15, 10, ThemeResource::kMinimumSprites, random));
    EXPECT_THROW((void)CoreGame::CreateMatrix(15, 10, ThemeResource::kMinimumSprites - 1, random),
                 std::invalid_argument);
}

}  // namespace
}  // namespace pawpair

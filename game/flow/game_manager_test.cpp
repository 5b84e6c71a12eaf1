/*
 * Plays the game manager through simulated games, from launch options and stored settings to wins,
 * losses, reshuffles, revives and saves. Launch starts a game, and Step advances frames at 60 to
 * the second, so a wait of two seconds is written as 120 frames. LevelOf lets a test replace the
 * board, clock, score or level directly, which sets up rare positions without playing up to them.
 * The results are read from the manager's state, the calls recorded by the view, the sounds in the
 * mixer and the stored settings. Because the board is shared and changed in place, tests that
 * compare it over time copy it first.
 */
#include "game/flow/game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/sdk/analytics/json_lines_analytics.h"
#include "game/board/consts.h"
#include "game/common/prefs_store.h"
#include "game/flow/flow_test_support.h"
#include "game/flow/settings.h"
#include "game/framework/event_dispatcher.h"
#include "game/themes/theme_resource.h"

namespace pawpair {
namespace {

using engine::LogLevel;
using testing::BoardOf;
using testing::PlayPairNow;

// FlowWorld is a base and not a field, so its manager, view, scene and driver can be used by plain
// name in each test. A test that needs a second, independent game builds another FlowWorld as a
// local.
class GameManagerTest : public ::testing::Test, protected testing::FlowWorld {
  protected:
    // Base classes are constructed before this body runs, so the world already exists when the
    // save mode is chosen.
    GameManagerTest() { Settings::SetSaveMode(0); }

    // Clears the level pair by pair as the board view would; false if it got stuck.
    bool ClearBoard() {
        // Each pass either plays one pair or waits out one reshuffle notice. The bound of 200 ends
        // the loop even if the level never finishes: an 8 x 7 board holds 30 tiles and needs 15
        // pairs, which leaves ample room for reshuffles.
        for (int pairs = 0; pairs < 200 && manager->state() != GameState::EndLevel; ++pairs) {
            // No pair can be played while the notice is up, so the frames must pass first; trying
            // a pair here would return false and look like a stuck board.
            if (manager->state() == GameState::ResetMap) {
                Step(static_cast<int>(GameManager::kResetMapNoticeSeconds * 60));
            } else if (!PlayPairNow(*manager)) {
                return false;
            }
        }
        // The loop can also end by reaching its bound, so the state decides the result.
        return manager->state() == GameState::EndLevel;
    }

    // Finds the highest tile kind by scanning every cell, the empty border included. Zero marks an
    // empty cell, so a cleared board gives 0. A board must have been dealt, since the matrix
    // pointer is followed unchecked.
    int MaxKind() const {
        int32_t highest = 0;
        for (int32_t r = 0; r < manager->level().matrix()->Rows(); ++r) {
            for (int32_t c = 0; c < manager->level().matrix()->Cols(); ++c) {
                highest = std::max(highest, (*manager->level().matrix())(r, c));
            }
        }
        return highest;
    }
};

TEST_F(GameManagerTest, ANewGameStartsAtTheStoredLevelWithItsStrategyAndAFullBoard) {
    // Level 3 is chosen because it differs from level 1 in both size and strategy: 9 x 8 instead
    // of 8 x 7, and Top instead of Normal. A start that ignored the stored level would fail below.
    Settings::SetLevelSave(3);
    Launch(DifficultLevel::Normal);
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_EQ(manager->level().level(), 3);
    EXPECT_EQ(manager->gameMode(), GameMode::Time);
    EXPECT_EQ(manager->difficultLevel(), DifficultLevel::Normal);
    EXPECT_FALSE(manager->isSavedGame());
    // An assertion and not an expectation, because the next lines dereference the matrix.
    ASSERT_TRUE(manager->level().matrix());
    EXPECT_EQ(manager->level().matrix()->Rows(), 9);
    EXPECT_EQ(manager->level().matrix()->Cols(), 8);
    // The view draws the very board the manager changes.
    EXPECT_EQ(view->matrix, manager->level().matrix());
    EXPECT_EQ(view->strategies, std::vector<int>{static_cast<int>(GameStrategy::Top)});
    // A non-empty pair list means that the dealt board has at least one move from the start.
    EXPECT_FALSE(manager->level().currentPairCellIds().empty());
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(GameManagerTest, AMissingLaunchOptionIsReportedAndNothingStarts) {
    // Leaves out one option per pass and sets the other two, so each of the three checks in
    // Initialize is reached by itself.
    for (const char* key : {GameManager::kDifficultLevelOption, GameManager::kGameModeOption,
                            GameManager::kIsSavedGameOption}) {
        // A fresh world per pass keeps an earlier attempt from affecting the state that is checked
        // here.
        testing::FlowWorld world;
        GeneralOptions options;
        for (const char* other : {GameManager::kDifficultLevelOption, GameManager::kGameModeOption,
                                  GameManager::kIsSavedGameOption}) {
            // One side is made a std::string so that the text is compared; two const char pointers
            // would compare addresses.
            if (std::string{other} == key) {
                continue;
            }
            if (std::string{other} == GameManager::kDifficultLevelOption) {
                options.Set(other, DifficultLevel::Normal);
            } else if (std::string{other} == GameManager::kGameModeOption) {
                options.Set(other, GameMode::Time);
            } else {
                options.Set(other, false);
            }
        }
        engine::ScopedLogCapture log;
        world.manager->Initialize(options, *world.scene);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string{"GameManager::Initialize : launch "
                                                              "option \""} +
                                                      key + "\" missing"));
        EXPECT_EQ(world.manager->state(), GameState::Entry);
        EXPECT_FALSE(world.manager->level().matrix());
        // Frames are run after the failed start because the state alone would not show a countdown
        // that ends the game later.
        world.Step(10);
        EXPECT_EQ(world.manager->state(), GameState::Entry) << "the countdown ran unstarted";
    }
}

// Sizes include the empty border of one cell on each side, which paths may run through: 8 x 7
// leaves 6 x 5 tiles. Tutorial and Hard keep one size at the levels tried, while Normal grows from
// level 1 to level 5 and has the same size again at level 12.
TEST_F(GameManagerTest, BoardSizesFollowDifficultyAndLevel) {
    struct Case {
        DifficultLevel difficulty;
        int32_t level;
        int32_t rows;
        int32_t cols;
    };
    const Case cases[] = {
        {DifficultLevel::Tutorial, 1, 7, 6}, {DifficultLevel::Tutorial, 40, 7, 6},
        {DifficultLevel::Hard, 1, 15, 10},   {DifficultLevel::Hard, 25, 15, 10},
        {DifficultLevel::Normal, 1, 8, 7},   {DifficultLevel::Normal, 2, 8, 8},
        {DifficultLevel::Normal, 3, 9, 8},   {DifficultLevel::Normal, 4, 10, 8},
        {DifficultLevel::Normal, 5, 11, 8},  {DifficultLevel::Normal, 12, 11, 8},
    };
    for (const Case& c : cases) {
        // The size is worked out from the level's current number, so the level has to be set
        // before SetupRowColOfBoard is called. No game needs to be launched for it.
        testing::LevelOf(*manager).SetLevel(c.level);
        manager->SetupRowColOfBoard(c.difficulty);
        EXPECT_EQ(manager->row(), c.rows) << ToString(c.difficulty) << " " << c.level;
        EXPECT_EQ(manager->col(), c.cols) << ToString(c.difficulty) << " " << c.level;
    }
    // The last case left level 12 and an 11 x 8 board. A value that is none of the difficulties
    // above must still end with a usable size, here the same 11 x 8.
    manager->SetupRowColOfBoard(static_cast<DifficultLevel>(7));
    EXPECT_EQ(manager->row(), 11);
    EXPECT_EQ(manager->col(), 8);
}

TEST_F(GameManagerTest, StrategiesCycleWithTheLevel) {
    // The strategies repeat every nine levels: 10 and 19 match level 1, 12 matches level 3, and 18
    // matches level 9. Zero and negative levels have no place in the cycle and get Normal.
    const std::pair<int32_t, GameStrategy> cases[] = {
        {1, GameStrategy::Normal},  {3, GameStrategy::Top},    {9, GameStrategy::YCenter},
        {10, GameStrategy::Normal}, {12, GameStrategy::Top},   {18, GameStrategy::YCenter},
        {19, GameStrategy::Normal}, {0, GameStrategy::Normal}, {-5, GameStrategy::Normal},
    };
    for (const auto& [level, strategy] : cases) {
        EXPECT_EQ(manager->GetGameStrategy(level), strategy) << level;
    }
    // Level 12 gave Top in the table above; in the tutorial the same number gives Normal, so the
    // difficulty is considered before the level.
    testing::LevelOf(*manager).SetDifficultLevel(DifficultLevel::Tutorial);
    EXPECT_EQ(manager->GetGameStrategy(12), GameStrategy::Normal);
}

TEST_F(GameManagerTest, AStoredLevelBelowOneStartsOrResumesAtLevelOne) {
    Settings::SetLevelSave(0);
    Launch(DifficultLevel::Normal);
    EXPECT_EQ(manager->level().level(), 1);
    // A level below one must still end up with a strategy object, as the checks on the view and
    // the board depend on it.
    ASSERT_NE(manager->level().gameStrategy(), nullptr);
    EXPECT_EQ(view->strategies.back(), static_cast<int>(GameStrategy::Normal));

    // A save killed before its level was written.
    testing::FlowWorld resumed;
    // The save mode is chosen again for the new world, so that the score written next and the key
    // LEVEL0 removed after it belong to the same save.
    Settings::SetSaveMode(0);
    Settings::SetScore(400);
    // With the key gone but the score of 400 kept, the save is half written. The resume has to
    // repair the level alone and leave the score as it is.
    PrefsStore::DeleteKey("LEVEL0");
    resumed.Launch(DifficultLevel::Normal, true);
    EXPECT_EQ(resumed.manager->level().level(), 1);
    EXPECT_EQ(resumed.manager->level().score(), 400);
    ASSERT_NE(resumed.manager->level().gameStrategy(), nullptr);
    EXPECT_TRUE(PlayPairNow(*resumed.manager));
}

TEST_F(GameManagerTest, AResumedGameContinuesAtTheSavedLevelAndScoreOnAFreshBoard) {
    Settings::SetLevel(12);
    Settings::SetScore(1500);
    Settings::SetTimeNum(1);
    // The stored 7 of 40 seconds are unlike the limit of level 12, so the checks below can tell
    // which of the two the resumed game uses.
    Settings::SetRemainTime(7.0f);
    Settings::SetMatchTime(40.0f);
    {
        engine::ScopedLogCapture log;
        Launch(DifficultLevel::Normal, true);
        EXPECT_TRUE(log.Contains(LogLevel::Information, "StateMachineEnter_LoadSavedGame"));
    }
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_EQ(manager->level().level(), 12);
    EXPECT_EQ(manager->level().score(), 1500);
    EXPECT_EQ(manager->TimeNum(), 1);
    // A full limit for the level, not the stored remainder.
    EXPECT_EQ(manager->level().matchTime(), 135);
    EXPECT_EQ(manager->level().remainTime(), 135);
    ASSERT_TRUE(manager->level().matrix());
    // Level 12 lies past the growth of the Normal board, hence 11 rows; in the strategy cycle it
    // matches level 3, hence Top below.
    EXPECT_EQ(manager->level().matrix()->Rows(), 11);
    EXPECT_EQ(view->matrix, manager->level().matrix());
    EXPECT_EQ(view->strategies, std::vector<int>{static_cast<int>(GameStrategy::Top)});
    EXPECT_FALSE(manager->level().currentPairCellIds().empty());
    // Kinds of tiles run from 1 to kindNum - 1, with 0 for an empty cell. The lower check proves
    // that tiles were dealt at all, the upper one that none is out of range.
    EXPECT_GT(MaxKind(), 0);
    EXPECT_LT(MaxKind(), Consts::kindNum);
}

TEST_F(GameManagerTest, ClearingTheBoardWinsOnceAndTheClockStops) {
    Launch(DifficultLevel::Normal);
    // Drops the sounds of the launch, so that the last event checked below comes from clearing the
    // board.
    mixer().ClearEvents();
    ASSERT_TRUE(ClearBoard());
    // 6 x 5 tiles on level 1.
    EXPECT_EQ(manager->level().score(), 15 * manager->level().increaseScore());
    ASSERT_FALSE(mixer().events().empty());
    EXPECT_EQ(mixer().events().back().clip, SoundManager::Instance()->win);

    // The end is announced with its dialog, half a second later, with what the win paid.
    const float left = manager->level().remainTime();
    // At 60 frames a second the half second is 30 frames. Stopping at 29 shows that the dialog is
    // not early, and the next single step that it is not late.
    Step(29);
    EXPECT_EQ(view->wins, 0);
    Step(1);
    ASSERT_EQ(view->ends.size(), 1u);
    EXPECT_TRUE(view->ends[0].won);
    // The payout is the level number times kCoinsPerLevel, which for level 1 is the constant
    // itself.
    EXPECT_EQ(view->ends[0].paid, Level::kCoinsPerLevel);
    EXPECT_EQ(view->ends[0].level, 1);
    EXPECT_EQ(view->ends[0].difficulty, DifficultLevel::Normal);
    Step(90);
    EXPECT_EQ(manager->level().remainTime(), left);
    EXPECT_EQ(manager->state(), GameState::EndLevel);
    // The state check after a removal that ended the level changes nothing.
    manager->CheckGameState();
    EXPECT_EQ(view->wins, 1);

    // Continuing from the win dialog deals the next level.
    manager->StateMachineChange(GameState::CreateNextLevel, nullptr);
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_EQ(manager->level().level(), 2);
    // Eight columns belong to level 2, against seven on level 1, so the board was sized again for
    // the new level.
    EXPECT_EQ(manager->level().matrix()->Cols(), 8);
}

TEST_F(GameManagerTest, AWholeHardLevelPlayedWithTheRemovalTimingIsWon) {
    // The bot sits on the manager's own game object and plays while frames pass, unlike
    // ClearBoard, which plays pairs without waiting for their removal.
    auto& bot = manager->gameObject().AddComponent<testing::PairBot>();
    bot.manager = *manager;
    Launch(DifficultLevel::Hard);
    int frames = 0;
    // The limit of 3600 frames is one minute of play. It keeps a stuck level from looping forever
    // and lies far below the 360 seconds on the clock, so time cannot run out first.
    for (; frames < 60 * 60 && manager->state() != GameState::EndLevel; ++frames) {
        Step();
    }
    ASSERT_EQ(manager->state(), GameState::EndLevel);
    // Hard is 15 x 10 with its border, so 13 x 8 = 104 tiles or 52 pairs; at 100 points a pair
    // this makes 5200.
    EXPECT_EQ(bot.pairs, 52);
    EXPECT_EQ(manager->level().score(), 5200);
    // The clock ran through every removal and reshuffle notice, and stopped at the win.
    EXPECT_NEAR(manager->level().remainTime(), 360.0f - static_cast<float>(frames) / 60, 1e-2);
    Step(30);
    EXPECT_EQ(view->wins, 1);
}

TEST_F(GameManagerTest, WinningInTheLastFrameOfTheCountdownNeverAlsoLoses) {
    Launch(DifficultLevel::Normal);
    // The two tiles of kind 3 are the whole board, so removing them wins at once.
    testing::LevelOf(*manager).PlaceBoard(BoardOf({{0, 0, 0, 0}, {0, 3, 3, 0}, {0, 0, 0, 0}}));
    // One frame lasts about 0.0167 seconds, so 0.01 would be used up by the very next one. The
    // pair is removed before any frame passes, and the five frames after it must leave both the
    // clock and the result alone.
    testing::LevelOf(*manager).SetClock(0.01f, manager->level().matchTime());
    ASSERT_TRUE(PlayPairNow(*manager));
    EXPECT_EQ(manager->state(), GameState::EndLevel);
    Step(5);
    EXPECT_EQ(manager->state(), GameState::EndLevel);
    EXPECT_EQ(view->losses, 0);
    EXPECT_FLOAT_EQ(manager->level().remainTime(), 0.01f);
}

TEST_F(GameManagerTest, GameOverHappensOnceAndAReviveGoesOnWithSixtyMoreSeconds) {
    Launch(DifficultLevel::Hard);
    mixer().ClearEvents();
    // The second call finds the game already in EndGame and must do nothing, which the single
    // losing sound and the single recorded end confirm.
    manager->SetGameOver();
    manager->SetGameOver();
    EXPECT_EQ(manager->state(), GameState::EndGame);
    const auto& played = mixer().events();
    EXPECT_EQ(std::count_if(played.begin(), played.end(),
                            [](const engine::MixerEvent& event) {
                                return event.clip == SoundManager::Instance()->lose;
                            }),
              1);

    const float left = manager->level().remainTime();
    // These 30 frames serve two checks: they bring up the dialog, and they would show a clock that
    // still runs.
    Step(30);
    EXPECT_EQ(manager->level().remainTime(), left) << "the clock runs on after the loss";
    ASSERT_EQ(view->ends.size(), 1u);
    EXPECT_FALSE(view->ends[0].won);
    EXPECT_EQ(view->ends[0].paid, 0);
    manager->Revive();
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_FLOAT_EQ(manager->level().remainTime(), left + 60);
    // Outside EndGame a revive only adds time.
    manager->Revive();
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_FLOAT_EQ(manager->level().remainTime(), left + 120);
}

TEST_F(GameManagerTest, AWinAndALossAreReportedWithTheLevelAndTheTimeLeft) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("pawpair-flow-analytics-" + std::to_string(getpid()));
    // An earlier run may have had the same process id; its lines would be counted with the new
    // ones.
    std::filesystem::remove_all(folder);
    auto& sink = services.runServices().Install(
        std::make_unique<engine::JsonLinesAnalytics>(folder / "analytics.jsonl"));
    Settings::SetLevelSave(2);
    Launch(DifficultLevel::Normal);
    testing::LevelOf(*manager).PlaceBoard(BoardOf({{0, 0, 0, 0}, {0, 3, 3, 0}, {0, 0, 0, 0}}));
    // 12.5 and, further down, 0.25 can be held exactly by a float, so their text in the report is
    // predictable.
    testing::LevelOf(*manager).SetClock(12.5f, manager->level().matchTime());
    ASSERT_TRUE(PlayPairNow(*manager));
    // Moves on to level 3 before the loss, so the two reports must carry different level numbers.
    manager->StateMachineChange(GameState::CreateNextLevel, nullptr);
    testing::LevelOf(*manager).SetClock(0.25f, manager->level().matchTime());
    manager->SetGameOver();
    // The file is read while the sink still exists, so its lines have to be written out first.
    sink.Flush();

    std::vector<nlohmann::json> reported;
    std::ifstream lines{folder / "analytics.jsonl"};
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        // The sink may record other events as well; only the two results matter here, in the order
        // in which they happened.
        if (event["event"] == "Win" || event["event"] == "Lose") {
            reported.push_back(event);
        }
    }
    // Stops the test here if an event is missing, because the lines below index both entries.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0]["event"], "Win");
    EXPECT_EQ(reported[0]["parameters"], (nlohmann::json{{"Level_Normal_2", "12.5"}}));
    EXPECT_EQ(reported[1]["event"], "Lose");
    EXPECT_EQ(reported[1]["parameters"], (nlohmann::json{{"Level_Normal_3", "0.25"}}));
    std::filesystem::remove_all(folder);
}

TEST_F(GameManagerTest, TheBestScoreOfAModeAndDifficultyOnlyGrows) {
    Launch(DifficultLevel::Hard);
    testing::LevelOf(*manager).SetScore(300);
    manager->SetGameOver();
    // The key joins the mode and the difficulty, Time and Hard, so each pair has a best score of
    // its own.
    EXPECT_EQ(PrefsStore::GetInt("TimeHard", -1), 300);
    EXPECT_FALSE(PrefsStore::HasKey("TimeNormal"));

    // A game over in EndGame is ignored, so the game must be revived before a second loss can be
    // counted. That loss has 200 points and must leave the stored 300.
    manager->Revive();
    testing::LevelOf(*manager).SetScore(200);
    manager->SetGameOver();
    EXPECT_EQ(PrefsStore::GetInt("TimeHard", -1), 300);
}

TEST_F(GameManagerTest, ADeadBoardIsShownForTwoSecondsThenReshuffled) {
    Launch(DifficultLevel::Normal);
    // Each kind's two tiles sit diagonally: no path of three segments joins them.
    testing::LevelOf(*manager).PlaceBoard(
        BoardOf({{0, 0, 0, 0}, {0, 1, 2, 0}, {0, 2, 1, 0}, {0, 0, 0, 0}}));
    // A copy, since the manager changes the shared matrix in place; a pointer to it would always
    // equal the current board.
    const Matrix dead = *manager->level().matrix();
    // CheckGameState is the check that follows a removal, so the state is first set to the one a
    // removal would have left.
    manager->StateMachineChange(GameState::Matching, nullptr);
    manager->CheckGameState();
    EXPECT_EQ(manager->state(), GameState::ResetMap);
    EXPECT_FALSE(PlayPairNow(*manager)) << "a dead board takes taps";

    // The notice lasts 120 frames. After 119 the board must still be untouched, and the next frame
    // alone makes the reshuffle.
    Step(119);
    EXPECT_EQ(manager->state(), GameState::ResetMap);
    EXPECT_EQ(*manager->level().matrix(), dead);
    // Captured only now, so the message found below must come from the frame that ends the notice.
    engine::ScopedLogCapture log;
    Step(1);
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_TRUE(log.Contains(LogLevel::Information, "Reset map"));
    EXPECT_FALSE(manager->level().currentPairCellIds().empty());
    EXPECT_FALSE(view->swaps.empty());
    EXPECT_TRUE(PlayPairNow(*manager));
}

TEST_F(GameManagerTest, TimeRunningOutDuringTheReshuffleNoticeKeepsTheLoss) {
    Launch(DifficultLevel::Normal);
    testing::LevelOf(*manager).PlaceBoard(
        BoardOf({{0, 0, 0, 0}, {0, 1, 2, 0}, {0, 2, 1, 0}, {0, 0, 0, 0}}));
    const Matrix dead = *manager->level().matrix();
    manager->StateMachineChange(GameState::Matching, nullptr);
    manager->CheckGameState();
    // Half a second is 30 frames, so time runs out well before the notice ends at 120. The 150
    // frames that follow pass both moments and would show a reshuffle that still went ahead after
    // the loss.
    testing::LevelOf(*manager).SetClock(0.5f, manager->level().matchTime());
    Step(150);
    EXPECT_EQ(manager->state(), GameState::EndGame);
    EXPECT_EQ(view->losses, 1);
    EXPECT_EQ(*manager->level().matrix(), dead);
    EXPECT_TRUE(view->swaps.empty());

    // Revived, the dead board gets its notice and reshuffle anew.
    manager->Revive();
    // Revive looks at the board again and does not simply return to EnterLevel, where a board
    // without a pair would leave the player stuck.
    EXPECT_EQ(manager->state(), GameState::ResetMap);
    Step(120);
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_FALSE(manager->level().currentPairCellIds().empty());
}

TEST_F(GameManagerTest, AFreshBoardDealtDuringTheReshuffleNoticeIsLeftAsDealt) {
    Launch(DifficultLevel::Normal);
    testing::LevelOf(*manager).PlaceBoard(
        BoardOf({{0, 0, 0, 0}, {0, 1, 2, 0}, {0, 2, 1, 0}, {0, 0, 0, 0}}));
    manager->StateMachineChange(GameState::Matching, nullptr);
    manager->CheckGameState();
    Step(60);
    // Deals a new board halfway through the notice. The pending reshuffle belongs to the old board
    // and must not touch this one.
    manager->forlife({});
    const Matrix dealt = *manager->level().matrix();
    view->swaps.clear();
    // 60 frames before the deal and 90 after it make 150, past the 120 at which the old notice
    // would have acted.
    Step(90);
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_EQ(*manager->level().matrix(), dealt);
    EXPECT_TRUE(view->swaps.empty());
}

TEST_F(GameManagerTest, TheReshuffleNoticeOutlivesNeitherTheViewNorTheScene) {
    Launch(DifficultLevel::Normal);
    testing::LevelOf(*manager).PlaceBoard(
        BoardOf({{0, 0, 0, 0}, {0, 1, 2, 0}, {0, 2, 1, 0}, {0, 0, 0, 0}}));
    manager->StateMachineChange(GameState::Matching, nullptr);
    manager->CheckGameState();
    // With the view gone there is nothing to show the swaps, yet the manager must finish the
    // reshuffle by itself.
    engine::Destroy(view->gameObject());
    Step(120);
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_FALSE(manager->level().currentPairCellIds().empty());

    testing::LevelOf(*manager).PlaceBoard(
        BoardOf({{0, 0, 0, 0}, {0, 1, 2, 0}, {0, 2, 1, 0}, {0, 0, 0, 0}}));
    manager->StateMachineChange(GameState::Matching, nullptr);
    manager->CheckGameState();
    // Holding the shared pointer keeps the matrix alive after the manager is destroyed with the
    // scene, so a late reshuffle could still be seen on it.
    const std::shared_ptr<const Matrix> board = manager->level().matrix();
    const Matrix dead = *board;
    engine::Destroy(scene->gameObject());
    Step(150);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(*board, dead);
}

TEST_F(GameManagerTest, AReshuffleOfABoardNoSwapCanMendDealsAFreshOne) {
    Launch(DifficultLevel::Normal);
    view->strategies.clear();
    // One tile of kind 1 and one of kind 2: moving tiles around cannot make two of a kind, so no
    // number of passes finds a pair.
    testing::LevelOf(*manager).PlaceBoard(
        BoardOf({{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 0}}));
    engine::ScopedLogCapture log;
    manager->ResetMap();
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "GameManager::ResetMap : no pair after 100 passes, dealing a fresh board"));
    // The placed board was 4 x 4. The fresh one has the size of level 1 again, 8 x 7, and not that
    // of the board it replaces.
    EXPECT_EQ(manager->level().matrix()->Rows(), 8);
    EXPECT_EQ(manager->level().matrix()->Cols(), 7);
    EXPECT_FALSE(manager->level().currentPairCellIds().empty());
    // The view lays the fresh board out; it is still the shared one.
    EXPECT_EQ(view->strategies.size(), 1u);
    EXPECT_EQ(view->matrix, manager->level().matrix());
}

TEST_F(GameManagerTest, AReshuffleOfABoardWithOnePairEndsAfterOnePass) {
    Launch(DifficultLevel::Normal);
    testing::LevelOf(*manager).PlaceBoard(
        BoardOf({{0, 0, 0, 0, 0}, {0, 4, 0, 4, 0}, {0, 0, 0, 0, 0}}));
    view->swaps.clear();
    manager->ResetMap();
    // Two tiles allow one swap in a pass, so more than one would mean that the passes went on
    // after a pair was found.
    EXPECT_LE(view->swaps.size(), 1u);
    EXPECT_EQ(manager->level().currentPairCellIds().size(), 1u);
}

TEST_F(GameManagerTest, TheSavedGameHoldsLevelScoreBoostersAndWholeSecondsLeft) {
    Launch(DifficultLevel::Hard);
    testing::LevelOf(*manager).SetLevel(6);
    testing::LevelOf(*manager).SetScore(700);
    manager->SetTimeNum(2);
    // The stored time is a whole number and drops the fraction: 12.9 is saved as 12, not rounded
    // to 13.
    testing::LevelOf(*manager).SetClock(12.9f, manager->level().matchTime());
    struct Trigger {
        const char* what;
        void (*run)(testing::FlowWorld&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointers in Trigger. The
    // exit case has to stay last, since it destroys the scene that the others need.
    const Trigger triggers[] = {
        {"pause", [](testing::FlowWorld& w) { w.driver.Pause(); }},
        {"resume", [](testing::FlowWorld& w) { w.driver.Resume(); }},
        {"quit", [](testing::FlowWorld& w) { w.driver.world().NotifyApplicationQuit(); }},
        {"exit", [](testing::FlowWorld& w) { engine::Destroy(w.scene->gameObject()); }},
    };
    for (const Trigger& trigger : triggers) {
        // Emptying the store before each trigger means that the values read afterwards were
        // written by that trigger and not by the one before. The save mode is set after this,
        // never before.
        PrefsStore::DeleteAll();
        Settings::SetSaveMode(1);
        trigger.run(*this);
        Step(1);
        EXPECT_EQ(Settings::Level(), 6) << trigger.what;
        EXPECT_EQ(Settings::Score(), 700) << trigger.what;
        EXPECT_EQ(Settings::RemainTime(), 12) << trigger.what;
        EXPECT_EQ(Settings::TimeNum(), 2) << trigger.what;
        EXPECT_EQ(Settings::MatchTime(), 360) << trigger.what;
        EXPECT_EQ(Settings::GameMode(), static_cast<int32_t>(GameMode::Time)) << trigger.what;
        EXPECT_EQ(Settings::DifficultLevel(), 1) << trigger.what;
        EXPECT_EQ(Settings::HasSave(), 1) << trigger.what << ": raised with what it resumes";
        // With save mode 1 chosen, nothing may land under the key that save mode 0 uses.
        EXPECT_FALSE(PrefsStore::HasKey("LEVEL0")) << trigger.what;
    }
}

TEST_F(GameManagerTest, OnlyAStartedGameOutsideTheTutorialIsSaved) {
    Settings::SetLevel(7);
    Settings::SetScore(900);
    // Destroyed before the scene switcher started it.
    engine::Destroy(manager->gameObject());
    Step(1);
    EXPECT_EQ(Settings::Level(), 7);
    EXPECT_EQ(Settings::Score(), 900);

    testing::FlowWorld tutorial;
    Settings::SetSaveMode(0);
    tutorial.Launch(DifficultLevel::Tutorial);
    EXPECT_EQ(tutorial.manager->level().matchTime(), 9999999);
    testing::LevelOf(*tutorial.manager).SetScore(100);
    tutorial.driver.Pause();
    // The tutorial had 100 points when it was paused; reading 0 and finding no level key shows
    // that the pause stored neither.
    EXPECT_EQ(Settings::Score(), 0);
    EXPECT_FALSE(PrefsStore::HasKey("LEVEL0"));
}

TEST_F(GameManagerTest, ASaveWithTheWinDialogOpenResumesAtTheNextLevel) {
    Settings::SetLevelSave(4);
    Launch(DifficultLevel::Normal);
    ASSERT_TRUE(ClearBoard());
    // Before the win is paid (the dialog opens with the payout) the level is played again.
    driver.Pause();
    EXPECT_EQ(Settings::Level(), 4);
    driver.Resume();
    manager->PayWin();
    driver.Pause();
    EXPECT_EQ(Settings::Level(), 5);
    driver.Resume();

    // The level in play is now 5 and not yet won, so the save stores 5 itself and does not add one
    // a second time.
    manager->StateMachineChange(GameState::CreateNextLevel, nullptr);
    driver.Pause();
    EXPECT_EQ(Settings::Level(), 5);
}

TEST_F(GameManagerTest, BoosterCountsRaiseTheirEventsOnceAndHintsStopAtZero) {
    struct EventLog {
        void OnEvent(EventType type, const std::any& data) {
            // The cast throws if an event carries anything but an int32_t, so a wrong payload type
            // fails the test instead of being misread.
            heard.emplace_back(type, std::any_cast<int32_t>(data));
        }
        std::vector<std::pair<EventType, int32_t>> heard;
    } events;
    for (EventType type :
         {EventType::SHUFFE_CHANGE, EventType::SEARCH_CHANGE, EventType::TIME_CHANGE}) {
        // The listeners are added before the counts are set, because the changes made through
        // Settings raise events that belong to the expected list.
        framework::EventDispatcher::Instance().AddListener(type, &events, &EventLog::OnEvent, 0);
    }
    Settings::SetShuffeNum(4);
    Settings::SetSearchNum(1);
    manager->decreaseSearchNum();
    manager->decreaseSearchNum();
    manager->SetTimeNum(2);
    EXPECT_EQ(manager->ShuffeNum(), 4);
    EXPECT_EQ(manager->SearchNum(), 0);
    using E = EventType;
    // The dispatcher is shared and holds a pointer to the local log, so the listeners must be gone
    // before this function returns.
    framework::EventDispatcher::Instance().RemoveAllListeners();
    // Each change is heard once, and a hint count at 0 is not spent below it.
    EXPECT_THAT(events.heard, ::testing::ElementsAre(
                                  std::pair{E::SHUFFE_CHANGE, 4}, std::pair{E::SEARCH_CHANGE, 1},
                                  std::pair{E::SEARCH_CHANGE, 0}, std::pair{E::TIME_CHANGE, 2}));
}

TEST_F(GameManagerTest, TheGuideNamesTheHintPairAndTheTutorialShowsItAfterAReshuffle) {
    Launch(DifficultLevel::Tutorial);
    ASSERT_EQ(manager->state(), GameState::EnterLevel);
    // The pattern must match the whole string: two cells in brackets joined by a dash, such as
    // (1,2)-(3,4).
    EXPECT_THAT(manager->guide(),
                ::testing::MatchesRegex("\\([0-9]+,[0-9]+\\)-\\([0-9]+,[0-9]+\\)"));
    testing::LevelOf(*manager).PlaceBoard(
        BoardOf({{0, 0, 0, 0}, {0, 1, 2, 0}, {0, 2, 1, 0}, {0, 0, 0, 0}}));
    manager->ResetMap();
    EXPECT_EQ(view->autoSearches, 1);
}

// What a kill leaves in the store is what was written before it: the manager's SaveGame at quit
// never runs, so every win must have stored the way to resume by itself.
TEST_F(GameManagerTest, EachWinStoresItsProgressAtOnceSoThatAKillResumesAfterIt) {
    const int32_t coins = Settings::Coin();
    Launch(DifficultLevel::Normal);
    // Two wins in a row show that the payout follows the level: 50 coins for level 1 and 100 for
    // level 2. No pause, quit or SaveGame happens in between, so the stored values come from the
    // win itself.
    for (int32_t won = 1; won <= 2; ++won) {
        ASSERT_TRUE(ClearBoard()) << won;
        EXPECT_EQ(manager->PayWin(), won * Level::kCoinsPerLevel);
        // Shown once: a second payout of the same win pays nothing.
        EXPECT_EQ(manager->PayWin(), 0);
        EXPECT_EQ(Settings::Level(), won + 1);
        EXPECT_EQ(Settings::Score(), manager->level().score());
        EXPECT_EQ(Settings::LevelSave(), won + 1);
        EXPECT_EQ(Settings::HasSave(), 1);
        // The settings already name the next level before this call; only now does the game in
        // memory catch up with them.
        manager->ContinueToNextLevel();
        ASSERT_EQ(manager->level().level(), won + 1);
    }
    EXPECT_EQ(Settings::Coin(), coins + 50 + 100);
}

TEST_F(GameManagerTest, AReplayedLevelPaysNothingAndNeitherAWinNorALossLowersTheStartingLevel) {
    struct Case {
        const char* what;
        int32_t levelSave;  // stored before the level ends
        bool win;
        int32_t paid;
        int32_t levelSaveAfter;
    };
    // Level 3 is played in every case. A first win pays 3 x 50 = 150 and raises the stored level
    // from 3 to 4. With 5 already stored, the win counts as a replay, pays nothing and leaves the
    // 5.
    for (const Case& c : {Case{"first win", 3, true, 150, 4}, Case{"replayed win", 5, true, 0, 5},
                          Case{"loss", 3, false, 0, 3}, Case{"loss below", 6, false, 0, 6}}) {
        SCOPED_TRACE(c.what);
        testing::FlowWorld world;
        Settings::SetSaveMode(0);
        Settings::SetLevelSave(3);
        world.Launch(DifficultLevel::Normal);
        ASSERT_EQ(world.manager->level().level(), 3);
        // The launch takes its level from this setting, so it is 3 until the game has started and
        // only then gets the value of the case.
        Settings::SetLevelSave(c.levelSave);
        const int32_t coins = Settings::Coin();
        if (c.win) {
            const std::shared_ptr<const Matrix> board = world.manager->level().matrix();
            // A matrix built from its size alone has no tiles, so FinishMatching finds the board
            // cleared and ends the level without a pair being played.
            testing::LevelOf(*world.manager).PlaceBoard(Matrix{board->Rows(), board->Cols()});
            world.manager->FinishMatching();
            ASSERT_EQ(world.manager->state(), GameState::EndLevel);
            EXPECT_EQ(world.manager->PayWin(), c.paid);
        } else {
            world.manager->SetGameOver();
            // The loss has to be stored after SetGameOver; it clears the flag that offers a game
            // to resume.
            world.manager->StoreLoss();
            EXPECT_EQ(Settings::HasSave(), 0);
            // Leaving the lost level stores it without raising the flag again.
            world.manager->SaveGame();
            EXPECT_EQ(Settings::HasSave(), 0);
        }
        EXPECT_EQ(Settings::Coin(), coins + c.paid);
        EXPECT_EQ(Settings::LevelSave(), c.levelSaveAfter);
    }
}

}  // namespace
}  // namespace pawpair

// The level's end on screen, the countdown labels, and what a removal or a level's end does when
// the board is replaced or left meanwhile.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/sdk/analytics/json_lines_analytics.h"
#include "game/common/game_state.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"
#include "game/presentation/board/board_test_support.h"

#include <nlohmann/json.hpp>

namespace pawpair {
namespace {

using testing::BoardOf;

// One pair: taking it empties the board.
Matrix LastPairBoard() {
    // The two 4s at (1,1) and (1,2) are direct neighbours inside a ring of zeros, so no other tile
    // can block them and no third tile is left over.
    return BoardOf({{0, 0, 0, 0},  //
                    {0, 4, 4, 0},
                    {0, 0, 0, 0}});
}

// Waits until the level is in `state`, at most two seconds; false when it never gets there.
bool StepUntil(testing::BoardWorld& world, GameState state) {
    // At 1/60 s a frame, 120 frames make the two seconds. The state is read before each frame, so
    // a level already in `state` costs no frame.
    for (int frame = 0; frame < 120 && world.manager->state() != state; ++frame) {
        world.driver.RunFrames(1);
    }
    // The loop ends both on success and on running out of frames, so the state is read once more
    // to tell them apart.
    return world.manager->state() == state;
}

// Takes the last pair and waits for the level's end.
bool WinByTaps(testing::BoardWorld& world) {
    // The wait has to cover the whole removal, because the level ends through FinishMatching, the
    // last step of DoPair.
    world.ShowBoard(LastPairBoard());
    world.Tap(1, 1);
    world.Tap(1, 2);
    return StepUntil(world, GameState::EndLevel);
}

// Leaves 0.01 s on the clock, less than one frame of about 0.0167 s, so time runs out almost at
// once. The match time is passed back unchanged.
bool LoseByTime(testing::BoardWorld& world) {
    testing::LevelOf(*world.manager).SetClock(0.01f, world.manager->level().matchTime());
    return StepUntil(world, GameState::EndGame);
}

// True when the frame on top of the stack is a T. On an empty stack Current() gives null, and a
// dynamic_cast of null is null again, so the answer is false.
template <class T>
bool Shows(const framework::StackUI& stack) {
    return dynamic_cast<const T*>(stack.Current()) != nullptr;
}

// Each test gets a new fixture and with it a new world, so a level, coins or dialogs set up in one
// test are not reached through another's members.
class LevelEnd : public ::testing::Test, protected testing::BoardWorld {};

// The win is timed from the frame in which the state becomes EndLevel. Coins, stored level and
// dialog have to arrive together, 30 frames later.
TEST_F(LevelEnd, WinningLevelSevenPaysItsCoinsHalfASecondLaterAndStoresTheNextLevel) {
    Launch(DifficultLevel::Normal);
    testing::LevelOf(*manager).SetLevel(7);
    const int32_t coins = Settings::Coin();
    ASSERT_TRUE(WinByTaps(*this));

    // 29 frames are about 0.483 s, one frame short of half a second, so neither the payment nor
    // the dialog may be there yet.
    driver.RunFrames(29);
    EXPECT_EQ(Settings::Coin(), coins);
    EXPECT_EQ(stack->FrameCount(), 0u);
    driver.RunFrames(1);
    EXPECT_EQ(Settings::Coin(), coins + 350);
    EXPECT_TRUE(Shows<WinUI>(*stack));
    EXPECT_EQ(Settings::LevelSave(), 8);

    // The level's end is shown once.
    driver.RunSeconds(1);
    // Another 60 frames have passed: a second run of the level's end would show as 700 coins or as
    // two open frames.
    EXPECT_EQ(Settings::Coin(), coins + 350);
    EXPECT_EQ(stack->FrameCount(), 1u);
}

// The same half second applies to a loss, and the save must stay until the dialog opens.
TEST_F(LevelEnd, ALostLevelDropsTheSaveStoresItsLevelAndOpensTheLoseDialog) {
    Launch(DifficultLevel::Normal);
    testing::LevelOf(*manager).SetLevel(4);
    // The save flag is raised by hand, as otherwise its drop to 0 could not be told from a level
    // that had no save.
    Settings::SetHasSave(1);
    ASSERT_TRUE(LoseByTime(*this));
    driver.RunFrames(29);
    EXPECT_EQ(stack->FrameCount(), 0u);
    EXPECT_EQ(Settings::HasSave(), 1);
    driver.RunFrames(1);
    EXPECT_TRUE(Shows<LoseUI>(*stack));
    EXPECT_EQ(Settings::HasSave(), 0);
    // The lost level itself is stored, 4 and not 5, in contrast to a win, where level 7 stores 8.
    EXPECT_EQ(Settings::LevelSave(), 4);
}

TEST_F(LevelEnd, ALevelReportsItsStartAndItsFinishWithTypedParameters) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run side by side from writing to one
    // file.
    const fs::path file =
        fs::temp_directory_path() / ("pawpair-end-" + std::to_string(::getpid()) + ".jsonl");
    fs::remove(file);
    // The sink has to be installed before Launch, because the start report is sent while the level
    // starts.
    services.runServices().Install(std::make_unique<engine::JsonLinesAnalytics>(file));
    Launch(DifficultLevel::Hard);
    ASSERT_TRUE(LoseByTime(*this));
    // One second is longer than the half second between the level's end and its dialog.
    driver.RunSeconds(1);

    std::vector<nlohmann::json> levelReports;
    std::ifstream in{file};
    for (std::string line; std::getline(in, line);) {
        auto report = nlohmann::json::parse(line);
        const std::string name = report["event"];
        // Other events may be written to the same file, so only names containing "_level_" are
        // kept, in the order they were written.
        if (name.find("_level_") != std::string::npos) {
            levelReports.push_back(std::move(report));
        }
    }
    // The file is closed and removed before the size check, since a failing ASSERT returns from
    // the test at once and would leave the file behind.
    in.close();
    fs::remove(file);
    ASSERT_EQ(levelReports.size(), 2u);
    EXPECT_EQ(levelReports[0]["event"], "classic_level_start");
    EXPECT_EQ(levelReports[0]["parameters"], (nlohmann::json{{"level", 1}}));
    EXPECT_EQ(levelReports[1]["event"], "classic_level_finish");
    EXPECT_EQ(levelReports[1]["parameters"], (nlohmann::json{{"level", 1}, {"result", "Lose"}}));
    // The JSON library compares numbers by value, so 1 and 1.0 are equal to it. The type is
    // therefore checked separately.
    EXPECT_TRUE(levelReports[1]["parameters"]["level"].is_number_integer());
    EXPECT_TRUE(levelReports[1]["parameters"]["result"].is_string());
}

TEST_F(LevelEnd, TheTutorialsWinOpensItsOwnDialogAtOnceMarksTheDemoAndPaysNothing) {
    Launch(DifficultLevel::Tutorial);
    const int32_t coins = Settings::Coin();
    const int32_t levelSave = Settings::LevelSave();
    // An empty 7 by 6 board, the tutorial's own size, makes FinishMatching find nothing left to
    // match. No frame runs before the checks below, so a dialog that waited half a second would
    // fail them.
    testing::LevelOf(*manager).PlaceBoard(Matrix{7, 6});
    manager->FinishMatching();
    ASSERT_EQ(manager->state(), GameState::EndLevel);
    EXPECT_TRUE(Settings::HasDemo());
    EXPECT_TRUE(Shows<TutorialWinUI>(*stack));
    // A payment on the normal half-second delay would have come within this second.
    driver.RunSeconds(1);
    EXPECT_EQ(Settings::Coin(), coins);
    EXPECT_EQ(Settings::LevelSave(), levelSave);
    EXPECT_EQ(stack->FrameCount(), 1u);
}

TEST_F(LevelEnd, TheTutorialsLossGoesHomeThroughTheSceneSwitcher) {
    // A scene with an empty builder is enough here, as only the name of the active scene is
    // checked.
    engine::Scenes::Register("Home", [](engine::GameObject&) {});
    engine::GameObject& switcher = driver.world().CreateObject("SceneManager");
    switcher.AddComponent<framework::SceneManager>();
    // The switcher is created before Launch and has to outlive scene loads, or nothing would be
    // there to go home with.
    engine::DontDestroyOnLoad(switcher);
    Launch(DifficultLevel::Tutorial);
    manager->SetGameOver();
    for (int frame = 0; frame < 120 && engine::Scenes::activeSceneName() != "Home"; ++frame) {
        driver.RunFrames(1);
    }
    EXPECT_EQ(engine::Scenes::activeSceneName(), "Home");
}

// The labels are driven directly through UpdateCountDownBar, which takes the text from the level's
// clock and only the bar's target from its argument.
TEST_F(LevelEnd, TheCountdownShowsWholeMinutesAndSecondsAndTheBarMovesAtMostAFullBarASecond) {
    Launch(DifficultLevel::Normal);
    manager->SetPause(true);  // the time mode leaves the labels alone
    driver.RunFrames(1);
    struct Case {
        float remainTime;
        const char* text;
    };
    // Fractions are cut off, not rounded: 75.9 s is one minute and 15 s, and 59.99 s stays "00:59"
    // instead of becoming "01:00".
    for (const Case& c :
         {Case{75.9f, "01:15"}, Case{9.5f, "00:09"}, Case{600, "10:00"}, Case{59.99f, "00:59"}}) {
        testing::LevelOf(*manager).SetClock(c.remainTime, manager->level().matchTime());
        view->UpdateCountDownBar(0.5f);
        EXPECT_EQ(view->countdownText->text(), c.text) << c.remainTime;
    }

    // The bar may move by one frame's time per call. From 1 towards 0 it reaches only 1 - 1/60,
    // about 0.983.
    const float frame = 1.0f / 60.0f;
    view->countDownBar->SetFillAmount(1);
    view->UpdateCountDownBar(0);
    EXPECT_NEAR(view->countDownBar->fillAmount(), 1 - frame, 1e-5f);
    // The way back up is exactly one step long, so the bar arrives at 1.
    view->UpdateCountDownBar(1);
    EXPECT_NEAR(view->countDownBar->fillAmount(), 1, 1e-5f);
    // The gap of 0.005 is smaller than the step of about 0.0167, so the bar lands on its target
    // without overshooting.
    view->countDownBar->SetFillAmount(0.5f);
    view->UpdateCountDownBar(0.505f);
    EXPECT_NEAR(view->countDownBar->fillAmount(), 0.505f, 1e-5f);
}

// What may come between a pair's tap and the end of its removal, or between a level's end and
// its dialog: a fresh board for the level, the next level, or the way home.
struct Interruption {
    // Appears in the trace of a failed check, to tell which interruption was running.
    const char* name;
    std::function<void(testing::BoardWorld&)> act;
    // When true, the board is gone after `act`, so a test may check only the active scene and must
    // not touch the view.
    bool leavesTheScene = false;
};

std::vector<Interruption> Interruptions() {
    // Replay and next level stay in the scene and lay out a new board, so both are followed by
    // ExpectAFreshBoard.
    return {{"replay", [](testing::BoardWorld& w) { w.manager->forlife({}); }},
            {"next level", [](testing::BoardWorld& w) { w.manager->NextLevel(); }},
            {"home",
             [](testing::BoardWorld& w) {
                 // The way home goes through the run's scene switcher.
                 w.driver.world()
                     .activeScene()
                     .CreateRoot("SceneManager")
                     .AddComponent<framework::SceneManager>();
                 w.view->OnHomeClick();
             },
             true}};
}

// The board in play shows the manager's matrix, nothing is selected and it takes taps.
void ExpectAFreshBoard(testing::BoardWorld& world) {
    // Checks the idle state first and then plays a pair, because a leftover of the interrupted
    // routine could also show up only as a board that refuses taps.
    EXPECT_EQ(world.manager->state(), GameState::EnterLevel);
    EXPECT_FALSE(world.view->firstSelectCell());
    EXPECT_FALSE(world.view->line->gameObject().activeSelf());
    EXPECT_EQ(world.stack->FrameCount(), 0u);
    const Matrix& board = *world.manager->level().matrix();
    // The loops leave out the border ring, whose cells have no tiles.
    for (int32_t r = 1; r < board.Rows() - 1; ++r) {
        for (int32_t c = 1; c < board.Cols() - 1; ++c) {
            // A missing tile ends this function, as the next line would dereference it. The
            // calling test goes on.
            ASSERT_NE(world.view->TileAt(r, c), nullptr);
            EXPECT_EQ(world.view->TileAt(r, c)->activeSelf(), board(r, c) > 0) << r << "," << c;
        }
    }
    const auto pair = testing::AvailablePair(*world.manager);
    ASSERT_TRUE(pair);
    world.driver.RunSeconds(1);
    world.Tap(pair->first.row, pair->first.col);
    world.Tap(pair->second.row, pair->second.col);
    // Matching shows that both taps were accepted, and the wait below that the new removal also
    // runs to its end.
    EXPECT_EQ(world.manager->state(), GameState::Matching);
    EXPECT_EQ(world.StepUntilEnterLevel() > 0, true);
}

TEST(BoardRaces, ARemovalCutShortByANewBoardOrTheWayHomeTouchesNothingOld) {
    engine::Scenes::Register("Home", [](engine::GameObject&) {});
    for (const Interruption& cut : Interruptions()) {
        SCOPED_TRACE(cut.name);
        testing::BoardWorld world;
        world.Launch(DifficultLevel::Normal);
        world.driver.RunSeconds(1);
        const auto pair = testing::AvailablePair(*world.manager);
        ASSERT_TRUE(pair);
        world.Tap(pair->first.row, pair->first.col);
        world.Tap(pair->second.row, pair->second.col);
        ASSERT_EQ(world.manager->state(), GameState::Matching);
        // Frame 4 lies after DO_PAIR_FIRST at frame 3 and before DO_PAIR at frame 12: the line is
        // still drawn and the tiles are sinking.
        world.driver.RunFrames(4);  // between the two pair events

        cut.act(world);
        if (cut.leavesTheScene) {
            world.driver.RunSeconds(1);
            EXPECT_EQ(engine::Scenes::activeSceneName(), "Home");
            continue;
        }
        // The old removal had steps due up to frame 21. Sixty frames give any that survived the
        // time to do damage before the board is checked.
        world.driver.RunSeconds(1);
        ExpectAFreshBoard(world);
    }
}

// Runs each interruption after a win and after a loss, with a new world each time, so that the
// stored values compared are the ones read just before the end.
TEST(BoardRaces, ALevelsEndCutShortByANewBoardOrTheWayHomeShowsAndStoresNothing) {
    engine::Scenes::Register("Home", [](engine::GameObject&) {});
    for (const bool win : {true, false}) {
        for (const Interruption& cut : Interruptions()) {
            SCOPED_TRACE(std::string{win ? "win, " : "loss, "} + cut.name);
            testing::BoardWorld world;
            world.Launch(DifficultLevel::Normal);
            Settings::SetHasSave(1);
            const int32_t coins = Settings::Coin();
            const int32_t levelSave = Settings::LevelSave();
            ASSERT_TRUE(win ? WinByTaps(world) : LoseByTime(world));
            // Ten of the 30 frames before the dialog pass, so the level is over but nothing has
            // been paid, stored or shown.
            world.driver.RunFrames(10);

            cut.act(world);
            // With this second the 30 frames are long over, so an end that was not cancelled would
            // have changed the values below.
            world.driver.RunSeconds(1);
            EXPECT_EQ(Settings::Coin(), coins);
            EXPECT_EQ(Settings::HasSave(), 1);
            // This also holds for the next level: moving on by NextLevel does not store a level by
            // itself.
            EXPECT_EQ(Settings::LevelSave(), levelSave);
            if (cut.leavesTheScene) {
                EXPECT_EQ(engine::Scenes::activeSceneName(), "Home");
            } else {
                ExpectAFreshBoard(world);
            }
        }
    }
}

}  // namespace
}  // namespace pawpair

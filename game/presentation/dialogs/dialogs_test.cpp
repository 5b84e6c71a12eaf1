/*
 * Presses the buttons of the win, lose, pause and tutorial dialogs over a running game and checks
 * what becomes of the game, the profile and the scenes. The fixture registers scenes and dialog
 * templates built in code, adds a scene switcher and installs a recorder for rating reports. A
 * test launches a game, shows a dialog through the frame stack, presses, and then steps frames,
 * because slides, scene switches and the destruction of closed dialogs take effect during later
 * frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/sdk/analytics/analytics_sdk.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/prefs_store.h"
#include "game/flow/flow_test_support.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"
#include "game/presentation/dialogs/dialog_actions.h"
#include "game/presentation/dialogs/lose_ui.h"
#include "game/presentation/dialogs/pause_in_game_ui.h"
#include "game/presentation/dialogs/pause_ui.h"
#include "game/presentation/dialogs/reward_popup.h"
#include "game/presentation/dialogs/tutorial_win_ui.h"
#include "game/presentation/dialogs/win_ui.h"

namespace pawpair {
namespace {

using ::testing::ElementsAre;

// Converts durations in seconds into numbers of steps.
constexpr int kFramesPerSecond = 60;

// The placement of every "rate_us" report.
class RateReports final : public engine::EventAnalyticsSdk {
  public:
    // Other events are ignored. A "rate_us" event without a placement, or with one that is not a
    // string, throws here, so it cannot pass unnoticed as an empty entry.
    void LogEvent(const std::string& name, const engine::EventParameters& parameters) override {
        if (name == "rate_us") {
            placements.push_back(std::get<std::string>(parameters.at("placement")));
        }
    }
    void Flush() override {}

    std::vector<std::string> placements;
};

// Scene loads seen by the registered builders; a fresh game scene carries a manager of its own.
struct SceneLoads {
    // The scene builders capture nothing, so their counts live in statics. These outlast a single
    // test, which is why RegisterScenes sets them back to zero.
    static int& game() {
        static int count = 0;
        return count;
    }
    static int& home() {
        static int count = 0;
        return count;
    }
};

void RegisterScenes() {
    SceneLoads::game() = 0;
    SceneLoads::home() = 0;
    engine::Scenes::Register(kTimeModeScene, [](engine::GameObject& root) {
        ++SceneLoads::game();
        auto& scene = root.AddComponent<TimeModeScene>();
        auto& manager = root.CreateChild("TimeModeManager").AddComponent<TimeModeManager>();
        manager.SetMapUI(root.CreateChild("MapUI").AddComponent<testing::RecordingMapUI>());
        root.CreateChild("StackUI").AddComponent<framework::StackUI>();
        scene.gameManager = manager;
    });
    // The home scene gets no GameManager, so a test can tell from the missing instance that the
    // game scene has gone.
    engine::Scenes::Register(kHomeScene, [](engine::GameObject&) { ++SceneLoads::home(); });
}

// The dialogs with the parts their templates give them, in the time mode's scene with a scene
// switcher.
class DialogsTest : public ::testing::Test, protected testing::FlowWorld {
  protected:
    DialogsTest() {
        Settings::SetSaveMode(0);
        RegisterScenes();
        RegisterFrames();
        engine::GameObject& switcher = driver.world().CreateObject("SceneManager");
        switcher.AddComponent<framework::SceneManager>();
        // The switcher has to survive the scene change it is carrying out.
        engine::DontDestroyOnLoad(switcher);
        // The services take ownership of the recorder; `rates` merely observes it.
        rates = &services.runServices().Install(std::make_unique<RateReports>());
    }

    static void RegisterFrames() {
        engine::Resources::RegisterTemplate("WinUI/WinUI", [] {
            auto root = engine::GameObject::Create("WinUI");
            auto& win = root->AddComponent<WinUI>();
            win.rewardIcon = root->CreateChild("RewardIcon");
            win.process = root->CreateChild("Process").AddComponent<engine::Image>();
            // Starts full, with "5/5" as its label, so that the reward level case can see that the
            // dialog left both alone.
            win.process->SetFillAmount(1);
            win.info = root->CreateChild("Info").AddComponent<engine::Text>();
            win.info->SetText("5/5");
            win.paid = root->CreateChild("Paid").AddComponent<engine::Text>();
            return root;
        });
        // Every fifth win opens it.
        engine::Resources::RegisterTemplate("RewardPopup/RewardPopup", [] {
            auto root = engine::GameObject::Create("RewardPopup");
            root->AddComponent<RewardPopup>();
            return root;
        });
        engine::Resources::RegisterTemplate("LoseUI/LoseUI", [] {
            auto root = engine::GameObject::Create("LoseUI");
            root->AddComponent<LoseUI>();
            return root;
        });
        engine::Resources::RegisterTemplate("TutorialWinUI/TutorialWinUI", [] {
            auto root = engine::GameObject::Create("TutorialWinUI");
            root->AddComponent<TutorialWinUI>();
            return root;
        });
        engine::Resources::RegisterTemplate("PauseUI/PauseUI", [] {
            auto root = engine::GameObject::Create("PauseUI");
            root->AddComponent<PauseUI>();
            return root;
        });
        engine::Resources::RegisterTemplate("PauseInGameUI/PauseInGameUI", [] {
            auto root = engine::GameObject::Create("PauseInGameUI");
            auto& pause = root->AddComponent<PauseInGameUI>();
            pause.main = root->CreateChild("Panel");
            pause.bg = root->CreateChild("Background").AddComponent<engine::Image>();
            pause.replay = root->CreateChild("Replay").AddComponent<engine::Image>();
            pause.buttonColor = {1, 0.5f, 0, 1};
            return root;
        });
    }

    // Steps until the game scene was replaced, at most two seconds; the new scene's manager.
    GameManager* NewGame() {
        // Stops as soon as the scene builder has run, after 120 steps at the latest; the two steps
        // that follow give the new scene's objects time to start. If no scene was loaded, the
        // result is whatever manager is still current, so the load count is what proves a
        // replacement.
        for (int frame = 0; frame < 2 * kFramesPerSecond && SceneLoads::game() == 0; ++frame) {
            Step();
        }
        Step(2);
        return GameManager::Instance();
    }

    RateReports* rates = nullptr;
};

TEST_F(DialogsTest, WinningShowsTheWayToTheNextRewardOrHidesItsIconOnARewardLevel) {
    struct Case {
        int level;
        float fill;
        std::string info;
        bool iconShown;
    };
    // Progress counts wins within a group of five: level 4 gives 4/5 = 0.8, and level 6 is the
    // first of the next group, 1/5 = 0.2. Level 10 completes a group, which makes it a reward
    // level.
    const Case cases[] = {
        {4, 0.8f, "4/5", true},
        {6, 0.2f, "1/5", true},
        // A reward level keeps the bar and label as built.
        {10, 1, "5/5", false},
    };
    Launch(DifficultLevel::Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        WinUI* win = stack->Show<WinUI>(testing::WinOf(c.level));
        ASSERT_NE(win, nullptr);
        EXPECT_FLOAT_EQ(win->process->fillAmount(), c.fill);
        EXPECT_EQ(win->info->text(), c.info);
        EXPECT_EQ(win->rewardIcon->activeSelf(), c.iconShown);
        win->OnCloseButtonClicked();
        Step();
    }
}

TEST_F(DialogsTest, TheWinDialogShowsWhatTheLevelPaidNotOnlyTheBalance) {
    // Level 3 won for the first time, and won again after a later level was reached.
    for (const auto& [levelSave, paid] : {std::pair{3, "+150"}, std::pair{5, "+0"}}) {
        SCOPED_TRACE(paid);
        // Launch takes the level to play from the stored one, so 3 is stored first. The value of
        // the case replaces it after the launch: 3 means that the level has not been passed yet
        // and pays 150, 5 means that it has and pays nothing.
        Settings::SetLevelSave(3);
        Launch(DifficultLevel::Normal);
        ASSERT_EQ(manager->level().level(), 3);
        Settings::SetLevelSave(levelSave);
        // A new board of the same size with no tiles placed on it, so that FinishMatching finds
        // the level finished.
        testing::LevelOf(*manager).PlaceBoard(
            Matrix{manager->level().matrix()->Rows(), manager->level().matrix()->Cols()});
        manager->FinishMatching();
        ASSERT_EQ(manager->state(), GameState::EndLevel);
        WinUI* win = stack->Show<WinUI>(testing::WinOf(3, manager->PayWin()));
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->paid->text(), paid);
        win->OnCloseButtonClicked();
        Step();
    }
}

TEST_F(DialogsTest, ContinueDealsTheNextLevelAndCloses) {
    Settings::SetLevelSave(3);
    Launch(DifficultLevel::Normal);
    manager->StateMachineChange(GameState::EndLevel, nullptr);
    engine::WeakRef<WinUI> win = stack->Show<WinUI>();
    ASSERT_TRUE(win);

    win->Continue();
    EXPECT_EQ(manager->level().level(), 4);
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    // The frame leaves the stack within the call, but its object lives until the next step; hence
    // the weak reference and the later check that it is gone.
    EXPECT_EQ(stack->FrameCount(), 0u);
    Step();
    EXPECT_FALSE(win);
}

TEST_F(DialogsTest, ReplayFromPauseStartsANewGameAtTheSameLevelOnceTheDialogSlidOut) {
    Settings::SetLevelSave(1);
    Launch(DifficultLevel::Hard);
    // The running game is moved to level 12 while the profile still says 1, so the 12 expected
    // below must have been stored by ResetGame.
    testing::LevelOf(*manager).SetLevel(12);
    engine::WeakRef<PauseInGameUI> pause = stack->Show<PauseInGameUI>();
    ASSERT_TRUE(pause);

    pause->ResetGame();
    // A second press while the dialog slides out must not start a second switch; the load count of
    // 1 below confirms it.
    pause->ResetGame();
    EXPECT_EQ(Settings::LevelSave(), 12);
    // The dialog stays on the stack, and the game stays paused, until the slide has ended.
    EXPECT_EQ(stack->FrameCount(), 1u);
    EXPECT_TRUE(manager->IsPause());

    GameManager* game = NewGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(SceneLoads::game(), 1);
    EXPECT_EQ(game->level().level(), 12);
    EXPECT_EQ(game->difficultLevel(), DifficultLevel::Hard);
    EXPECT_EQ(game->gameMode(), GameMode::Time);
    EXPECT_FALSE(game->isSavedGame());
    EXPECT_EQ(game->state(), GameState::EnterLevel);
}

// A profile already past the level being replayed (a save from before wins were stored at once)
// keeps where its new games start.
TEST_F(DialogsTest, ReplayFromPauseNeverLowersWhereNewGamesStart) {
    Settings::SetLevelSave(20);
    Launch(DifficultLevel::Hard);
    testing::LevelOf(*manager).SetLevel(12);
    engine::WeakRef<PauseInGameUI> pause = stack->Show<PauseInGameUI>();
    ASSERT_TRUE(pause);

    // The stored level moves up but not down: 12 over a stored 1 gives 12 in the test before,
    // while 12 against 20 leaves 20.
    pause->ResetGame();
    EXPECT_EQ(Settings::LevelSave(), 20);
}

TEST_F(DialogsTest, ResumeSlidesThePauseDialogAwayAndTheGameGoesOnOnlyWhenItIsGone) {
    Launch(DifficultLevel::Normal);
    engine::WeakRef<PauseInGameUI> pause = stack->Show<PauseInGameUI>();
    ASSERT_TRUE(pause);
    Step();
    EXPECT_EQ(pause->replay->color(), (engine::Color{1, 0.5f, 0, 1}));
    // The length of the slide in frames, taken from the dialog's own setting so that the test
    // keeps up when that changes.
    const int slideFrames = static_cast<int>(pause->timeMove * kFramesPerSecond);

    pause->OnCloseButtonClicked();
    // Pressed again in the same frame; the dialog must still close just once and on time.
    pause->OnCloseButtonClicked();
    // One frame before the end, the panel is more than 99% of the way to its closed position and
    // the background is almost clear, yet the frame is still there and the game still paused. The
    // next step ends both together.
    Step(slideFrames - 1);
    EXPECT_EQ(stack->FrameCount(), 1u);
    EXPECT_TRUE(manager->IsPause());
    EXPECT_GT(pause->main->transform().localPosition().y, 0.99f * PauseInGameUI::kClosedY);
    EXPECT_LT(pause->bg->alpha(), 0.01f);
    Step();
    EXPECT_EQ(stack->FrameCount(), 0u);
    EXPECT_FALSE(manager->IsPause());
    EXPECT_FALSE(pause);
}

TEST_F(DialogsTest, ReplayAfterALossStartsOneNewGameOfTheLevelStoredForIt) {
    Launch(DifficultLevel::Hard);
    // As the lose presentation leaves it.
    Settings::SetLevelSave(7);
    engine::WeakRef<LoseUI> lose = stack->Show<LoseUI>();
    ASSERT_TRUE(lose);

    // Unlike the pause dialog, this one closes without a slide: the stack is empty right after the
    // press.
    lose->ResetGame();
    EXPECT_TRUE(lose->clicked);
    lose->ResetGame();
    EXPECT_EQ(stack->FrameCount(), 0u);

    GameManager* game = NewGame();
    ASSERT_NE(game, nullptr);
    // A further second leaves time for a second switch to show up in the load count, had the
    // second press started one.
    Step(kFramesPerSecond);
    EXPECT_EQ(SceneLoads::game(), 1);
    EXPECT_EQ(game->level().level(), 7);
    EXPECT_EQ(game->difficultLevel(), DifficultLevel::Hard);
    EXPECT_FALSE(game->isSavedGame());
}

TEST_F(DialogsTest, ThePressGuardOfTheLoseDialogLastsFourTenthsOfASecondAndOutlivesItSafely) {
    Launch(DifficultLevel::Normal);
    engine::WeakRef<LoseUI> lose = stack->Show<LoseUI>();
    // No switcher: the replay cannot start, so the dialog stays and its guard can be watched.
    engine::Destroy(*framework::SceneManager::Instance());
    // Lets the destruction of the switcher take effect before the press looks for it.
    Step();
    engine::ScopedLogCapture log;
    lose->ResetGame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "LoseUI::ResetGame : no SceneManager to load TimeModeScene"));
    EXPECT_EQ(stack->FrameCount(), 1u);
    // At 0.4 s and 60 frames a second this is 24 frames: the guard still holds after 23 steps and
    // is released by the 24th.
    const int guardFrames = static_cast<int>(LoseUI::kPressGuardSeconds * kFramesPerSecond);
    Step(guardFrames - 1);
    EXPECT_TRUE(lose->clicked);
    Step();
    EXPECT_FALSE(lose->clicked);

    // A guard still waiting when its dialog goes leaves it alone.
    lose->ResetGame();
    lose->OnCloseButtonClicked();
    // Steps past the moment when the guard would have been released, with the dialog already
    // destroyed.
    Step(guardFrames + 1);
    EXPECT_FALSE(lose);
}

TEST_F(DialogsTest, HomeFromTheLoseDialogLoadsTheHomeScene) {
    Launch(DifficultLevel::Normal);
    stack->Show<LoseUI>()->GoHome();
    // Waits at most a second for the home scene; leaving the loop early keeps the test short.
    for (int frame = 0; frame < kFramesPerSecond && SceneLoads::home() == 0; ++frame) {
        Step();
    }
    Step();
    EXPECT_EQ(engine::Scenes::activeSceneName(), "Home");
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(DialogsTest, RateOpensTheStorePageAndReportsItsPlacementShareOffersThePage) {
    Launch(DifficultLevel::Normal);
    stack->Show<PauseUI>()->OnRate();
    stack->Show<PauseInGameUI>()->OnRate();
    stack->Show<LoseUI>()->Like();
    WinUI* win = stack->Show<WinUI>();
    win->Rate();
    // The placements come in the order of the presses. Both pause dialogs report the same one, so
    // the four presses give three different names.
    EXPECT_THAT(rates->placements,
                ElementsAre("pause_popup", "pause_popup", "lose_popup", "win_popup"));
    EXPECT_EQ(services.platform.openedUrls, std::vector<std::string>(4, Settings::StorePageUrl()));

    win->OnShare();
    stack->Show<PauseUI>()->OnShare();
    EXPECT_EQ(services.platform.sharedTexts, std::vector<std::string>(2, Settings::StorePageUrl()));
}

TEST_F(DialogsTest, TheTutorialsWinRatesWithoutCountingAsRatedAndSharesThePage) {
    Launch(DifficultLevel::Tutorial);
    TutorialWinUI* win = stack->Show<TutorialWinUI>();
    ASSERT_NE(win, nullptr);
    win->Rate();
    // The tutorial's dialog reports the same placement as the ordinary win dialog.
    EXPECT_THAT(rates->placements, ElementsAre("win_popup"));
    EXPECT_EQ(services.platform.openedUrls, std::vector<std::string>{Settings::StorePageUrl()});
    // So the rating popup may still be offered later.
    EXPECT_FALSE(Settings::Rated());

    win->OnShare();
    ASSERT_EQ(services.platform.shares.size(), 1u);
    // The expected texts are written out here and not taken from the constants of DialogActions,
    // so a change to those constants is noticed.
    const engine::ShareRequest& share = services.platform.shares[0];
    EXPECT_EQ(share.text, Settings::StorePageUrl());
    EXPECT_EQ(share.mimeType, "text/html");
    EXPECT_EQ(share.chooserTitle, "Select sharing app");
    EXPECT_EQ(share.subject, "");
}

TEST_F(DialogsTest, NextAfterTheTutorialStartsANewNormalGameInTheNormalSaveSet) {
    // Starts in another save set, so the 0 expected after the press can only come from Next.
    Settings::SetSaveMode(1);
    Launch(DifficultLevel::Tutorial);
    stack->Show<TutorialWinUI>()->Next();
    EXPECT_EQ(Settings::SaveMode(), 0);
    // Read directly by its key, before a frame is stepped: choosing the save set must not by
    // itself claim that it holds a game.
    EXPECT_EQ(PrefsStore::GetInt("HAS_SAVE0", 0), 0)
        << "raised by the new game as it stores itself";
    GameManager* game = NewGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->difficultLevel(), DifficultLevel::Normal);
    EXPECT_EQ(game->gameMode(), GameMode::Time);
    // Save set 0 held no game when Next was pressed, so the launch options ask for a new one and
    // not for a resumed one.
    EXPECT_FALSE(game->isSavedGame());
}

}  // namespace
}  // namespace pawpair

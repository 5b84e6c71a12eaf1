/*
 * Checks the game scene's controller with a real manager but without real dialogs. The fixture
 * replaces both frame callbacks with recorders, so a test presses a button, looks at what was
 * asked and then answers by calling the stored action itself. This makes it possible to answer
 * late, after the level has ended or the scene is gone. Tests that leave the game first call
 * AddTheWayHome, since the exit needs a scene switcher and a scene to load.
 */
#include "game/flow/game_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/board/matrix.h"
#include "game/flow/flow_test_support.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"

namespace pawpair {
namespace {

using engine::LogLevel;

class GameSceneTest : public ::testing::Test, protected testing::FlowWorld {
  protected:
    GameSceneTest() {
        Settings::SetSaveMode(0);
        // Keeps the question instead of showing it; the test decides when, and how often, its
        // actions are called.
        scene->frames.askYesNo = [this](YesNoQuestion question) { asked = std::move(question); };
        scene->frames.showPause = [this] { ++pauses; };
    }

    // A scene switcher and an empty "Home" to leave for.
    void AddTheWayHome() {
        engine::Scenes::Register("Home", [](engine::GameObject&) {});
        engine::GameObject& switcher = driver.world().CreateObject("SceneManager");
        switcher.AddComponent<framework::SceneManager>();
        // The switcher has to survive the scene change that it carries out.
        engine::DontDestroyOnLoad(switcher);
    }

    // Stays empty until the exit question is asked, so it also proves that a press was refused.
    std::optional<YesNoQuestion> asked;
    int pauses = 0;
};

TEST_F(GameSceneTest, InitializeStartsTheManagerAndEndsAFrameLater) {
    Launch(DifficultLevel::Normal);
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_EQ(manager->gameScene(), scene);

    testing::FlowWorld orphan;
    // Clears only the scene's reference; the launch must then report the error and still run to
    // its end.
    orphan.scene->gameManager.Reset();
    engine::ScopedLogCapture log;
    orphan.Launch(DifficultLevel::Normal);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "GameScene::Initialize : no game manager on TimeModeScene"));
}

TEST_F(GameSceneTest, ThePauseButtonOpensThePauseDialogAndResumeClosesIt) {
    Launch(DifficultLevel::Normal);
    scene->OnPauseClick();
    EXPECT_EQ(pauses, 1);

    engine::GameObject& dialog = scene->gameObject().CreateChild("PauseDialog");
    manager->SetPause(true);
    scene->OnResumeClick(dialog);
    EXPECT_FALSE(manager->IsPause());
    // The cast drops any fraction of a frame, and the extra frame makes up for it, so the closing
    // animation is over before the check.
    Step(static_cast<int>(framework::BaseScene::kDialogScaleSeconds * 60) + 1);
    EXPECT_FALSE(dialog.activeSelf());

    scene->frames = {};
    engine::ScopedLogCapture log;
    scene->OnPauseClick();
    scene->OnExitClick();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "GameScene::OnPauseClick : no pause dialog to open on "
                             "TimeModeScene"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "GameScene::OnExitClick : no yes/no popup to ask on "
                             "TimeModeScene"));
}

TEST_F(GameSceneTest, TheBackKeyOpensThePauseDialogExceptWhileTheApplicationIsPaused) {
    Launch(DifficultLevel::Normal);
    engine::Input& input = driver.world().Service<engine::Input>();
    // The key is released again after a frame because the scene reacts to the key going down; a
    // key that stayed down would count as one press.
    const auto pressBack = [&] {
        input.InjectKey(engine::Key::Escape, true);
        Step();
        input.InjectKey(engine::Key::Escape, false);
        Step();
    };
    pressBack();
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(driver.hasQuit());

    driver.Pause();
    pressBack();
    // The press made during the pause is dropped and not kept for later: after resuming, one more
    // press gives 2, not 3.
    EXPECT_EQ(pauses, 1);
    driver.Resume();
    pressBack();
    EXPECT_EQ(pauses, 2);
}

TEST_F(GameSceneTest, ConfirmingTheExitSavesAndGoesHome) {
    AddTheWayHome();
    Settings::SetLevelSave(6);
    Launch(DifficultLevel::Normal);
    testing::LevelOf(*manager).SetScore(800);

    scene->OnExitClick();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->yesText, "OK");
    EXPECT_EQ(asked->noText, "NO");
    EXPECT_EQ(asked->title, "Are you sure you want to exit?");
    EXPECT_FALSE(asked->actionNo);
    // Asking alone must not mark the introduction as done; only the yes below does.
    EXPECT_FALSE(Settings::HasDemo());

    ASSERT_TRUE(asked->actionYes);
    asked->actionYes();
    EXPECT_EQ(Settings::Level(), 6);
    EXPECT_EQ(Settings::Score(), 800);
    EXPECT_TRUE(Settings::HasDemo());
    // The load runs over several frames, so the test steps until Home is active, for at most 120
    // frames or two seconds.
    for (int frame = 0; frame < 120 && engine::Scenes::activeSceneName() != "Home"; ++frame) {
        Step();
    }
    EXPECT_EQ(engine::Scenes::activeSceneName(), "Home");
    EXPECT_EQ(GameManager::Instance(), nullptr);

    // The question outlived the scene it was asked in: answering it now does nothing.
    Settings::SetHasDemo(false);
    asked->actionYes();
    EXPECT_FALSE(Settings::HasDemo());
}

// The level's last pair: the board left with one pair side by side, tapped, not yet removed.
void TapTheLastPair(GameManager& manager) {
    // Starts as an empty board of the current size, so the two tiles set next are the last ones.
    // TryMatch only accepts the tap; the level goes on until the caller runs FinishMatching, which
    // leaves room to press the exit in between.
    Matrix last{manager.level().matrix()->Rows(), manager.level().matrix()->Cols()};
    last(1, 1) = 1;
    last(1, 2) = 1;
    testing::LevelOf(manager).PlaceBoard(last);
    ASSERT_TRUE(manager.TryMatch({1, 1}, {1, 2}));
}

TEST_F(GameSceneTest, TheWayOutBetweenALevelsEndAndItsDialogNeverSkipsTheWinUnpaid) {
    AddTheWayHome();
    Launch(DifficultLevel::Normal);
    const int32_t coins = Settings::Coin();

    // The exit pressed once the level has ended, before the win is shown: nothing is asked.
    TapTheLastPair(*manager);
    manager->FinishMatching();
    ASSERT_EQ(manager->state(), GameState::EndLevel);
    scene->OnExitClick();
    EXPECT_FALSE(asked);

    // Asked during the last removal, answered after the end: the win is paid first, once.
    manager->NextLevel();
    Step();
    TapTheLastPair(*manager);
    // The tapped pair is not yet removed, so the level still runs and the question is allowed,
    // unlike after the first win.
    scene->OnExitClick();
    ASSERT_TRUE(asked);
    manager->FinishMatching();
    ASSERT_EQ(manager->state(), GameState::EndLevel);
    // Read before the answer, because the payout is worked out from the level just won: winning
    // level 2 would add 100 coins and store level 3.
    const int32_t level = manager->level().level();
    asked->actionYes();
    EXPECT_EQ(Settings::Coin(), coins + level * Level::kCoinsPerLevel);
    EXPECT_EQ(Settings::LevelSave(), level + 1);
    EXPECT_EQ(Settings::Level(), level + 1) << "resumes after the paid win";
}

}  // namespace
}  // namespace pawpair

/*
 * Connects the game scene's start, pause, back key and exit to its game manager and to dialogs
 * supplied as callbacks. A key press goes from Update to OnBackKey, which offers it to an open
 * frame before opening the pause dialog. Leaving takes two steps: OnExitClick asks, and a yes runs
 * LeaveForHome, which pays an unpaid win, saves and then loads the home scene.
 */
#include "game/flow/game_scene.h"

#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/routine/routines.h"
#include "game/common/game_state.h"
#include "game/common/report.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"

namespace pawpair {

engine::Routine GameScene::Initialize(GeneralOptions options) {
    if (GameManager* manager = gameManager.Get()) {
        manager->Initialize(options, *this);
    } else {
        Report::Error("GameScene::Initialize", "no game manager on " + name());
    }
    // Also reached after the error above, so a scene without a manager still completes its start.
    co_await engine::NextFrame();
}

void GameScene::OnPauseClick() {
    if (!frames.showPause) {
        Report::Warning("GameScene::OnPauseClick", "no pause dialog to open on " + name());
        return;
    }
    frames.showPause();
}

void GameScene::OnBackKey() {
    if (!framework::StackUI::PassBackKey()) {
        OnPauseClick();
    }
}

void GameScene::Update() {
    const engine::Input& input = engine::Input::Current();
    if ((input.KeyWentDown(engine::Key::Escape) || input.KeyWentDown(engine::Key::P)) &&
        !engine::Application::isPaused()) {
        OnBackKey();
    }
}

void GameScene::OnResumeClick(engine::GameObject& dialog) {
    if (GameManager* manager = gameManager.Get()) {
        manager->SetPause(false);
    }
    // Closes the dialog even when the manager is gone; only the pause flag depends on it.
    OnDialogClose(dialog);
}

void GameScene::OnExitClick() {
    // Between a level's end and its dialog the win is not yet paid: leaving then would skip it.
    const GameManager* manager = gameManager.Get();
    // Only EnterLevel and Matching let the question through, so the button is also refused during
    // the reshuffle notice and after a loss. Without a manager there is nothing to lose and the
    // question is asked.
    if (manager != nullptr && manager->state() != GameState::EnterLevel &&
        manager->state() != GameState::Matching) {
        Report::Info("GameScene::OnExitClick", "the level is ending; the way out waits");
        return;
    }
    if (!frames.askYesNo) {
        Report::Warning("GameScene::OnExitClick", "no yes/no popup to ask on " + name());
        return;
    }
    // The popup may outlive this scene's objects by a frame; the answer finds them again.
    frames.askYesNo({.yesText = kExitYes,
                     .noText = kExitNo,
                     .title = kExitTitle,
                     .actionYes =
                         [scene = engine::WeakRef<GameScene>{*this}] {
                             if (scene) {
                                 scene->LeaveForHome();
                             }
                         },
                     .actionNo = {}});
}

void GameScene::LeaveForHome() {
    if (GameManager* manager = gameManager.Get()) {
        // Asked during the level's last removal and answered after its end: the win is paid
        // before the save stores the next level.
        if (manager->state() == GameState::EndLevel && !manager->WinPaid()) {
            manager->PayWin();
        }
        manager->SaveGame();
    }
    Settings::SetHasDemo(true);
    // The game is already saved at this point, so a missing switcher costs only the change of
    // scene.
    framework::SceneManager* switcher = framework::SceneManager::Instance();
    if (switcher == nullptr) {
        Report::Error("GameScene::LeaveForHome",
                      std::string{"no SceneManager to load "} + kHomeScene);
        return;
    }
    // Started as a global routine because the load replaces the very scene that asks for it.
    engine::Routines::StartGlobal(switcher->LoadSceneAsync(kHomeScene));
}

}  // namespace pawpair

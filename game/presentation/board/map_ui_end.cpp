// The end of a level on screen: the win and lose dialogs, what they store, and the way home.
#include "engine/routine/routines.h"
#include "game/common/difficult_level.h"
#include "game/common/report.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/dialogs/lose_ui.h"
#include "game/presentation/dialogs/tutorial_win_ui.h"
#include "game/presentation/dialogs/win_ui.h"
#include "game/services/analytics.h"

namespace pawpair {

void MapUI::ShowWin() {
    const GameManager* manager = gameManager_.Get();
    if (manager == nullptr) {
        return;
    }
    if (manager->difficultLevel == DifficultLevel::Tutorial) {
        // At once and paying nothing: the guided game is no level of either way of playing.
        if (framework::StackUI* stack = framework::StackUI::Instance()) {
            stack->Show<TutorialWinUI>();
        }
        Settings::SetHasDemo(true);
        Analytics::LevelFinish(DifficultLevel::Tutorial, 0, true);
        return;
    }
    if (ending_.IsRunning()) {
        Report::Warning("MapUI::ShowWin", "the level's end is already being shown");
        return;
    }
    ending_ = engine::Routines::Start(*this, WinRoutine());
}

void MapUI::ShowLoseDialog() {
    const GameManager* manager = gameManager_.Get();
    if (manager == nullptr) {
        return;
    }
    if (manager->difficultLevel == DifficultLevel::Tutorial) {
        framework::SceneManager* switcher = framework::SceneManager::Instance();
        if (switcher == nullptr) {
            Report::Error("MapUI::ShowLoseDialog",
                          std::string{"no SceneManager to load "} + kHomeScene);
            return;
        }
        engine::Routines::StartGlobal(switcher->LoadSceneAsync(kHomeScene));
        return;
    }
    if (ending_.IsRunning()) {
        Report::Warning("MapUI::ShowLoseDialog", "the level's end is already being shown");
        return;
    }
    ending_ = engine::Routines::Start(*this, LoseRoutine());
}

engine::Routine MapUI::WinRoutine() {
    co_await engine::WaitSeconds(kEndDialogSeconds);
    GameManager* manager = gameManager_.Get();
    if (manager == nullptr) {
        co_return;
    }
    // Paid before the dialog opens, so that it shows what the level paid.
    manager->PayWin();
    if (framework::StackUI* stack = framework::StackUI::Instance()) {
        stack->Show<WinUI>();
    }
    Analytics::LevelFinish(manager->difficultLevel, manager->level, true);
}

engine::Routine MapUI::LoseRoutine() {
    co_await engine::WaitSeconds(kEndDialogSeconds);
    GameManager* manager = gameManager_.Get();
    if (manager == nullptr) {
        co_return;
    }
    if (framework::StackUI* stack = framework::StackUI::Instance()) {
        stack->Show<LoseUI>();
    }
    manager->StoreLoss();
    Analytics::LevelFinish(manager->difficultLevel, manager->level, false);
}

void MapUI::OnHomeClick() {
    // Through the switcher, so that Home is told it was entered from a game and waits.
    framework::SceneManager* switcher = framework::SceneManager::Instance();
    if (switcher == nullptr) {
        Report::Error("MapUI::OnHomeClick", std::string{"no SceneManager to load "} + kHomeScene);
        return;
    }
    engine::Routines::StartGlobal(switcher->LoadSceneAsync(kHomeScene));
}

void MapUI::StopLayoutRoutines() {
    if (removal_.IsRunning()) {
        removal_.Stop();
        // The pair it was removing belonged to the board that goes now.
        firstSelectCell_.reset();
        secondSelectCell_.reset();
        if (engine::LineRenderer* drawn = line.Get()) {
            drawn->gameObject().SetActive(false);
        }
    }
    ending_.Stop();
}

}  // namespace pawpair

// The end of a level on screen: the win and lose dialogs, what they store, and the way home.
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/common/difficult_level.h"
#include "game/common/prefs_store.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/dialogs/lose_ui.h"
#include "game/presentation/dialogs/win_ui.h"
#include "game/services/analytics.h"

namespace pawpair {

void MapUI::ShowWin() {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) {
        return;
    }
    if (manager->difficultLevel == DifficultLevel::Tutorial) {
        engine::Log::Info("Board view: the tutorial's win dialog is not there yet");
        Settings::SetHasDemo(true);
        Analytics::LevelFinish(DifficultLevel::Tutorial, 0, true);
        return;
    }
    if (ending_.IsRunning()) {
        engine::Log::Warning("Board view: the level's end is already being shown");
        return;
    }
    ending_ = engine::Routines::Start(*this, WinRoutine());
}

void MapUI::ShowLoseDialog() {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) {
        return;
    }
    if (manager->difficultLevel == DifficultLevel::Tutorial) {
        framework::SceneManager* switcher = framework::SceneManager::Instance();
        if (switcher == nullptr) {
            engine::Log::Error(std::string{"Board view: no SceneManager to load "} + kHomeScene);
            return;
        }
        engine::Routines::StartGlobal(switcher->LoadSceneAsync(kHomeScene));
        return;
    }
    if (ending_.IsRunning()) {
        engine::Log::Warning("Board view: the level's end is already being shown");
        return;
    }
    ending_ = engine::Routines::Start(*this, LoseRoutine());
}

engine::Routine MapUI::WinRoutine() {
    co_await engine::WaitSeconds(kEndDialogSeconds);
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) {
        co_return;
    }
    Settings::AddCoin(manager->level * kCoinsPerLevel);
    if (framework::StackUI* stack = framework::StackUI::Instance()) {
        stack->Show<WinUI>();
    }
    Settings::SetLevelSave(manager->level + 1);
    PrefsStore::Save();
    Analytics::LevelFinish(manager->difficultLevel, manager->level, true);
}

engine::Routine MapUI::LoseRoutine() {
    co_await engine::WaitSeconds(kEndDialogSeconds);
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) {
        co_return;
    }
    if (framework::StackUI* stack = framework::StackUI::Instance()) {
        stack->Show<LoseUI>();
    }
    Settings::SetHasSave(0);
    Settings::SetLevelSave(manager->level);
    PrefsStore::Save();
    Analytics::LevelFinish(manager->difficultLevel, manager->level, false);
}

void MapUI::OnHomeClick() {
    engine::Scenes::Load(kHomeScene);
}

void MapUI::StopLayoutRoutines() {
    if (removal_.IsRunning()) {
        removal_.Stop();
        // The pair it was removing belonged to the board that goes now.
        firstSelectCell.reset();
        secondSelectCell.reset();
        if (engine::LineRenderer* drawn = line.Get()) {
            drawn->gameObject().SetActive(false);
        }
    }
    ending_.Stop();
}

}  // namespace pawpair

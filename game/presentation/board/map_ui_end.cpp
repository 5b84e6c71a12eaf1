// The end of a level on screen: the dialog the game manager's LEVEL_END opens, and the way home.
#include <any>

#include "engine/routine/routines.h"
#include "game/common/difficult_level.h"
#include "game/common/report.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/dialogs/lose_ui.h"
#include "game/presentation/dialogs/tutorial_win_ui.h"
#include "game/presentation/dialogs/win_ui.h"

namespace pawpair {

void MapUI::OnLevelEnd(EventType, const std::any& data) {
    const auto* end = std::any_cast<LevelEnd>(&data);
    if (end == nullptr) {
        Report::Warning("MapUI::OnLevelEnd", "LEVEL_END without a LevelEnd");
        return;
    }
    if (end->won) {
        ShowWin(*end);
    } else {
        ShowLoseDialog(*end);
    }
}

void MapUI::ShowWin(const LevelEnd& end) {
    framework::StackUI* stack = framework::StackUI::Instance();
    if (stack == nullptr) {
        Report::Warning("MapUI::ShowWin", "no frame stack to show the win on");
        return;
    }
    if (end.difficulty == DifficultLevel::Tutorial) {
        stack->Show<TutorialWinUI>();
        return;
    }
    stack->Show<WinUI>(std::any{end});
}

void MapUI::ShowLoseDialog(const LevelEnd& end) {
    // The guided game goes home with nothing to show.
    if (end.difficulty == DifficultLevel::Tutorial) {
        return;
    }
    if (framework::StackUI* stack = framework::StackUI::Instance()) {
        stack->Show<LoseUI>(std::any{end});
    }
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
}

}  // namespace pawpair

#include "game/presentation/dialogs/lose_ui.h"

#include <optional>

#include "engine/routine/routines.h"
#include "game/presentation/dialogs/dialog_actions.h"

namespace pawpair {

void LoseUI::GoHome() {
    DialogActions::LoadScene("LoseUI::GoHome", DialogActions::kHomeScene, std::nullopt);
}

void LoseUI::ResetGame() {
    if (clicked) {
        return;
    }
    engine::Routines::StartGlobal(PressGuard(*this));
    if (DialogActions::ReplayGame("LoseUI::ResetGame")) {
        OnCloseButtonClicked();
    }
}

void LoseUI::Like() {
    DialogActions::Rate(Analytics::RatePlacement::LosePopup);
}

engine::Routine LoseUI::PressGuard(engine::WeakRef<LoseUI> dialog) {
    if (dialog) {
        dialog->clicked = true;
    }
    co_await engine::WaitSeconds(kPressGuardSeconds);
    if (dialog) {
        dialog->clicked = false;
    }
}

}  // namespace pawpair

/*
 * Starts a replay on request and closes the pause dialog with a slide and a fade. The first close
 * sets `closing_`, which is not cleared here and turns away later closes and replays. Dismiss
 * follows the slide, or comes at once when there is no panel to move.
 */
#include "game/presentation/dialogs/pause_in_game_ui.h"

#include "engine/tween/tweens.h"
#include "game/flow/game_manager.h"
#include "game/presentation/dialogs/dialog_actions.h"

namespace pawpair {

void PauseInGameUI::Start() {
    if (replay) {
        replay->SetColor(buttonColor);
    }
}

void PauseInGameUI::ResetGame() {
    // A replay pressed again during the slide would start a second switch.
    if (closing_) {
        return;
    }
    // The level is stored before the switch, because ReplayGame is to start a new game at it.
    if (GameManager* manager = GameManager::Instance()) {
        manager->StoreReplayLevel();
    }
    if (DialogActions::ReplayGame("PauseInGameUI::ResetGame")) {
        OnCloseButtonClicked();
    }
}

void PauseInGameUI::OnCloseButtonClicked() {
    if (closing_) {
        return;
    }
    closing_ = true;
    if (bg) {
        engine::Tweens::Fade(*bg, 0, timeMove);
    }
    if (!main) {
        Dismiss();
        return;
    }
    // The dialog can disappear before the slide ends, so the completion holds it weakly.
    engine::Tweens::LocalMoveY(main->transform(), kClosedY, timeMove)
        .OnComplete([dialog = engine::WeakRef<PauseInGameUI>{*this}] {
            if (dialog) {
                dialog->Dismiss();
            }
        });
}

}  // namespace pawpair

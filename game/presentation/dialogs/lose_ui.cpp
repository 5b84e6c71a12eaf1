/*
 * Carries out the choices of the lost-level dialog by handing them to DialogActions, the
 * GameManager or the rewarded-video offer. Revive and ResetGame share `clicked`, which PressGuard
 * raises and drops again, so a press of one also blocks the other. GoHome and Like do not look at
 * it.
 */
#include "game/presentation/dialogs/lose_ui.h"

#include <optional>

#include "engine/routine/routines.h"
#include "game/common/game_state.h"
#include "game/common/report.h"
#include "game/flow/game_manager.h"
#include "game/presentation/dialogs/dialog_actions.h"
#include "game/presentation/popups/rewarded_video_offer.h"
#include "game/services/ads/video_placements.h"

namespace pawpair {

void LoseUI::GoHome() {
    DialogActions::LoadScene("LoseUI::GoHome", kHomeScene, std::nullopt);
}

void LoseUI::Revive() {
    if (clicked) {
        return;
    }
    engine::Routines::StartGlobal(PressGuard(*this));
    GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        Report::Error("LoseUI::Revive", "no game to revive");
        return;
    }
    // The video may end long after this call returns, so the callback holds weak references and
    // looks both objects up again.
    engine::WeakRef<LoseUI> dialog{*this};
    engine::WeakRef<GameManager> lost{*game};
    // A replay or the way home meanwhile leaves the lost level, and the offer applies nothing.
    OfferRewardedVideo({.placement = kRevivePlacement,
                        .askFirst = false,
                        .owner = {},
                        .levelState = GameState::EndGame,
                        .apply = [dialog, lost] {
                            GameManager* manager = lost.Get();
                            if (manager == nullptr) {
                                return;
                            }
                            // The lost level dropped the save; the revived game raises it again
                            // when it stores itself.
                            manager->Revive();
                            // Checked apart from the game: the revive goes ahead even if the
                            // dialog has closed meanwhile.
                            if (LoseUI* live = dialog.Get()) {
                                live->OnCloseButtonClicked();
                            }
                        }});
}

void LoseUI::ResetGame() {
    if (clicked) {
        return;
    }
    engine::Routines::StartGlobal(PressGuard(*this));
    // On false the dialog stays open, and once the guard has run out the player can choose again.
    if (DialogActions::ReplayGame("LoseUI::ResetGame")) {
        OnCloseButtonClicked();
    }
}

void LoseUI::Like() {
    DialogActions::Rate(Analytics::RatePlacement::LosePopup);
}

// The reference is taken by value, so the routine keeps its own copy across the wait.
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

/*
 * Forwards the two buttons to the shared dialog actions, marking a rating as coming from the pause
 * popup.
 */
#include "game/presentation/dialogs/pause_ui.h"

#include "game/presentation/dialogs/dialog_actions.h"

namespace pawpair {

void PauseUI::OnRate() {
    DialogActions::Rate(Analytics::RatePlacement::PausePopup);
}

void PauseUI::OnShare() {
    DialogActions::ShareStorePage();
}

}  // namespace pawpair

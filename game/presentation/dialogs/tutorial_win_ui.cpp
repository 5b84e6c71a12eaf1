/*
 * Forwards the choices of the tutorial's win dialog to DialogActions, which the ordinary win
 * dialog also uses for rating and sharing.
 */
#include "game/presentation/dialogs/tutorial_win_ui.h"

#include "game/presentation/dialogs/dialog_actions.h"

namespace pawpair {

void TutorialWinUI::Next() {
    DialogActions::StartFirstGame("TutorialWinUI::Next");
}

void TutorialWinUI::Rate() {
    DialogActions::Rate(Analytics::RatePlacement::WinPopup);
}

void TutorialWinUI::OnShare() {
    DialogActions::ShareStorePage();
}

}  // namespace pawpair

#include "game/presentation/dialogs/lose_ui.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/routine/routines.h"
#include "game/common/game_state.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/meta/popups/yes_no_popup.h"
#include "game/presentation/dialogs/dialog_actions.h"
#include "game/services/ads/ads_center.h"
#include "game/services/ads/media.h"

namespace pawpair {

void LoseUI::GoHome() {
    DialogActions::LoadScene("LoseUI::GoHome", DialogActions::kHomeScene, std::nullopt);
}

void LoseUI::Revive() {
    if (clicked) {
        return;
    }
    engine::Routines::StartGlobal(PressGuard(*this));
    if (!Media::RewardedLoaded()) {
        YesNoPopup::Ask({"YES", std::nullopt, "ADS NOT LOAD", nullptr, nullptr});
        return;
    }
    AdsCenter* ads = AdsCenter::Instance();
    GameManager* game = GameManager::Instance();
    if (ads == nullptr || game == nullptr) {
        engine::Log::Error("LoseUI::Revive : no AdsCenter or no game to revive");
        return;
    }
    engine::WeakRef<LoseUI> dialog{*this};
    engine::WeakRef<GameManager> lost{*game};
    ads->ShowReward(
        kRevivePlacement,
        [dialog, lost] {
            // A replay or the way home meanwhile left this game behind.
            GameManager* manager = lost.Get();
            if (manager == nullptr || manager->state() != GameState::EndGame) {
                return;
            }
            // The lost level dropped the save; the revived game can be resumed again.
            Settings::SetHasSave(1);
            manager->Revive();
            if (LoseUI* live = dialog.Get()) {
                live->OnCloseButtonClicked();
            }
        },
        nullptr);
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

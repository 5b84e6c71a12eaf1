/*
 * Fills the dialog of a won level from the LevelEnd it is shown with, and passes its buttons on to
 * the game manager and the shared dialog actions. The level number decides between a progress bar
 * and the reward popup. The frame stack serves the popups alone, so without one the texts are
 * still set.
 */
#include "game/presentation/dialogs/win_ui.h"

#include <string>

#include "game/common/report.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/framework/ui/stack_ui.h"
#include "game/level/level.h"
#include "game/presentation/dialogs/dialog_actions.h"
#include "game/presentation/dialogs/reward_popup.h"
#include "game/presentation/popups/rate_me_popup.h"

namespace pawpair {

void WinUI::Show(const std::any& data) {
    MonoFrame::Show(data);
    // The pointer form of any_cast gives null for empty data or another type instead of throwing;
    // the base Show has already run by then.
    const auto* end = std::any_cast<LevelEnd>(&data);
    if (end == nullptr) {
        Report::Warning("WinUI::Show", "no level's end, so no progress to show");
        return;
    }
    if (paid) {
        paid->SetText("+" + std::to_string(end->paid));
    }
    const int level = end->level;
    // Each frame opened here pauses the one below it, so they stack as opened: the reward popup
    // over the rating popup over this dialog, and closing them uncovers them in that order.
    framework::StackUI* stack = framework::StackUI::Instance();
    if (level == kRatingLevel && !Settings::Rated() && stack != nullptr) {
        stack->Show<RateMePopup>();
    }
    // Level 7 gives step 2, a bar at 0.4 and "2/5"; level 10 gives 0 and goes on to the reward.
    const int step = level % kRewardEvery;
    if (step != 0) {
        if (process) {
            // The cast keeps this from being an integer division, which would give 0 for steps 1
            // to 4.
            process->SetFillAmount(static_cast<float>(step) / kRewardEvery);
        }
        if (info) {
            info->SetText(std::to_string(step) + "/" + std::to_string(kRewardEvery));
        }
        return;
    }
    if (stack != nullptr) {
        stack->Show<RewardPopup>();
    }
    if (rewardIcon) {
        rewardIcon->SetActive(false);
    }
}

void WinUI::Continue() {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        Report::Error("WinUI::Continue", "no game to continue");
        return;
    }
    // With no manager the return above comes first, so the dialog stays open.
    manager->ContinueToNextLevel();
    OnCloseButtonClicked();
}

void WinUI::Rate() {
    DialogActions::Rate(Analytics::RatePlacement::WinPopup);
}

void WinUI::OnShare() {
    DialogActions::ShareStorePage();
}

}  // namespace pawpair

/*
 * Runs the rating prompt and the flag that keeps it: opening sets the flag and saves at once,
 * while both closing and rating end in OnCloseButtonClicked, which clears it.
 */
#include "game/presentation/popups/rate_me_popup.h"

#include "game/common/prefs_store.h"
#include "game/flow/settings.h"
#include "game/services/analytics.h"

namespace pawpair {

void RateMePopup::Show(const std::any& data) {
    MonoFrame::Show(data);
    Settings::SetRatePromptKept(true);
    PrefsStore::Save();
}

void RateMePopup::OnCloseButtonClicked() {
    Settings::SetRatePromptKept(false);
    MonoFrame::OnCloseButtonClicked();
}

void RateMePopup::Rate() {
    Settings::SetRated(true);
    Settings::Rate();
    Analytics::RateUs(Analytics::RatePlacement::RatePopup);
    OnCloseButtonClicked();
}

}  // namespace pawpair

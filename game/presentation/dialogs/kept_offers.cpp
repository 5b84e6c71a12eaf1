/*
 * Turns the marks kept in Settings into frames on the scene's stack, once, when the component
 * awakes.
 */
#include "game/presentation/dialogs/kept_offers.h"

#include "game/common/report.h"
#include "game/flow/settings.h"
#include "game/presentation/dialogs/reward_popup.h"
#include "game/presentation/popups/rate_me_popup.h"

namespace pawpair {

void KeptOffers::Awake() {
    framework::StackUI* frames = stack.Get();
    if (frames == nullptr) {
        return;
    }
    if (Settings::RatePromptKept()) {
        // A rating given since then settles the prompt, so its mark is cleared here; otherwise the
        // mark stays set while the prompt is shown.
        if (Settings::Rated()) {
            Settings::SetRatePromptKept(false);
        } else {
            frames->Show<RateMePopup>();
        }
    }
    if (Settings::GiftKept() != 0) {
        Report::Info("KeptOffers::Awake",
                     "the gift of a reward level left unopened is offered again");
        frames->Show<RewardPopup>();
    }
}

}  // namespace pawpair

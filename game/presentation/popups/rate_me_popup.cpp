#include "game/presentation/popups/rate_me_popup.h"

#include "game/flow/settings.h"
#include "game/services/analytics.h"

namespace pawpair {

void RateMePopup::Rate() {
    Settings::SetRated(true);
    Settings::Rate();
    Analytics::RateUs(Analytics::RatePlacement::RatePopup);
    OnCloseButtonClicked();
}

}  // namespace pawpair
